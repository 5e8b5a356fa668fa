#pragma once

#include <functional>
#include <string>
#include <string_view>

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

/// The workings of ToJson and FromJson: these hand a writer or a reader to `transferRoot`.
std::string WriteRecords(const RecordFormat& format, const std::function<void(Archive&)>& transferRoot);
void ReadRecords(std::string_view text, const RecordFormat& format, const std::function<void(Archive&)>& transferRoot);

/// The compact JSON text of anything that can be a record's member. The value is not const because its BeforeWrite
/// hooks run. Throws JsonError for what could not be read back: a class without a SavedType, or a loop of records.
template <class T>
std::string ToJson(T& value, const RecordFormat& format) {
    return WriteRecords(format, [&value](Archive& writer) { writer.Transfer(value); });
}

/// Reads a text that may be hostile, and throws JsonError if any of it does not fit. Unknown keys are skipped.
template <class T>
T FromJson(std::string_view text, const RecordFormat& format) {
    T value{};
    ReadRecords(text, format, [&value](Archive& reader) { reader.Transfer(value); });
    return value;
}

}  // namespace engine
