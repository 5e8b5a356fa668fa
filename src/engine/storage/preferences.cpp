/*
 * Keeps the preferences in a map in memory and mirrors them to one JSON file. The static functions
 * at the end go through the run's `Store`, which loads the file when it is constructed. A change
 * raises `_revision` and starts a delay unless one is running; `Write` then hands the whole text
 * to the file queue and notes which revision it covered. If the two revisions still differ at the
 * end of the run, the file is written directly.
 */
#include "engine/storage/preferences.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/runtime.h"
#include "engine/storage/file_queue.h"
#include "engine/storage/files.h"
#include "engine/storage/record_json.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

/// One preference, as it stands in the file. Exactly one of the values is set.
struct Entry {
    std::string Key;
    std::optional<int> Int;
    std::optional<float> Float;
    std::optional<std::string> String;

    bool operator==(const Entry&) const = default;

    void Members(Archive& saved) {
        saved("key", Key);
        OnlyIfSet(saved, "int", Int);
        OnlyIfSet(saved, "float", Float);
        OnlyIfSet(saved, "string", String);
    }

    template <class T>
    static void OnlyIfSet(Archive& saved, std::string_view name, std::optional<T>& value) {
        // Writing leaves out an unset value, which would otherwise appear as null:
        // {"key":"volume","float":0.5}. Reading must ask for all three, since each starts out
        // unset.
        if (value || saved.IsReading()) {
            saved(name, value);
        }
    }
};

class Store final : public Object {
public:
    Store() {
        if (Storage::IsOpen()) {
            _path = Storage::DataFolder() / Preferences::FileName;
            Load();
            Runtime::On(Runtime::Ending::Storage).Subscribe(this, &Store::WriteAtEndOfRun);
        }
    }

    /// An entry without values if there is none.
    const Entry& Find(std::string_view key) const {
        const auto found = _entries.find(key);
        return found == _entries.end() ? _absent : found->second;
    }

    bool Contains(std::string_view key) const { return _entries.contains(key); }

    void Set(const Entry& entry) {
        // The type counts too: a float 1 over an integer 1 is a change, and as the whole entry is
        // replaced, GetInt then gives its fallback.
        if (Find(entry.Key) != entry) {
            _entries[entry.Key] = entry;
            NoteChange();
        }
    }

    void Delete(std::string_view key) {
        if (_entries.erase(std::string(key)) > 0) {
            NoteChange();
        }
    }

    void DeleteAll() {
        _entries.clear();
        NoteChange();
    }

    Task<> Write() {
        _delay.Stop();
        // Taken before the wait, along with the text. If this is 3 and a Set during the wait makes
        // `_revision` 4, the newer change still counts as unwritten.
        const std::uint64_t revision = _revision;
        if (revision == _writtenRevision) {
            co_return;
        }
        try {
            co_await FileQueue::Write(_path, Text());
            // If revision 5 is finished before 4, the number must not fall back to 4. A failed
            // write skips this line, so the end of the run tries again.
            _writtenRevision = std::max(_writtenRevision, revision);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }

private:
    void Load() {
        try {
            // Entries go straight into the map rather than through Set, so loading does not count
            // as a change. Of entries with the same key, the last one wins.
            for (const Entry& entry : FromJson<std::vector<Entry>>(ReadFile(_path).value_or("[]"), PlainJson)) {
                _entries[entry.Key] = entry;
            }
        } catch (const std::exception& error) {
            // Moved away so that the next write does not replace the damaged text. The run goes on
            // without the old preferences.
            const std::filesystem::path setAside = _path.native() + ".damaged";
            std::error_code renaming;
            std::filesystem::rename(_path, setAside, renaming);
            if (renaming) {
                Log::Error("{} is damaged, and cannot be set aside ({}): {}", _path.filename().native(),
                           renaming.message(), error.what());
            } else {
                Log::Error("{} is damaged, and is set aside as {}: {}", _path.filename().native(),
                           setAside.filename().native(), error.what());
            }
        }
    }

    void NoteChange() {
        // Both revisions stay at 0, so `Write` returns before it would use the empty path.
        if (_path.empty()) {
            return;
        }
        ++_revision;
        // A running delay is not restarted: changes at 0 and 0.3 seconds go out together at about
        // 0.5.
        if (_delay.IsDone()) {
            _delay = WriteSoon();
        }
    }

    Task<> WriteSoon() {
        co_await RealSeconds(Preferences::WriteDelay);
        Write();
    }

    void WriteAtEndOfRun() {
        if (_revision == _writtenRevision) {
            return;
        }
        try {
            WriteFile(_path, Text());
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }

    std::string Text() const {
        std::vector<Entry> entries;
        entries.reserve(_entries.size());
        for (const auto& [key, entry] : _entries) {
            entries.push_back(entry);
        }
        return ToJson(entries, PlainJson);
    }

    /// Empty in a run without a data folder, whose preferences stay in memory.
    std::filesystem::path _path;
    std::map<std::string, Entry, std::less<>> _entries;
    const Entry _absent;
    std::uint64_t _revision = 0;
    std::uint64_t _writtenRevision = 0;
    Task<> _delay;
};

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return PerRun<Store>().Contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return PerRun<Store>().Find(key).Int.value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return PerRun<Store>().Find(key).Float.value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return PerRun<Store>().Find(key).String.value_or(std::string(fallback));
}

std::string_view Preferences::ViewString(std::string_view key) {
    // Bound by reference to the stored text, because value_or would return a temporary copy that
    // the view would outlive.
    const std::optional<std::string>& text = PerRun<Store>().Find(key).String;
    return text ? std::string_view(*text) : std::string_view();
}

void Preferences::SetInt(std::string_view key, int value) {
    PerRun<Store>().Set({.Key = std::string(key), .Int = value});
}

void Preferences::SetFloat(std::string_view key, float value) {
    PerRun<Store>().Set({.Key = std::string(key), .Float = value});
}

void Preferences::SetString(std::string_view key, std::string value) {
    PerRun<Store>().Set({.Key = std::string(key), .String = std::move(value)});
}

void Preferences::DeleteKey(std::string_view key) {
    PerRun<Store>().Delete(key);
}

void Preferences::DeleteAll() {
    PerRun<Store>().DeleteAll();
}

void Preferences::Flush() {
    PerRun<Store>().Write();
}

}  // namespace engine
