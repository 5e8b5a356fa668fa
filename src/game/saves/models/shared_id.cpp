/*
 * Stores an id as plain text, so one that is read back shares characters only with copies made
 * later.
 */
#include "game/saves/models/shared_id.h"

namespace plonx {

const std::string& SharedId::Text() const {
    static const std::string Empty;
    return _text ? *_text : Empty;
}

void SharedId::AsMember(engine::Archive& saved, std::string_view key) {
    std::string text = Text();
    saved(key, text);
    if (saved.IsReading()) {
        *this = std::move(text);
    }
}

}  // namespace plonx
