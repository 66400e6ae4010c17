#pragma once

#include <stdexcept>

// Something that stops the measurement: the server, the program or its window not doing what is waited for.
// Its text is the one line that the tool prints before it ends with a non-zero status.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
