#include "engine/storage/json.h"

#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/json_text.h"

namespace engine {
namespace {

/// Builds the tree from the parser's events, and stops the parser where the text nests too deeply.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Json Root;

    explicit TreeBuilder(bool packsBytes) : _packsBytes(packsBytes) {}

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_float(double value, const std::string& /*text*/) override { return Add(value); }
    bool string(std::string& value) override { return Add(value); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_object(std::size_t /*size*/) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*size*/) override { return Open(false); }
    bool end_array() override { return Close(); }

    bool number_unsigned(std::uint64_t value) override {
        if (value <= std::numeric_limits<std::uint8_t>::max() && IsPacking()) {
            _open.back().Bytes.push_back(static_cast<std::uint8_t>(value));
            return true;
        }
        const bool fits = value <= std::numeric_limits<std::int64_t>::max();
        return fits ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
    }

    bool key(std::string& value) override {
        _open.back().Members.push_back({value, {}});
        return true;
    }

    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::json::exception& /*error*/) override {
        // The parser's own message quotes the text, which may be huge or hold a secret.
        throw JsonError("The text is not JSON at byte " + std::to_string(position));
    }

private:
    struct Container {
        bool IsObject = false;
        Json::Object Members;
        /// An array is kept in one of these two: as bytes until something else turns up.
        Json::Array Elements;
        Json::Bytes Bytes;
    };

    bool IsPacking() const {
        return _packsBytes && !_open.empty() && !_open.back().IsObject && _open.back().Elements.empty();
    }

    bool Add(Json value) {
        if (_open.empty()) {
            Root = std::move(value);
        } else if (_open.back().IsObject) {
            _open.back().Members.back().Value = std::move(value);
        } else {
            for (const int byte : std::exchange(_open.back().Bytes, {})) {
                _open.back().Elements.emplace_back(byte);
            }
            _open.back().Elements.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        if (_open.size() >= Json::MaxDepth) {
            throw JsonError("The JSON text is nested too deeply");
        }
        _open.emplace_back().IsObject = isObject;
        return true;
    }

    bool Close() {
        Container closed = std::move(_open.back());
        _open.pop_back();
        if (closed.IsObject) {
            return Add(std::move(closed.Members));
        }
        return closed.Bytes.empty() ? Add(std::move(closed.Elements)) : Add(std::move(closed.Bytes));
    }

    bool _packsBytes;
    std::vector<Container> _open;
};

Json BuildTree(std::string_view text, bool packsBytes) {
    TreeBuilder builder(packsBytes);
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.Root);
}

template <class T, class Variant>
const T& Expect(const Variant& value, const char* kind) {
    const T* found = std::get_if<T>(&value);
    if (found == nullptr) {
        throw JsonError(std::string("Expected ") + kind);
    }
    return *found;
}

void Append(std::string& out, const Json& value) {
    if (value.IsArray()) {
        out += '[';
        for (const Json& element : value.AsArray()) {
            out += &element == value.AsArray().data() ? "" : ",";
            Append(out, element);
        }
        out += ']';
    } else if (value.IsObject()) {
        out += '{';
        for (const Json::Member& member : value.AsObject()) {
            out += &member == value.AsObject().data() ? "" : ",";
            json_text::AppendString(out, member.Key);
            out += ':';
            Append(out, member.Value);
        }
        out += '}';
    } else if (value.IsBytes()) {
        json_text::AppendBytes(out, value.AsBytes());
    } else if (value.IsString()) {
        json_text::AppendString(out, value.AsString());
    } else if (value.IsInteger()) {
        json_text::AppendInteger(out, value.AsInteger());
    } else if (value.IsNumber()) {
        json_text::AppendNumber(out, value.AsNumber());
    } else if (value.IsBool()) {
        out += value.AsBool() ? "true" : "false";
    } else {
        out += "null";
    }
}

}  // namespace

Json::Json() = default;

Json::Json(bool value) : _value(value) {}

Json::Json(int value) : _value(std::int64_t{value}) {}

Json::Json(std::int64_t value) : _value(value) {}

Json::Json(double value) : _value(value) {}

Json::Json(const char* value) : _value(std::string(value)) {}

Json::Json(std::string value) : _value(std::move(value)) {}

Json::Json(Array value) : _value(std::move(value)) {}

Json::Json(Object value) : _value(std::move(value)) {}

Json::Json(Bytes value) : _value(std::move(value)) {}

Json Json::Parse(std::string_view text) {
    return BuildTree(text, false);
}

Json Json::ParsePacked(std::string_view text) {
    return BuildTree(text, true);
}

std::string Json::Text() const {
    std::string text;
    Append(text, *this);
    return text;
}

bool Json::AsBool() const {
    return Expect<bool>(_value, "true or false");
}

std::int64_t Json::AsInteger() const {
    constexpr double LargestExact = 0x1p53;
    const double* number = std::get_if<double>(&_value);
    if (number != nullptr && std::abs(*number) <= LargestExact && std::trunc(*number) == *number) {
        return static_cast<std::int64_t>(*number);
    }
    return Expect<std::int64_t>(_value, "an integer");
}

double Json::AsNumber() const {
    if (IsInteger()) {
        return static_cast<double>(AsInteger());
    }
    if (const auto* text = std::get_if<std::string>(&_value)) {
        if (*text == "NaN") {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (*text == "Infinity") {
            return std::numeric_limits<double>::infinity();
        }
        if (*text == "-Infinity") {
            return -std::numeric_limits<double>::infinity();
        }
    }
    return Expect<double>(_value, "a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>(_value, "a string");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>(_value, "an array");
}

const Json::Object& Json::AsObject() const {
    return Expect<Object>(_value, "an object");
}

const Json::Bytes& Json::AsBytes() const {
    return Expect<Bytes>(_value, "an array of bytes");
}

const Json* Json::Find(std::string_view key) const {
    const Json* found = nullptr;
    if (const auto* members = std::get_if<Object>(&_value)) {
        for (const Member& member : *members) {
            if (member.Key == key) {
                found = &member.Value;
            }
        }
    }
    return found;
}

}  // namespace engine
