#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/record.h"

namespace plonx {

/// An id text whose copies share their characters. The rewind history holds the same few ids many thousands of times.
class SharedId {
public:
    SharedId() = default;
    SharedId(std::string text) : _text(std::make_shared<const std::string>(std::move(text))) {}
    SharedId(const char* text) : SharedId(std::string(text)) {}

    const std::string& Text() const;
    operator const std::string&() const { return Text(); }

    bool operator==(const SharedId& other) const { return _text == other._text || Text() == other.Text(); }
    bool operator==(const std::string& text) const { return Text() == text; }
    bool operator==(const char* text) const { return Text() == text; }

    /// Lists the id as a string member of the record that holds it.
    void AsMember(engine::Archive& saved, std::string_view key);

private:
    std::shared_ptr<const std::string> _text;
};

}  // namespace plonx
