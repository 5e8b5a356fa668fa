/*
 * Pairs a list, which holds the data in order, with a hash index from each key to its place in
 * that list. Look-ups go through the index and then read the list, while iteration, `Keys` and
 * `Values` read the list alone. Whatever changes the list must leave the index matching it: `Add`
 * extends both, and `IndexPairs` rebuilds the index after a bulk change.
 */
#pragma once

#include <initializer_list>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace plonx {

/// A table for authored data that keeps its pairs in the order in which they were added.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    struct SerializableKeyValuePair {
        TKey Key;
        TValue Value;
    };

    SerializableDictionary() = default;
    /// Of a key that is authored twice the later value is found, and both pairs are listed.
    SerializableDictionary(std::initializer_list<SerializableKeyValuePair> pairs) : _list(pairs) { IndexPairs(); }

    /// Throws `std::out_of_range` for a missing key.
    const TValue& operator[](const TKey& key) const { return _list[_keyPositions.at(key)].Value; }

    /// A key that is present keeps its place.
    void Set(const TKey& key, TValue value) {
        if (ContainsKey(key)) {
            _list[_keyPositions[key]].Value = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    void Add(const TKey& key, TValue value) {
        // The size before the push is the place the new pair will take. For a key already present
        // `try_emplace` inserts nothing, so the throw leaves both containers as they were.
        if (!_keyPositions.try_emplace(key, _list.size()).second) {
            throw std::invalid_argument("An element with the same key already exists in the dictionary.");
        }
        _list.push_back({key, std::move(value)});
    }

    bool ContainsKey(const TKey& key) const { return _keyPositions.contains(key); }

    /// Null for a missing key.
    const TValue* TryGetValue(const TKey& key) const { return ContainsKey(key) ? &(*this)[key] : nullptr; }

    bool Remove(const TKey& key) {
        if (!ContainsKey(key)) {
            return false;
        }
        // The lambda keeps its own copy of the key, since the caller's reference may point into
        // the list itself. A key authored twice loses both pairs.
        std::erase_if(_list, [key](const SerializableKeyValuePair& pair) { return pair.Key == key; });
        // Later pairs have moved down: when the second of three goes, the third moves from place 2
        // to 1.
        IndexPairs();
        return true;
    }

    void Clear() { *this = {}; }
    int Count() const { return static_cast<int>(_list.size()); }
    std::vector<TKey> Keys() const { return Column(&SerializableKeyValuePair::Key); }
    std::vector<TValue> Values() const { return Column(&SerializableKeyValuePair::Value); }

    void CopyTo(std::span<SerializableKeyValuePair> array, std::size_t arrayIndex) const {
        // The first test keeps the unsigned subtraction from wrapping. An array of 5 takes 2 pairs
        // at index 3, but not 3.
        if (arrayIndex > array.size() || array.size() - arrayIndex < _list.size()) {
            throw std::invalid_argument("arrayIndex");
        }
        std::copy(begin(), end(), array.subspan(arrayIndex).begin());
    }

    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

private:
    void IndexPairs() {
        _keyPositions.clear();
        for (std::size_t position = 0; position < _list.size(); ++position) {
            _keyPositions[_list[position].Key] = position;
        }
    }

    template <class T>
    std::vector<T> Column(T SerializableKeyValuePair::* member) const {
        std::vector<T> column;
        for (const SerializableKeyValuePair& pair : _list) {
            column.push_back(pair.*member);
        }
        return column;
    }

    // Adding or removing pairs can invalidate pointers got from `TryGetValue`.
    std::vector<SerializableKeyValuePair> _list;
    std::unordered_map<TKey, std::size_t> _keyPositions;
};

}  // namespace plonx
