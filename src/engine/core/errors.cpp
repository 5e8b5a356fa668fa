#include "engine/core/errors.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// Counted across runs, so that what escapes while a run ends is not lost.
int escapedCount = 0;

}  // namespace

void Errors::Report(std::exception_ptr error, std::string_view where) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const Cancelled&) {
        return;
    } catch (const std::exception& escaped) {
        Log::Error("An exception escaped from {}", where);
        Log::Exception(escaped);
    } catch (...) {
        Log::Error("An exception of an unknown type escaped from {}", where);
    }
    ++escapedCount;
}

int Errors::Count() {
    return escapedCount;
}

int Errors::Take() {
    return std::exchange(escapedCount, 0);
}

}  // namespace engine
