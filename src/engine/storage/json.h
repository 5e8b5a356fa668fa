#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Text that is not JSON, or JSON that is not what its reader needs.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value as a tree whose objects keep their members in order. For data of a known shape, records
/// (record.h) are shorter and safer.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;
    using Bytes = std::vector<std::uint8_t>;

    /// Arrays and objects nested deeper than this are refused, so that no text can exhaust the stack.
    static constexpr int MaxDepth = 128;

    /// Null.
    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);
    Json(Bytes value);

    /// Throws JsonError unless the whole text is one JSON value.
    static Json Parse(std::string_view text);
    /// As `Parse`, but an array of whole numbers from 0 to 255 becomes `Bytes`, which take a fortieth of the memory.
    /// With `hasIdThatIsNoString`, also tells whether any object's first "$id", among the keys beginning with '$'
    /// ahead of its others, is not a string, which a reader of records would otherwise walk the whole tree to learn.
    static Json ParsePacked(std::string_view text, bool* hasIdThatIsNoString = nullptr);

    /// The compact text of the value.
    std::string Text() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }
    bool IsBytes() const { return std::holds_alternative<Bytes>(_value); }

    /// These throw JsonError when the value is of another kind. A whole number counts as an integer however it is
    /// written, and the strings "NaN", "Infinity" and "-Infinity" count as numbers.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;
    const Bytes& AsBytes() const;

    /// The member with this key (the last, if it is repeated). Null if there is none or the value is no object.
    const Json* Find(std::string_view key) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object, Bytes> _value;
};

struct Json::Member {
    std::string Key;
    Json Value;
};

}  // namespace engine
