/*
 * Supplies the do-nothing defaults of a record's hooks, and builds the archive's richer values
 * from simpler ones that a reader or writer already handles. Dates and Base64 travel as strings, a
 * colour as a small record, shared bytes as a list.
 */
#include "engine/storage/record.h"

#include "engine/storage/base64.h"
#include "engine/storage/date_time.h"
#include "engine/storage/json.h"

namespace engine {

Record::~Record() = default;

void Record::Members(Archive& /*saved*/) {}

void Record::BeforeWrite() {}

void Record::AfterRead() {}

Archive::~Archive() = default;

void Archive::StringLater(std::string_view key, std::function<std::string()> make) {
    if (Key(key)) {
        std::string text = make();
        Transfer(text);
    }
}

// The bytes 1, 2, 3 become "AQID" instead of [1,2,3]. If the text lacks the key, `bytes` is left
// alone.
void Archive::Base64(std::string_view key, std::vector<std::uint8_t>& bytes) {
    if (!Key(key)) {
        return;
    }
    std::string text = IsReading() ? std::string() : EncodeBase64(bytes);
    Transfer(text);
    if (IsReading()) {
        bytes = DecodeBase64(text);
    }
}

void Archive::Transfer(DateTime& value) {
    std::string text = IsReading() ? std::string() : value.ToIsoText();
    Transfer(text);
    if (!IsReading()) {
        return;
    }
    const std::optional<DateTime> parsed = DateTime::FromIsoText(text);
    if (!parsed) {
        throw JsonError("Expected a date");
    }
    value = *parsed;
}

void Archive::Transfer(Color32& value) {
    // On null nothing was opened, so EndRecord must not run, and the colour keeps its value.
    if (!BeginRecord()) {
        return;
    }
    (*this)("r", value.R);
    (*this)("g", value.G);
    (*this)("b", value.B);
    (*this)("a", value.A);
    EndRecord();
}

void Archive::Transfer(SharedBytes& bytes) {
    // Works on a copy, since the shared list is const and others may hold it. Reading puts a new
    // list in its place, or null if it is empty.
    std::vector<std::uint8_t> list = bytes ? *bytes : std::vector<std::uint8_t>();
    Transfer(list);
    if (IsReading()) {
        bytes = list.empty() ? nullptr : std::make_shared<const std::vector<std::uint8_t>>(std::move(list));
    }
}

}  // namespace engine
