#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/record.h"

namespace engine {

/// Which of the two JSON forms records take.
struct RecordFormat {
    /// Every record begins with "$id", a shared record met again is written as "$ref", and a record of another class
    /// than the declared one carries "$type". Without this the text is plain JSON.
    bool WithMetadata = false;
    /// Follows the class name in "$type". Not looked at when reading.
    std::string_view ModuleName;
};

/// Members and nothing else.
inline constexpr RecordFormat PlainJson{};

/// What ToJson writes, taken down as the writer meets it and spelt out later. Taking it down runs the hooks and reads
/// every member, so it happens where the records may be read; the text reads none of them and nothing else that can
/// change, so it can be spelt out on any thread, and is the text that ToJson would have given when it was taken down.
class RecordTape {
public:
    std::string Text() const;

private:
    friend class TapeOut;

    /// One call of the writer to its text.
    struct Step {
        enum class Kind : std::uint8_t {
            Character,
            Raw,
            String,
            Key,
            Integer,
            QuotedInteger,
            Float,
            Double,
            Bytes,
            Separator,
            Later,
            /// A class name of `_types`, which thousands of records share.
            Type,
            /// "$id", or "$ref" if its character is 'r', with its number: every record has one.
            Id,
        };
        Kind Type = Kind::Separator;
        char Character = 0;
        /// Where its text begins in `_characters`, or which of `_bytes`, `_later` or `_types` it writes.
        std::uint32_t Index = 0;
        union {
            /// Of its text.
            std::size_t Size = 0;
            std::int64_t Integer;
            double Number;
        };
    };

    /// In blocks of a fixed size, so that none is ever copied to make room.
    std::vector<std::vector<Step>> _steps;
    std::string _characters;
    /// Shared with the records, which replace a list of bytes rather than change it.
    std::vector<SharedBytes> _bytes;
    std::vector<std::function<std::string()>> _later;
    std::vector<std::string> _types;
};

/// The workings of ToJson and FromJson: these hand a writer or a reader to `transferRoot`.
std::string WriteRecords(const RecordFormat& format, const std::function<void(Archive&)>& transferRoot);
RecordTape TapeRecords(const RecordFormat& format, const std::function<void(Archive&)>& transferRoot);
void ReadRecords(std::string_view text, const RecordFormat& format, const std::function<void(Archive&)>& transferRoot);

/// The compact JSON text of anything that can be a record's member. The value is not const because its BeforeWrite
/// hooks run. Throws JsonError for what could not be read back: a class without a SavedType, or a loop of records.
template <class T>
std::string ToJson(T& value, const RecordFormat& format) {
    return WriteRecords(format, [&value](Archive& writer) { writer.Transfer(value); });
}

/// ToJson's first half: see RecordTape.
template <class T>
RecordTape ToJsonTape(T& value, const RecordFormat& format) {
    return TapeRecords(format, [&value](Archive& writer) { writer.Transfer(value); });
}

/// Reads a text that may be hostile, and throws JsonError if any of it does not fit. Unknown keys are skipped.
template <class T>
T FromJson(std::string_view text, const RecordFormat& format) {
    T value{};
    ReadRecords(text, format, [&value](Archive& reader) { reader.Transfer(value); });
    return value;
}

}  // namespace engine
