/*
 * Keeps a two-way table between record classes and the names they are saved under. Registration
 * enters a class under its current name and, if given, a retired one; a lookup by name accepts
 * both, while a lookup by type gives the current name alone.
 */
#include "engine/storage/record_types.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/storage/record.h"

namespace engine {
namespace {

/// Filled before `main` starts and only read afterwards, so it needs no resetting between runs.
struct TypeTable {
    // The transparent comparison lets a string_view be looked up without making a string, and the
    // order of the map makes RecordClassNames alphabetical.
    std::map<std::string, RecordClass, std::less<>> Classes;
    std::unordered_map<std::type_index, std::string> Names;
};

// Built on first use, so a registration that runs before `main` finds the table ready whatever
// order the source files are initialised in.
TypeTable& Table() {
    static TypeTable table;
    return table;
}

void AddName(std::string_view name, const RecordClass& recordClass) {
    // An entry that exists is left as it is, so entering the same class again passes and a
    // different class under that name aborts.
    const auto entry = Table().Classes.emplace(name, recordClass).first;
    if (entry->second.Type != recordClass.Type) {
        // The log does not exist yet, and carrying on would read saves into the wrong class.
        std::fprintf(stderr, "Two record classes are saved as %s\n", entry->first.c_str());
        std::abort();
    }
}

}  // namespace

void RegisterRecordType(const RecordClass& recordClass, std::string_view name, std::string_view retiredName) noexcept {
    Table().Names.emplace(recordClass.Type, name);
    AddName(name, recordClass);
    if (!retiredName.empty()) {
        AddName(retiredName, recordClass);
    }
}

const RecordClass* FindRecordClass(std::string_view name) {
    const auto found = Table().Classes.find(name);
    return found == Table().Classes.end() ? nullptr : &found->second;
}

std::string_view RecordClassName(const std::type_info& type) {
    const auto found = Table().Names.find(type);
    return found == Table().Names.end() ? std::string_view() : found->second;
}

std::vector<std::string_view> RecordClassNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, recordClass] : Table().Classes) {
        // A retired name leads to a class whose current name differs, so it is skipped.
        if (name == RecordClassName(recordClass.Type)) {
            names.emplace_back(name);
        }
    }
    return names;
}

}  // namespace engine
