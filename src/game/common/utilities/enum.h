#pragma once

#include <algorithm>
#include <any>
#include <string_view>
#include <vector>

namespace plonx {

/// One named value of an enumeration.
template <class T>
struct EnumMember {
    T Value;
    std::string_view Name;
    std::vector<std::any> Attributes = {};
};

/// The values, names and attributes of an enumeration. It reads them, once, from a function beside the enumeration:
/// `std::vector<EnumMember<Fruit>> DescribeEnum(Fruit);`
template <class T>
class Enum {
public:
    /// Sorted as unsigned numbers.
    static const std::vector<T>& Values() { return Table().Values; }
    /// At the positions of their values.
    static const std::vector<std::string_view>& Names() { return Table().Names; }
    static int Count() { return static_cast<int>(Values().size()); }
    static bool IsValidValue(T value) { return Find(value) != nullptr; }
    static int ToInt(T value) { return static_cast<int>(value); }
    /// Whether or not the enumeration names it.
    static T FromInt(int intValue) { return static_cast<T>(intValue); }

    /// By the exact name. A failure gives the value 0.
    static bool TryParse(std::string_view name, T& result) {
        const auto match = std::ranges::find(Table().Members, name, &EnumMember<T>::Name);
        const bool isFound = match != Table().Members.end();
        result = isFound ? match->Value : T{};
        return isFound;
    }

    static T FromString(std::string_view name, T defaultValue) {
        T result{};
        return TryParse(name, result) ? result : defaultValue;
    }

    /// The member's first attribute of that type, or null.
    template <class Attribute>
    static const Attribute* GetAttribute(T value) {
        const EnumMember<T>* member = Find(value);
        for (std::size_t i = 0; member && i < member->Attributes.size(); ++i) {
            if (const auto* attribute = std::any_cast<Attribute>(&member->Attributes[i])) {
                return attribute;
            }
        }
        return nullptr;
    }

private:
    struct Description {
        Description() : Members(DescribeEnum(T{})) {
            std::ranges::sort(Members, {}, &OrderOf);
            for (const EnumMember<T>& member : Members) {
                Values.push_back(member.Value);
                Names.push_back(member.Name);
            }
        }

        std::vector<EnumMember<T>> Members;
        std::vector<T> Values;
        std::vector<std::string_view> Names;
    };

    static unsigned OrderOf(const EnumMember<T>& member) { return static_cast<unsigned>(member.Value); }

    static const Description& Table() {
        static const Description description;
        return description;
    }

    static const EnumMember<T>* Find(T value) {
        const auto match = std::ranges::lower_bound(Table().Members, static_cast<unsigned>(value), {}, &OrderOf);
        return match != Table().Members.end() && match->Value == value ? &*match : nullptr;
    }
};

}  // namespace plonx
