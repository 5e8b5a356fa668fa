/*
 * Stores flags, arrays, records and tables as single entries of the preference store. Arrays
 * become delimited text and records become JSON. A table is split into two parallel lists in a
 * `DictionaryWrap`, which is then stored as a record. Reading a key that is not there gives the
 * default, an empty container or no value.
 */
#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/preferences.h"
#include "engine/storage/record_json.h"
#include "game/common/prelude.h"
#include "game/common/utilities/split.h"

namespace plonx {

/// Flags, arrays, records and tables on top of the preference store.
class PlayerPrefsExtensions {
public:
    // Part of the stored form: with another character here, arrays saved earlier would no longer
    // split into their elements.
    static constexpr char DELIMITER = '|';

    /// The stored form of a table.
    template <class TKey, class TValue>
    struct DictionaryWrap {
        // The key at one position belongs to the value at the same position.
        std::vector<TKey> keys;
        std::vector<TValue> values;

        void Members(Archive& saved) {
            // The names go into the stored text, so a renamed one would no longer match tables
            // that are already saved.
            saved("keys", keys);
            saved("values", values);
        }
    };

    static bool HasKey(std::string_view key) { return Preferences::HasKey(key); }
    static void SetString(std::string_view key, std::string value) { Preferences::SetString(key, std::move(value)); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Preferences::GetString(key, defaultValue);
    }
    static void SetFloat(std::string_view key, float value) { Preferences::SetFloat(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0) {
        return Preferences::GetFloat(key, defaultValue);
    }
    static void SetBool(std::string_view key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }
    /// Only a stored 1 is true.
    static bool GetBool(std::string_view key, bool defaultValue = false) {
        // The check for the key tells a stored 0, which is false, from a missing entry, which
        // gives the default.
        return HasKey(key) ? Preferences::GetInt(key) == 1 : defaultValue;
    }

    /// An element that holds the delimiter comes back as two.
    template <class T>
    static void SetArray(std::string_view key, const std::vector<T>& array) {
        // The elements 3, 5 and 8 are stored as "3|5|8".
        SetString(key, fmt::format("{}", fmt::join(array, std::string(1, DELIMITER))));
    }

    /// A piece that is not a `T` gives zero.
    template <class T>
    static std::vector<T> GetArray(std::string_view key) {
        std::vector<T> array;
        // A missing key skips the split, so the result is an empty array.
        for (const std::string& piece : HasKey(key) ? Split(GetString(key), DELIMITER) : std::vector<std::string>()) {
            array.push_back(Parse<T>(piece));
        }
        return array;
    }

    // Taken by value, so that callers can move a record in, as `SetDictionary` does.
    template <class T>
    static void SetObject(std::string_view key, T object) {
        SetString(key, ToJson(object, PlainJson));
    }

    /// Throws when the stored text is not such a record.
    template <class T>
    static std::optional<T> GetObject(std::string_view key) {
        return HasKey(key) ? std::optional(FromJson<T>(GetString(key), PlainJson)) : std::nullopt;
    }

    template <class TKey, class TValue>
    static void SetArrayPair(std::string_view key, std::vector<TKey> keys, std::vector<TValue> values) {
        SetObject(key, DictionaryWrap<TKey, TValue>{std::move(keys), std::move(values)});
    }

    template <class TKey, class TValue>
    static bool TryGetArrayPair(std::string_view key, std::vector<TKey>& keys, std::vector<TValue>& values) {
        // Both output lists are overwritten even when nothing is stored, so values that the caller
        // put there do not survive as defaults. False means only that the key is missing; a text
        // that cannot be read throws from `GetObject`.
        const auto wrap = GetObject<DictionaryWrap<TKey, TValue>>(key);
        keys = wrap ? wrap->keys : std::vector<TKey>();
        values = wrap ? wrap->values : std::vector<TValue>();
        return wrap.has_value();
    }

    template <class TKey, class TValue>
    static void SetDictionary(std::string_view key, const std::map<TKey, TValue>& dictionary) {
        DictionaryWrap<TKey, TValue> wrap;
        // The map is walked in key order, so equal tables give lists in the same order.
        for (const auto& [entryKey, value] : dictionary) {
            wrap.keys.push_back(entryKey);
            wrap.values.push_back(value);
        }
        SetObject(key, std::move(wrap));
    }

    /// Throws when a key is stored twice.
    template <class TKey, class TValue>
    static std::map<TKey, TValue> GetDictionary(std::string_view key) {
        DictionaryWrap<TKey, TValue> wrap;
        // The result can be ignored, because a missing key leaves both lists empty and the table
        // comes out empty too.
        TryGetArrayPair(key, wrap.keys, wrap.values);
        std::map<TKey, TValue> dictionary;
        // The shorter list sets the count: three keys with two values give two entries.
        for (std::size_t i = 0; i < std::min(wrap.keys.size(), wrap.values.size()); ++i) {
            // `emplace` keeps the entry that is already there and reports false, which is how a
            // repeated key is noticed.
            if (!dictionary.emplace(wrap.keys[i], wrap.values[i]).second) {
                throw std::invalid_argument(fmt::format("The table in the preference '{}' holds a key twice", key));
            }
        }
        return dictionary;
    }

private:
    // An element type other than string, `int` or `float` needs a branch of its own here; without
    // one, each piece reads as `T{}`.
    template <class T>
    static T Parse(const std::string& piece) {
        T value{};
        if constexpr (std::is_same_v<T, std::string>) {
            value = piece;
        } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
            const char* end = piece.data() + piece.size();
            // The number must fill the whole piece: "12" gives 12, but "12a" stops before the end
            // and gives 0. A number out of range leaves `value` at its initial 0.
            value = std::from_chars(piece.data(), end, value).ptr == end ? value : 0;
        }
        return value;
    }
};

}  // namespace plonx
