#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/storage/json.h"
#include "engine/storage/record_json.h"
#include "engine/storage/record_types.h"

namespace engine {
namespace {

/// How much "$ref" may add to a text, in about the bytes that writing the repeats out would take. Records are copied
/// deeply, so without a bound a few lines that each repeat the one before twice would fill the memory.
constexpr std::size_t MaxRepeatedSize = 16'000'000;

/// The value of a "$" key. Those count only ahead of an object's other keys.
const std::string* Metadata(const Json& object, std::string_view key) {
    for (const Json::Member& member : object.AsObject()) {
        if (!member.Key.starts_with('$')) {
            break;
        }
        if (member.Key == key) {
            return &member.Value.AsString();
        }
    }
    return nullptr;
}

const Json* FindIgnoringCase(const Json& object, std::string_view key) {
    for (const Json::Member& member : object.AsObject()) {
        if (EqualsIgnoringCase(member.Key, key)) {
            return &member.Value;
        }
    }
    return nullptr;
}

/// What was read of each object, by the object. A save has tens of thousands of shared records, and the table is
/// looked up for each: the entries lie in one list, in the order added, and the table that finds them holds only the
/// objects and places, each in its slot or the next free one, so that a lookup reads a line or two rather than a
/// bucket and a node, and nothing is allocated for each entry.
template <class Entry>
class TableByObject {
public:
    /// The place of the entry for the object, and whether it was added, empty, just now.
    std::pair<std::size_t, bool> FindOrAdd(const Json* object) {
        if (2 * (_entries.size() + 1) > _slots.size()) {
            Grow();
        }
        std::size_t slot = SlotOf(object);
        while (_slots[slot].Object != nullptr) {
            if (_slots[slot].Object == object) {
                return {_slots[slot].Index, false};
            }
            slot = (slot + 1) & (_slots.size() - 1);
        }
        _slots[slot] = {object, _entries.size()};
        _entries.emplace_back();
        return {_entries.size() - 1, true};
    }

    Entry& operator[](std::size_t index) { return _entries[index]; }

private:
    struct Slot {
        const Json* Object = nullptr;
        std::size_t Index = 0;
    };

    std::size_t SlotOf(const Json* object) const {
        // Objects lie at least 16 bytes apart; the multiplier spreads the rest over the high bits.
        const auto bits = reinterpret_cast<std::uintptr_t>(object) >> 4;
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> _shift);
    }

    void Grow() {
        std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(std::max<std::size_t>(64, 2 * _slots.size())));
        _shift = 64 - static_cast<int>(std::countr_zero(_slots.size()));
        for (const Slot& taken : old) {
            if (taken.Object != nullptr) {
                std::size_t slot = SlotOf(taken.Object);
                while (_slots[slot].Object != nullptr) {
                    slot = (slot + 1) & (_slots.size() - 1);
                }
                _slots[slot] = taken;
            }
        }
    }

    /// A power of two long, at most half full.
    std::vector<Slot> _slots;
    int _shift = 64;
    std::vector<Entry> _entries;
};

/// Fills records from a parsed tree. Members are looked up by key, so their order in the text does not matter.
class RecordReader final : public Archive {
public:
    RecordReader(const Json& root, const RecordFormat& format, std::size_t textSize)
        : _format(format), _root(root), _current(&root), _maxSize(textSize + MaxRepeatedSize) {}

    /// The keys that lead to the value being read, for error messages.
    std::string Path() const {
        std::string path = "$";
        for (const Level& level : _open) {
            path += level.Container->IsObject() ? '.' + level.Key : fmt::format("[{}]", level.NextIndex - 1);
        }
        return path;
    }

    bool IsReading() const override { return true; }
    void Transfer(bool& value) override { value = _current->AsBool(); }
    void Transfer(float& value) override { value = static_cast<float>(_current->AsNumber()); }
    void Transfer(double& value) override { value = _current->AsNumber(); }

    void Transfer(std::string& value) override {
        if (!_current->IsNull()) {
            value = _current->AsString();
            Grow(value.size());
        }
    }

    void Transfer(SharedBytes& bytes) override {
        if (!_current->IsBytes()) {
            Archive::Transfer(bytes);
            return;
        }
        Grow(_current->AsBytes().size());
        bytes = std::make_shared<const Json::Bytes>(_current->AsBytes());
    }

private:
    struct Level {
        const Json* Container = nullptr;
        std::string Key;
        std::size_t NextIndex = 0;
    };

    /// A shared record, with what every repeat of it adds to the size and the depth of the whole.
    struct Made {
        /// Null while its members are being read.
        std::shared_ptr<Record> Instance;
        std::size_t Size = 0;
        std::size_t Height = 0;
    };

    bool Key(std::string_view key) override {
        Level& level = _open.back();
        level.Key = key;
        _current = level.Container->Find(key);
        if (_current == nullptr) {
            _current = FindIgnoringCase(*level.Container, key);
        }
        return _current != nullptr;
    }

    bool Null(bool /*isNull*/) override { return _current->IsNull(); }

    std::int64_t Integer(std::int64_t /*value*/, std::int64_t min, std::int64_t max) override {
        const std::int64_t value = _current->AsInteger();
        if (value < min || value > max) {
            throw JsonError("The number is out of range");
        }
        return value;
    }

    bool BeginRecord() override {
        if (_current->IsNull()) {
            return false;
        }
        OpenRecord(Resolve(*_current));
        return true;
    }

    void EndRecord() override { _open.pop_back(); }

    std::optional<std::size_t> BeginList(std::size_t /*size*/) override {
        if (_current->IsNull()) {
            return std::nullopt;
        }
        const std::size_t size = _current->IsBytes() ? _current->AsBytes().size() : _current->AsArray().size();
        Grow(size);
        Open(*_current);
        return size;
    }

    void NextElement() override {
        Level& level = _open.back();
        const std::size_t index = level.NextIndex++;
        if (level.Container->IsBytes()) {
            _unpacked = int{level.Container->AsBytes()[index]};
            _current = &_unpacked;
        } else {
            _current = &level.Container->AsArray()[index];
        }
    }

    void EndList() override { _open.pop_back(); }

    std::shared_ptr<Record> Shared(const std::shared_ptr<Record>& /*record*/, const RecordClass& declared) override {
        if (_current->IsNull()) {
            return nullptr;
        }
        const Json& object = Resolve(*_current);
        const auto [index, isNew] = _made.FindOrAdd(&object);
        if (isNew) {
            // Reading it adds the records below it, which may move this one.
            Made whole = ReadWhole(object, declared);
            return (_made[index] = std::move(whole)).Instance;
        }
        const Made& made = _made[index];
        if (!made.Instance) {
            throw JsonError("A record holds itself");
        }
        CheckFits(*made.Instance, declared);
        Grow(made.Size);
        ReachDepth(_open.size() + made.Height);
        return made.Instance;
    }

    Made ReadWhole(const Json& object, const RecordClass& declared) {
        std::shared_ptr<Record> record = Create(object, declared);
        CheckFits(*record, declared);

        const std::size_t sizeBefore = _size;
        const std::size_t deepestBefore = std::exchange(_deepest, _open.size());
        OpenRecord(object);
        TransferMembers(*record);
        EndRecord();
        const std::size_t height = _deepest - _open.size();
        ReachDepth(deepestBefore);
        return {std::move(record), _size - sizeBefore, height};
    }

    std::shared_ptr<Record> Create(const Json& object, const RecordClass& declared) const {
        const std::string* type = _format.WithMetadata ? Metadata(object, "$type") : nullptr;
        if (type == nullptr) {
            if (declared.Create == nullptr) {
                throw JsonError("The record does not name its class");
            }
            return declared.Create();
        }
        const std::string_view name = std::string_view(*type).substr(0, type->find(','));
        const RecordClass* named = FindRecordClass(name);
        if (named == nullptr) {
            throw JsonError(fmt::format("Unknown record class \"{:.200}\"", name));
        }
        return named->Create();
    }

    static void CheckFits(const Record& record, const RecordClass& declared) {
        if (!declared.Accepts(record)) {
            throw JsonError("The record's class does not fit the member");
        }
    }

    /// The object itself, or the one that its "$ref" names.
    const Json& Resolve(const Json& object) {
        const std::string* id = _format.WithMetadata ? Metadata(object, "$ref") : nullptr;
        if (id == nullptr) {
            return object;
        }
        // Indexed at the first "$ref", which most texts never have: walking a large tree again costs a load more than
        // the records do, since by then little of it is left in the caches.
        if (!_objectsById) {
            _objectsById.emplace();
            IndexIds(_root);
        }
        const auto found = _objectsById->find(*id);
        if (found == _objectsById->end()) {
            throw JsonError("\"$ref\" names no record");
        }
        return *found->second;
    }

    void IndexIds(const Json& value) {
        if (value.IsArray()) {
            for (const Json& element : value.AsArray()) {
                IndexIds(element);
            }
        } else if (value.IsObject()) {
            if (const std::string* id = Metadata(value, "$id")) {
                _objectsById->emplace(*id, &value);
            }
            for (const Json::Member& member : value.AsObject()) {
                IndexIds(member.Value);
            }
        }
    }

    void OpenRecord(const Json& object) {
        constexpr std::size_t SmallestMemberSize = 5;
        Grow(1 + object.AsObject().size() * SmallestMemberSize);
        Open(object);
    }

    void Open(const Json& container) {
        ReachDepth(_open.size() + 1);
        _open.emplace_back().Container = &container;
    }

    void ReachDepth(std::size_t depth) {
        if (depth > Json::MaxDepth) {
            throw JsonError("The records are nested too deeply");
        }
        _deepest = std::max(_deepest, depth);
    }

    void Grow(std::size_t size) {
        _size += size;
        if (_size > _maxSize) {
            throw JsonError("\"$ref\" repeats too much");
        }
    }

    RecordFormat _format;
    const Json& _root;
    const Json* _current;
    /// The element that is being read, of an array that is packed.
    Json _unpacked;
    std::vector<Level> _open;
    /// Every record with an "$id", by it; made when a "$ref" first needs it.
    std::optional<std::unordered_map<std::string_view, const Json*>> _objectsById;
    TableByObject<Made> _made;
    std::size_t _size = 0;
    std::size_t _maxSize;
    std::size_t _deepest = 0;
};

}  // namespace

void ReadRecords(std::string_view text, const RecordFormat& format, const std::function<void(Archive&)>& transferRoot) {
    bool hasIdThatIsNoString = false;
    const Json root = Json::ParsePacked(text, &hasIdThatIsNoString);
    if (format.WithMetadata && hasIdThatIsNoString) {
        // Refused before anything is read, whether or not a "$ref" names it, as the index of the ids would.
        throw JsonError("Expected a string");
    }
    RecordReader reader(root, format, text.size());
    try {
        transferRoot(reader);
    } catch (const std::exception& error) {
        throw JsonError(fmt::format("{} at {}", error.what(), reader.Path()));
    }
}

}  // namespace engine
