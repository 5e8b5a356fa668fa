#include <typeinfo>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/storage/json.h"
#include "engine/storage/json_text.h"
#include "engine/storage/record_json.h"
#include "engine/storage/record_types.h"

namespace engine {
namespace {

/// Spells the text out as it comes.
class TextOut {
public:
    void Raw(char character) { _text += character; }
    void Raw(std::string_view text) { _text += text; }
    void Integer(std::int64_t value) { json_text::AppendInteger(_text, value); }
    /// An integer in quotes, as "$id" and "$ref" have them.
    void QuotedInteger(std::int64_t value) {
        _text += '"';
        Integer(value);
        _text += '"';
    }
    void Number(float value) { json_text::AppendNumber(_text, value); }
    void Number(double value) { json_text::AppendNumber(_text, value); }
    void String(std::string_view text) { json_text::AppendString(_text, text); }
    void Key(std::string_view key) {
        Separate();
        String(key);
        _text += ':';
    }
    void Bytes(const SharedBytes& bytes) {
        json_text::AppendBytes(_text, bytes ? *bytes : std::span<const std::uint8_t>());
    }
    /// A comma, unless a list or a record has just been opened.
    void Separate() {
        if (_text.back() != '[' && _text.back() != '{') {
            _text += ',';
        }
    }

    std::string Take() { return std::move(_text); }

private:
    std::string _text;
};

}  // namespace

/// Takes the same calls down, so that a TextOut can be given them later. Most of a save is keys and brackets, so
/// a step is small, and a key is one step.
class TapeOut {
public:
    using Step = RecordTape::Step;
    using Kind = Step::Kind;

    TapeOut() {
        constexpr std::size_t FirstSteps = 1 << 12;
        _tape._steps.reserve(FirstSteps);
    }

    void Raw(char character) {
        Step& step = Add(Kind::Character);
        step.Character = character;
    }
    void Raw(std::string_view text) { AddText(Kind::Raw, text); }
    void Integer(std::int64_t value) { Add(Kind::Integer).Integer = value; }
    void QuotedInteger(std::int64_t value) { Add(Kind::QuotedInteger).Integer = value; }
    // A float is exactly a double, and back.
    void Number(float value) { Add(Kind::Float).Number = value; }
    void Number(double value) { Add(Kind::Double).Number = value; }
    void String(std::string_view text) { AddText(Kind::String, text); }
    void Key(std::string_view key) { AddText(Kind::Key, key); }
    void Bytes(const SharedBytes& bytes) {
        Add(Kind::Bytes).Index = static_cast<std::uint32_t>(_tape._bytes.size());
        _tape._bytes.push_back(bytes);
    }
    void Separate() { Add(Kind::Separator); }
    void StringLater(std::function<std::string()> make) {
        Add(Kind::Later).Index = static_cast<std::uint32_t>(_tape._later.size());
        _tape._later.push_back(std::move(make));
    }

    RecordTape Take() { return std::move(_tape); }

private:
    Step& Add(Kind kind) {
        Step& step = _tape._steps.emplace_back();
        step.Type = kind;
        return step;
    }

    void AddText(Kind kind, std::string_view text) {
        Step& step = Add(kind);
        step.Index = static_cast<std::uint32_t>(_tape._characters.size());
        step.Size = text.size();
        _tape._characters += text;
    }

    RecordTape _tape;
};

namespace {

/// Writes text as the members are listed, without building a tree.
template <class Out>
class RecordWriter final : public Archive {
public:
    explicit RecordWriter(const RecordFormat& format) : _format(format) {}

    auto Take() { return _out.Take(); }

    bool IsReading() const override { return false; }
    void Transfer(bool& value) override { _out.Raw(value ? "true" : "false"); }
    void Transfer(float& value) override { _out.Number(value); }
    void Transfer(double& value) override { _out.Number(value); }
    void Transfer(std::string& value) override { _out.String(value); }
    void Transfer(SharedBytes& bytes) override { _out.Bytes(bytes); }

    void StringLater(std::string_view key, std::function<std::string()> make) override {
        if constexpr (requires { _out.StringLater(std::move(make)); }) {
            Key(key);
            _out.StringLater(std::move(make));
        } else {
            Archive::StringLater(key, std::move(make));
        }
    }

private:
    struct Written {
        /// Kept alive, so that a record made by a hook cannot take the address of one written earlier.
        std::shared_ptr<Record> Held;
        int Id = 0;
        bool IsOpen = true;
    };

    bool Key(std::string_view key) override {
        _out.Key(key);
        return true;
    }

    bool Null(bool isNull) override {
        if (isNull) {
            _out.Raw("null");
        }
        return isNull;
    }

    std::int64_t Integer(std::int64_t value, std::int64_t /*min*/, std::int64_t /*max*/) override {
        _out.Integer(value);
        return value;
    }

    bool BeginRecord() override {
        Open('{');
        if (_format.WithMetadata) {
            WriteId("$id", ++_lastId);
        }
        return true;
    }

    void EndRecord() override { Close('}'); }

    std::optional<std::size_t> BeginList(std::size_t size) override {
        Open('[');
        return size;
    }

    void NextElement() override { _out.Separate(); }

    void EndList() override { Close(']'); }

    std::shared_ptr<Record> Shared(const std::shared_ptr<Record>& record, const RecordClass& declared) override {
        if (Null(record == nullptr)) {
            return record;
        }
        const auto [entry, isNew] = _written.try_emplace(record.get(), Written{record, _lastId + 1});
        Written& written = entry->second;
        if (!isNew && written.IsOpen) {
            throw JsonError("A record holds itself");
        }
        if (!isNew && _format.WithMetadata) {
            Open('{');
            WriteId("$ref", written.Id);
            Close('}');
            return record;
        }
        written.IsOpen = true;
        WriteWhole(*record, declared);
        written.IsOpen = false;
        return record;
    }

    void WriteWhole(Record& record, const RecordClass& declared) {
        BeginRecord();
        if (_format.WithMetadata && typeid(record) != declared.Type) {
            Key("$type");
            _out.String(TypeText(typeid(record)));
        }
        TransferMembers(record);
        EndRecord();
    }

    /// A save has thousands of records of a few dozen classes.
    const std::string& TypeText(const std::type_info& type) {
        const auto [entry, isNew] = _typeTexts.try_emplace(&type);
        if (isNew) {
            const std::string_view name = RecordClassName(type);
            if (name.empty()) {
                _typeTexts.erase(entry);
                throw JsonError(fmt::format("The record class {} has no SavedType", type.name()));
            }
            entry->second = fmt::format("{}, {}", name, _format.ModuleName);
        }
        return entry->second;
    }

    void WriteId(std::string_view key, int id) {
        _out.Key(key);
        _out.QuotedInteger(id);
    }

    void Open(char bracket) {
        if (++_depth > Json::MaxDepth) {
            throw JsonError("The records are nested too deeply to be read back");
        }
        _out.Raw(bracket);
    }

    void Close(char bracket) {
        --_depth;
        _out.Raw(bracket);
    }

    RecordFormat _format;
    Out _out;
    std::unordered_map<const Record*, Written> _written;
    std::unordered_map<const std::type_info*, std::string> _typeTexts;
    int _lastId = 0;
    int _depth = 0;
};

}  // namespace

std::string WriteRecords(const RecordFormat& format, const std::function<void(Archive&)>& transferRoot) {
    RecordWriter<TextOut> writer(format);
    transferRoot(writer);
    return writer.Take();
}

RecordTape TapeRecords(const RecordFormat& format, const std::function<void(Archive&)>& transferRoot) {
    RecordWriter<TapeOut> writer(format);
    transferRoot(writer);
    return writer.Take();
}

std::string RecordTape::Text() const {
    TextOut out;
    const auto text = [this](const Step& step) { return std::string_view(_characters).substr(step.Index, step.Size); };
    for (const Step& step : _steps) {
        switch (step.Type) {
            case Step::Kind::Character:
                out.Raw(step.Character);
                break;
            case Step::Kind::Raw:
                out.Raw(text(step));
                break;
            case Step::Kind::String:
                out.String(text(step));
                break;
            case Step::Kind::Integer:
                out.Integer(step.Integer);
                break;
            case Step::Kind::QuotedInteger:
                out.QuotedInteger(step.Integer);
                break;
            case Step::Kind::Key:
                out.Key(text(step));
                break;
            case Step::Kind::Float:
                out.Number(static_cast<float>(step.Number));
                break;
            case Step::Kind::Double:
                out.Number(step.Number);
                break;
            case Step::Kind::Bytes:
                out.Bytes(_bytes[step.Index]);
                break;
            case Step::Kind::Separator:
                out.Separate();
                break;
            case Step::Kind::Later:
                out.String(_later[step.Index]());
                break;
        }
    }
    return out.Take();
}

}  // namespace engine
