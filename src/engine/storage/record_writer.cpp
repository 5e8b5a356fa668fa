#include <unordered_map>

#include <fmt/format.h>

#include "engine/storage/json.h"
#include "engine/storage/json_text.h"
#include "engine/storage/record_json.h"
#include "engine/storage/record_types.h"

namespace engine {
namespace {

/// Writes text as the members are listed, without building a tree.
class RecordWriter final : public Archive {
public:
    explicit RecordWriter(const RecordFormat& format) : _format(format) {}

    std::string TakeText() { return std::move(_text); }

    bool IsReading() const override { return false; }
    void Transfer(bool& value) override { _text += value ? "true" : "false"; }
    void Transfer(float& value) override { json_text::AppendNumber(_text, value); }
    void Transfer(double& value) override { json_text::AppendNumber(_text, value); }
    void Transfer(std::string& value) override { json_text::AppendString(_text, value); }

    void Transfer(SharedBytes& bytes) override {
        json_text::AppendBytes(_text, bytes ? *bytes : std::span<const std::uint8_t>());
    }

private:
    struct Written {
        /// Kept alive, so that a record made by a hook cannot take the address of one written earlier.
        std::shared_ptr<Record> Held;
        int Id = 0;
        bool IsOpen = true;
    };

    bool Key(std::string_view key) override {
        NextElement();
        json_text::AppendString(_text, key);
        _text += ':';
        return true;
    }

    bool Null(bool isNull) override {
        if (isNull) {
            _text += "null";
        }
        return isNull;
    }

    std::int64_t Integer(std::int64_t value, std::int64_t /*min*/, std::int64_t /*max*/) override {
        json_text::AppendInteger(_text, value);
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

    void NextElement() override {
        if (_text.back() != '[' && _text.back() != '{') {
            _text += ',';
        }
    }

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
            const std::string_view name = RecordClassName(typeid(record));
            if (name.empty()) {
                throw JsonError(fmt::format("The record class {} has no SavedType", typeid(record).name()));
            }
            Key("$type");
            json_text::AppendString(_text, fmt::format("{}, {}", name, _format.ModuleName));
        }
        TransferMembers(record);
        EndRecord();
    }

    void WriteId(std::string_view key, int id) {
        Key(key);
        _text += '"';
        json_text::AppendInteger(_text, id);
        _text += '"';
    }

    void Open(char bracket) {
        if (++_depth > Json::MaxDepth) {
            throw JsonError("The records are nested too deeply to be read back");
        }
        _text += bracket;
    }

    void Close(char bracket) {
        --_depth;
        _text += bracket;
    }

    RecordFormat _format;
    std::string _text;
    std::unordered_map<const Record*, Written> _written;
    int _lastId = 0;
    int _depth = 0;
};

}  // namespace

std::string WriteRecords(const RecordFormat& format, const std::function<void(Archive&)>& transferRoot) {
    RecordWriter writer(format);
    transferRoot(writer);
    return writer.TakeText();
}

}  // namespace engine
