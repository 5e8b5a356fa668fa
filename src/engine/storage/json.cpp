/*
 * Parses JSON text into a tree, writes a tree back as text and gives checked access to its values.
 * `BuildTree` runs `QuickReader` first and, if that gives up, nlohmann's parser from the start;
 * both report events to a `TreeBuilder`, which stacks the open containers and hands each closed
 * one to its parent. `Text` goes the other way: `Append` walks the tree and leaves strings,
 * numbers and bytes to json_text. The accessors throw through `Expect` when the variant holds
 * another kind.
 */
#include "engine/storage/json.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/json_text.h"

namespace engine {
namespace {

/// Builds the tree from the parser's events, and stops the parser where the text nests too deeply.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    // Set when a value is added with no container open, so it stays null until the outermost value
    // is complete.
    Json Root;
    /// See `Json::ParsePacked`.
    bool HasIdThatIsNoString = false;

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
        // While an array is being packed, a small number goes to `Bytes` without ever becoming a
        // `Json`. With [1,2,300], 1 and 2 land there, and 300 goes to `Add`, which first turns
        // both into elements.
        if (value <= std::numeric_limits<std::uint8_t>::max() && IsPacking()) {
            Top().Bytes.push_back(static_cast<std::uint8_t>(value));
            return true;
        }
        // Above the largest signed value there is no integer kind to hold the number, so
        // 9223372036854775808 becomes a double.
        const bool fits = value <= std::numeric_limits<std::int64_t>::max();
        return fits ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
    }

    bool key(std::string& value) override {
        // The value is null for now. `Add` fills in the last member, so the value's event has to
        // come before the next key of the same object.
        Top().Members.push_back({value, {}});
        return true;
    }

    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::json::exception& /*error*/) override {
        // The parser's own message quotes the text, which may be huge or hold a secret.
        throw JsonError("The text is not JSON at byte " + std::to_string(position));
    }

private:
    /// What is read of a container that is open. Each depth keeps its own, emptied but never freed, and a closed
    /// container takes a copy of just its size: growing a value one item at a time moves it to ever larger blocks of
    /// fresh memory, and a large text has millions of items.
    struct Container {
        bool IsObject = false;
        Json::Object Members;
        /// An array is kept in one of these two: as bytes until something else turns up.
        Json::Array Elements;
        Json::Bytes Bytes;
    };

    Container& Top() { return _open[_depth - 1]; }

    // Once an array has an element of its own it takes no more bytes, or a later small number
    // would lose its place in the order.
    bool IsPacking() const {
        return _packsBytes && _depth > 0 && !_open[_depth - 1].IsObject && _open[_depth - 1].Elements.empty();
    }

    // Puts a finished value where it belongs: at the root, in the member whose key came last, or
    // at the end of the open array.
    bool Add(Json value) {
        if (_depth == 0) {
            Root = std::move(value);
            return true;
        }
        Container& top = Top();
        if (top.IsObject) {
            top.Members.back().Value = std::move(value);
        } else {
            // The value is no byte, so what was packed so far moves to `Elements` ahead of it.
            for (const int byte : top.Bytes) {
                top.Elements.emplace_back(byte);
            }
            // `Close` tells the two forms apart by whether `Bytes` is empty.
            top.Bytes.clear();
            top.Elements.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        // 128 containers may be open at once; the one after them throws.
        if (_depth >= Json::MaxDepth) {
            throw JsonError("The JSON text is nested too deeply");
        }
        if (_depth == _open.size()) {
            _open.emplace_back();
        }
        // The slot may have served a container of the other kind before, so the flag is set each
        // time.
        _open[_depth++].IsObject = isObject;
        return true;
    }

    template <class Items>
    static Items TakeExactly(Items& items) {
        // Both ends of the range are known, so the new vector allocates once for just this many
        // items. Clearing the old one afterwards keeps its capacity for the next container at this
        // depth.
        Items taken(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
        items.clear();
        return taken;
    }

    bool Close() {
        // The depth drops first, so that `Add` sees the parent on top. The reference stays valid
        // because `Add` does not resize `_open`.
        Container& closed = _open[--_depth];
        if (closed.IsObject) {
            // Has to come before the members are moved out.
            NoteId(closed.Members);
            return Add(TakeExactly(closed.Members));
        }
        // An empty array has no bytes either, and so becomes an `Array` even when packing.
        return closed.Bytes.empty() ? Add(TakeExactly(closed.Elements)) : Add(TakeExactly(closed.Bytes));
    }

    // Stops at the first key without '$': {"$type":"x","$id":1} sets the flag, {"a":1,"$id":1}
    // does not. Once set, it stays set for the whole text.
    void NoteId(const Json::Object& members) {
        for (const Json::Member& member : members) {
            if (!member.Key.starts_with('$')) {
                return;
            }
            if (member.Key == "$id") {
                HasIdThatIsNoString = HasIdThatIsNoString || !member.Value.IsString();
                return;
            }
        }
    }

    bool _packsBytes;
    /// The containers from the outermost on; those from `_depth` on are not open, and empty.
    std::vector<Container> _open;
    std::size_t _depth = 0;
};

/// Reads the text that the game writes, and most that it is given, in one pass without copying a token: unescaped
/// strings of valid UTF-8, numbers that fit their kind, and no byte-order mark. It hands the builder the very events
/// that the full parser would, and gives up at anything else, which the full parser then reads from the start, so
/// that what a text means and every error about it stay the full parser's.
class QuickReader {
public:
    QuickReader(std::string_view text, TreeBuilder& builder)
        : _at(text.data()), _end(text.data() + text.size()), _builder(builder) {}

    bool Read() {
        SkipSpace();
        if (!Value(0)) {
            return false;
        }
        SkipSpace();
        // Anything left after the value makes the quick pass fail.
        return _at == _end;
    }

private:
    void SkipSpace() {
        while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) {
            ++_at;
        }
    }

    // `depth` is the number of containers around the value, which matches the builder's own count.
    // On failure `_at` stays wherever it got to, since nobody resumes from there.
    bool Value(std::size_t depth) {
        if (_at == _end) {
            return false;
        }
        switch (*_at) {
            case '{':
                return Object(depth);
            case '[':
                return Array(depth);
            case '"':
                // The builder copies the string into the tree, so `_string` keeps its buffer for
                // the next token.
                return String() && _builder.string(_string);
            case 't':
                return Word("true") && _builder.boolean(true);
            case 'f':
                return Word("false") && _builder.boolean(false);
            case 'n':
                return Word("null") && _builder.null();
            default:
                return Number();
        }
    }

    bool Object(std::size_t depth) {
        // The builder refuses to go deeper, and the full parser says so.
        if (depth >= Json::MaxDepth) {
            return false;
        }
        ++_at;
        // The result can be ignored: the check above keeps `Open` from throwing, and otherwise it
        // returns true. The size is the value that nlohmann's parser passes for "unknown".
        _builder.start_object(std::size_t(-1));
        SkipSpace();
        if (_at != _end && *_at == '}') {
            ++_at;
            return _builder.end_object();
        }
        while (true) {
            SkipSpace();
            // Also refuses a comma before the closing brace, as in {"a":1,}, because a key must
            // follow each comma.
            if (_at == _end || *_at != '"' || !String()) {
                return false;
            }
            _builder.key(_string);
            SkipSpace();
            if (_at == _end || *_at != ':') {
                return false;
            }
            ++_at;
            SkipSpace();
            if (!Value(depth + 1)) {
                return false;
            }
            SkipSpace();
            if (_at == _end) {
                return false;
            }
            if (*_at == '}') {
                ++_at;
                return _builder.end_object();
            }
            if (*_at++ != ',') {
                return false;
            }
        }
    }

    bool Array(std::size_t depth) {
        if (depth >= Json::MaxDepth) {
            return false;
        }
        ++_at;
        _builder.start_array(std::size_t(-1));
        SkipSpace();
        if (_at != _end && *_at == ']') {
            ++_at;
            return _builder.end_array();
        }
        while (true) {
            SkipSpace();
            // After a comma, a closing bracket ends up in `Number`, which refuses it, so [1,]
            // fails here.
            if (!Value(depth + 1)) {
                return false;
            }
            SkipSpace();
            if (_at == _end) {
                return false;
            }
            if (*_at == ']') {
                ++_at;
                return _builder.end_array();
            }
            if (*_at++ != ',') {
                return false;
            }
        }
    }

    /// Into `_string`, from the opening quote on.
    bool String() {
        const char* const start = ++_at;
        while (_at != _end) {
            const auto byte = static_cast<unsigned char>(*_at);
            if (byte == '"') {
                _string.assign(start, _at);
                ++_at;
                return true;
            }
            // Escapes are left to the full parser, and so are bare control characters, which JSON
            // forbids inside strings.
            if (byte < 0x20 || byte == '\\') {
                return false;
            }
            if (byte < 0x80) {
                ++_at;
            } else if (!Utf8Sequence()) {
                return false;
            }
        }
        return false;
    }

    /// One character of two to four bytes, as RFC 3629 allows it: no overlong form, no surrogate, nothing past
    /// U+10FFFF.
    bool Utf8Sequence() {
        const auto lead = static_cast<unsigned char>(*_at);
        int more = 0;
        // The range allowed for the next byte. Some leads narrow it for the second byte: ED A0 80
        // would be a surrogate and fails, as A0 is above 9F.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The lead byte counts among those left, so a character with two more bytes needs at least
        // three.
        if (_end - _at <= more) {
            return false;
        }
        for (int index = 1; index <= more; ++index) {
            const auto next = static_cast<unsigned char>(_at[index]);
            if (next < low || next > high) {
                return false;
            }
            // From the third byte on, any continuation byte will do.
            low = 0x80;
            high = 0xBF;
        }
        _at += more + 1;
        return true;
    }

    bool Word(std::string_view word) {
        // What follows the word is not looked at here. In "truex" the caller finds an 'x' where a
        // comma, a closing mark or the end should be, and gives up.
        if (static_cast<std::size_t>(_end - _at) < word.size() || std::string_view(_at, word.size()) != word) {
            return false;
        }
        _at += word.size();
        return true;
    }

    static bool IsDigit(char character) { return character >= '0' && character <= '9'; }

    // Needs at least one character left, which `Value` has checked. It reads by JSON's grammar and
    // then picks the event by the number's form, so 1 is an integer and 1.0 a float.
    bool Number() {
        const char* const start = _at;
        const bool isNegative = *_at == '-';
        _at += isNegative ? 1 : 0;
        if (_at == _end || !IsDigit(*_at)) {
            return false;
        }
        std::uint64_t magnitude = 0;
        bool fits = true;
        // A leading zero stands alone: in 01 the '1' is left over, and the caller refuses it.
        if (*_at == '0') {
            ++_at;
        } else {
            for (; _at != _end && IsDigit(*_at); ++_at) {
                const auto digit = static_cast<std::uint64_t>(*_at - '0');
                // Tests before multiplying whether the digit still fits. With 1844674407370955161
                // read so far, a 5 gives exactly the 64-bit maximum, and a 6 is too much. The
                // magnitude may wrap after that, but `fits` stays false.
                fits = fits && magnitude <= (std::numeric_limits<std::uint64_t>::max() - digit) / 10;
                magnitude = magnitude * 10 + digit;
            }
        }
        bool isWhole = true;
        if (_at != _end && *_at == '.') {
            isWhole = false;
            if (!Digits()) {
                return false;
            }
        }
        if (_at != _end && (*_at == 'e' || *_at == 'E')) {
            isWhole = false;
            // `Digits` skips one character, so with a sign `_at` moves from the 'e' onto the sign.
            if (_at + 1 != _end && (_at[1] == '+' || _at[1] == '-')) {
                ++_at;
            }
            if (!Digits()) {
                return false;
            }
        }
        if (!isWhole) {
            double value = 0;
            const auto [end, error] = std::from_chars(start, _at, value);
            // Out of range, the full parser rounds to the nearest it can or refuses the text.
            return error == std::errc() && end == _at && std::isfinite(value) && _builder.number_float(value, _none);
        }
        // What does not fit its kind, the full parser reads as a float.
        if (!fits) {
            return false;
        }
        if (!isNegative) {
            return _builder.number_unsigned(magnitude);
        }
        // The smallest signed value has a magnitude one above the largest, so it cannot be made by
        // negating and is named outright.
        constexpr auto LargestNegative = std::uint64_t{1} << 63;
        if (magnitude > LargestNegative) {
            return false;
        }
        return _builder.number_integer(magnitude == LargestNegative ? std::numeric_limits<std::int64_t>::min()
                                                                    : -static_cast<std::int64_t>(magnitude));
    }

    /// The mark before them, and at least one digit.
    bool Digits() {
        ++_at;
        const char* const first = _at;
        while (_at != _end && IsDigit(*_at)) {
            ++_at;
        }
        return _at != first;
    }

    // The reader holds only pointers into the text, which must outlive it.
    const char* _at;
    const char* const _end;
    TreeBuilder& _builder;
    std::string _string;
    // Stands in for the number's text, which the builder does not look at.
    const std::string _none;
};

Json BuildTree(std::string_view text, bool packsBytes, bool* hasIdThatIsNoString) {
    // Runs only after a whole text was read, so the caller's flag keeps its old value if parsing
    // throws.
    const auto taken = [hasIdThatIsNoString](TreeBuilder& builder) {
        if (hasIdThatIsNoString != nullptr) {
            *hasIdThatIsNoString = builder.HasIdThatIsNoString;
        }
        return std::move(builder.Root);
    };
    {
        // A failed quick pass leaves half-built containers behind. The block frees them before the
        // second pass starts with a builder of its own.
        TreeBuilder builder(packsBytes);
        if (QuickReader(text, builder).Read()) {
            return taken(builder);
        }
    }
    TreeBuilder builder(packsBytes);
    // The result needs no check, since a syntax error throws from `parse_error` and too much depth
    // from `Open`.
    nlohmann::json::sax_parse(text, &builder);
    return taken(builder);
}

// The reference points into the variant, so it lasts only as long as the value is neither changed
// nor destroyed.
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
            // The first element is known by its address, which saves a counter; the others get a
            // comma before them.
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
        // Integers must be tested before numbers: `IsNumber` is true for them too, and 5 would be
        // written as 5.0.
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

// Without this overload an `int` would convert equally well to bool, std::int64_t and double, and
// the call would be ambiguous.
Json::Json(int value) : _value(std::int64_t{value}) {}

Json::Json(std::int64_t value) : _value(value) {}

Json::Json(double value) : _value(value) {}

// Without this overload a string literal would turn into a bool, because C++ prefers that
// conversion to building a std::string.
Json::Json(const char* value) : _value(std::string(value)) {}

Json::Json(std::string value) : _value(std::move(value)) {}

Json::Json(Array value) : _value(std::move(value)) {}

Json::Json(Object value) : _value(std::move(value)) {}

Json::Json(Bytes value) : _value(std::move(value)) {}

Json Json::Parse(std::string_view text) {
    return BuildTree(text, false, nullptr);
}

Json Json::ParsePacked(std::string_view text, bool* hasIdThatIsNoString) {
    return BuildTree(text, true, hasIdThatIsNoString);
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
    // Up to 2^53 a double holds every whole number exactly. So 3.0 is returned as 3, while 3.5,
    // NaN and larger doubles fall through to `Expect` and throw.
    constexpr double LargestExact = 0x1p53;
    const double* number = std::get_if<double>(&_value);
    if (number != nullptr && std::abs(*number) <= LargestExact && std::trunc(*number) == *number) {
        return static_cast<std::int64_t>(*number);
    }
    return Expect<std::int64_t>(_value, "an integer");
}

// Integers beyond 2^53 may be rounded. The three strings are the ones that the writer uses for
// values JSON has no number for.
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

// A packed array is no `Array` and throws here, so readers of a packed tree need to ask `IsBytes`
// as well.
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
        // Goes on after a match, so that the last of several equal keys wins: {"a":1,"a":2} gives
        // 2. The time grows with the number of members.
        for (const Member& member : *members) {
            if (member.Key == key) {
                found = &member.Value;
            }
        }
    }
    return found;
}

}  // namespace engine
