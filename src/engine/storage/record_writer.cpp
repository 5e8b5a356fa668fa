#include <cstdint>
#include <ranges>
#include <typeinfo>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/storage/json.h"
#include "engine/storage/json_text.h"
#include "engine/storage/record_json.h"
#include "engine/storage/record_types.h"

namespace engine {
namespace {

constexpr std::string_view IdKey = "$id";
constexpr std::string_view RefKey = "$ref";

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
    /// The key "$id" or "$ref" and its number in quotes.
    void Id(std::string_view key, std::int64_t id) {
        Key(key);
        QuotedInteger(id);
    }
    /// The class name that the writer numbered `index`, as a string.
    void Type(std::uint32_t /*index*/, const std::string& name) { String(name); }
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
    void Id(std::string_view key, std::int64_t id) {
        Step& step = Add(Kind::Id);
        step.Character = key == RefKey ? 'r' : 'i';
        step.Integer = id;
    }
    /// Names are numbered in the order in which the writer first meets them, so a new one is the next.
    void Type(std::uint32_t index, const std::string& name) {
        if (index == _tape._types.size()) {
            _tape._types.push_back(name);
        }
        Add(Kind::Type).Index = index;
    }
    void StringLater(std::function<std::string()> make) {
        Add(Kind::Later).Index = static_cast<std::uint32_t>(_tape._later.size());
        _tape._later.push_back(std::move(make));
    }

    RecordTape Take() {
        if (!_tape._steps.empty()) {
            std::vector<Step>& last = _tape._steps.back();
            last.resize(static_cast<std::size_t>(_next - last.data()));
        }
        _next = _end = nullptr;
        return std::move(_tape);
    }

private:
    Step& Add(Kind kind) {
        if (_next == _end) [[unlikely]] {
            NewBlock();
        }
        Step& step = *_next++;
        step.Type = kind;
        return step;
    }

    /// A save of a full scene takes hundreds of thousands of steps.
    void NewBlock() {
        constexpr std::size_t BlockSteps = 1 << 12;
        std::vector<Step>& block = _tape._steps.emplace_back(BlockSteps);
        _next = block.data();
        _end = _next + BlockSteps;
    }

    void AddText(Kind kind, std::string_view text) {
        Step& step = Add(kind);
        step.Index = static_cast<std::uint32_t>(_tape._characters.size());
        step.Size = text.size();
        _tape._characters += text;
    }

    RecordTape _tape;
    /// The free steps of the last block.
    Step* _next = nullptr;
    Step* _end = nullptr;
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
    struct TypeName {
        std::string Text;
        /// In the order in which the classes were first met.
        std::uint32_t Index = 0;
    };

    /// What the writer knows of a record that it has met, in a table of its own: a save meets tens of thousands, and
    /// a node of its own for each cost more than writing them.
    struct Written {
        const Record* Address = nullptr;
        int Id = 0;
        bool IsOpen = false;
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
            WriteId(IdKey, ++_lastId);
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
        Written* written = Find(record.get());
        const bool isNew = written->Address == nullptr;
        if (isNew) {
            *written = {record.get(), _lastId + 1};
            // Kept alive, so that a record made by a hook cannot take the address of one written earlier.
            _held.push_back(record);
            written = Grown(record.get());
        }
        if (!isNew && written->IsOpen) {
            throw JsonError("A record holds itself");
        }
        if (!isNew && _format.WithMetadata) {
            Open('{');
            WriteId(RefKey, written->Id);
            Close('}');
            return record;
        }
        written->IsOpen = true;
        WriteWhole(*record, declared);
        // The records inside may have moved it.
        Find(record.get())->IsOpen = false;
        return record;
    }

    /// The entry of the record, or the empty one where it would go.
    Written* Find(const Record* address) {
        const std::size_t mask = _written.size() - 1;
        // The low bits of an address are alike for every record.
        std::size_t slot = (reinterpret_cast<std::uintptr_t>(address) >> 4) * 0x9E3779B97F4A7C15ull >> 20 & mask;
        while (_written[slot].Address != nullptr && _written[slot].Address != address) {
            slot = (slot + 1) & mask;
        }
        return &_written[slot];
    }

    /// Keeps the table at most half full, once a record has been entered, and gives that record's entry.
    Written* Grown(const Record* address) {
        if (2 * _held.size() <= _written.size()) {
            return Find(address);
        }
        std::vector<Written> old(_written.size() * 2);
        old.swap(_written);
        for (const Written& entry : old) {
            if (entry.Address != nullptr) {
                *Find(entry.Address) = entry;
            }
        }
        return Find(address);
    }

    void WriteWhole(Record& record, const RecordClass& declared) {
        BeginRecord();
        if (_format.WithMetadata && typeid(record) != declared.Type) {
            Key("$type");
            const TypeName& name = TypeText(typeid(record));
            _out.Type(name.Index, name.Text);
        }
        TransferMembers(record);
        EndRecord();
    }

    /// A save has thousands of records of a few dozen classes.
    const TypeName& TypeText(const std::type_info& type) {
        const auto [entry, isNew] = _typeTexts.try_emplace(&type);
        if (isNew) {
            const std::string_view name = RecordClassName(type);
            if (name.empty()) {
                _typeTexts.erase(entry);
                throw JsonError(fmt::format("The record class {} has no SavedType", type.name()));
            }
            entry->second = {fmt::format("{}, {}", name, _format.ModuleName),
                             static_cast<std::uint32_t>(_typeTexts.size() - 1)};
        }
        return entry->second;
    }

    void WriteId(std::string_view key, int id) { _out.Id(key, id); }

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
    static constexpr std::size_t FirstEntries = 1 << 10;
    std::vector<Written> _written = std::vector<Written>(FirstEntries);
    std::vector<std::shared_ptr<Record>> _held;
    std::unordered_map<const std::type_info*, TypeName> _typeTexts;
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
    for (const Step& step : _steps | std::views::join) {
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
            case Step::Kind::Type:
                out.String(_types[step.Index]);
                break;
            case Step::Kind::Id:
                out.Id(step.Character == 'r' ? RefKey : IdKey, step.Integer);
                break;
        }
    }
    return out.Take();
}

}  // namespace engine
