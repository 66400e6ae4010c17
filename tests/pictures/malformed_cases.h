#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "pictures/metafile_fault.h"

namespace beam::pictures::test {

// One tiny file with one fault: its name under tests/pictures/malformed/, the fault our reader must
// report, a piece of the message that names it, and how the file is made.
struct MalformedCase {
    const char* file;
    MetafileFault fault;
    const char* message;
    std::vector<std::uint8_t> (*make)();
};

std::span<const MalformedCase> MalformedCases();

// A file of the table as committed in tests/pictures/malformed/.
std::filesystem::path MalformedPath(const std::string& name);

}  // namespace beam::pictures::test
