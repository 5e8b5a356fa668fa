#pragma once

#include <string_view>
#include <type_traits>

namespace engine {

/// The name of a type with its namespace; the type may be incomplete.
template <class T>
constexpr std::string_view QualifiedTypeName() {
    constexpr std::string_view Signature = __PRETTY_FUNCTION__;
    constexpr std::size_t Start = Signature.find("T = ") + 4;
    return Signature.substr(Start, Signature.find_first_of(";]", Start) - Start);
}

/// The name of a type without its namespaces and enclosing classes.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view Name = QualifiedTypeName<T>();
    constexpr std::size_t Colon = Name.rfind(':', Name.find('<'));
    return Colon == std::string_view::npos ? Name : Name.substr(Colon + 1);
}

/// Tells types apart, complete or not: the address of a variable that each type has once.
using TypeKey = const void*;

namespace detail {
template <class T>
inline char TypeMark = 0;
}  // namespace detail

template <class T>
constexpr TypeKey KeyOfType() {
    return &detail::TypeMark<std::remove_cv_t<T>>;
}

}  // namespace engine
