#pragma once

namespace engine {

namespace detail {
void AtEndOfRun(void (*release)());

template <class T>
inline T* RunInstance = nullptr;

template <class Make>
struct Made {
    decltype(Make{}()) Value = Make{}();
};
}  // namespace detail

/// The one `T` of this run of the game, made on first use. It takes the place of every mutable static, so that a
/// restart inside one process begins afresh. When the run ends the scenes go first, then these, newest first.
template <class T>
T& PerRun() {
    if (!detail::RunInstance<T>) [[unlikely]] {
        detail::RunInstance<T> = new T();
        detail::AtEndOfRun([] {
            delete detail::RunInstance<T>;
            detail::RunInstance<T> = nullptr;
        });
    }
    return *detail::RunInstance<T>;
}

/// The one `T` of this run if it has been made, or null, for a path that must call nothing.
template <class T>
T* PerRunIfMade() {
    return detail::RunInstance<T>;
}

/// What a lambda without captures makes, once in each run. This is how an authored asset keeps its identity:
/// `TemplatePtr Spark() { return Once([] { return MakeTemplate("Spark", BuildSpark); }); }`
template <class Make>
auto& Once(Make) {
    return PerRun<detail::Made<Make>>().Value;
}

}  // namespace engine
