#include "window_operations.h"

#include "runtime_error.h"

namespace beam {

void WindowOperations::Raise(FailureCode code, const char* object, const char* operation) {
    throw RuntimeError(code, object, operation);
}

}  // namespace beam
