/*
 * Builds the run-time error and holds the single throw behind every failed window operation.
 */
#include "core/window_operations.h"

#include <utility>

namespace beam {

// The base message is formed before the moves below, so code 7, Clear and Form1 give "run-time
// error 7: Clear failed on Form1".
RuntimeError::RuntimeError(FailureCode code, std::string object, std::string operation)
    : std::runtime_error("run-time error " + std::to_string(code) + ": " + operation + " failed on " + object),
      code_(code),
      object_(std::move(object)),
      operation_(std::move(operation)) {}

void WindowOperations::Raise(FailureCode code, const char* object, const char* operation) {
    throw RuntimeError(code, object, operation);
}

}  // namespace beam
