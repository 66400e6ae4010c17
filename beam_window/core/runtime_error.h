#pragma once

#include <stdexcept>
#include <string>

#include "window_operations.h"

namespace beam {

// Codes of the failures that this program's own layers raise; a surface reports codes of its own.
constexpr FailureCode kFloatingPointFault = 6;
constexpr FailureCode kOutOfMemory = 7;

// The run-time error: a failed window operation, or a floating-point fault in the handlers' arithmetic.
// Nothing in the computation catches it; the window reports it and the program ends.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(FailureCode code, std::string object, std::string operation);

    FailureCode code() const noexcept { return code_; }
    // "Form1", or "Combo1" when its text was being read.
    const std::string& object() const noexcept { return object_; }
    const std::string& operation() const noexcept { return operation_; }

private:
    FailureCode code_;
    std::string object_;
    std::string operation_;
};

}  // namespace beam
