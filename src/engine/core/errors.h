#pragma once

#include <exception>
#include <string_view>

namespace engine {

/// Ends a task silently. It is no `std::exception`, so that a handler for failures does not swallow it.
struct Cancelled {};

/// The net under hooks, tasks and tweens: what escapes them is logged and counted, and the frame goes on.
class Errors {
public:
    /// Logs and counts the exception, unless it is `Cancelled`.
    static void Report(std::exception_ptr error, std::string_view where);

    /// How many exceptions have escaped in this process since `Take` was last called.
    static int Count();
    /// Returns the count and clears it. A test that expects an escape calls this.
    static int Take();

    template <class Action>
    static void Guard(std::string_view where, Action&& action) {
        try {
            action();
        } catch (...) {
            Report(std::current_exception(), where);
        }
    }
};

}  // namespace engine
