#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace solvarin {

/// A small dictionary that keeps its entries in the order they were added, with the interface of `std::map`.
/// Look-ups are linear. Adding or erasing invalidates iterators and references.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            (*this)[key] = value;
        }
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    iterator find(const Key& key) { return begin() + IndexOf(key); }
    const_iterator find(const Key& key) const { return begin() + IndexOf(key); }
    bool contains(const Key& key) const { return find(key) != end(); }

    /// The value of `key`, or null.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const auto entry = find(key);
        return entry == end() ? nullptr : &entry->second;
    }

    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) {
            return *value;
        }
        throw std::out_of_range("OrderedMap has no such key");
    }

    /// The value of `key`, added at the end with its default if it is new.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) {
            return *value;
        }
        return _entries.emplace_back(key, Value{}).second;
    }

    iterator erase(const_iterator entry) { return _entries.erase(entry); }
    std::size_t erase(const Key& key) {
        const auto entry = find(key);
        if (entry == end()) {
            return 0;
        }
        _entries.erase(entry);
        return 1;
    }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::ptrdiff_t IndexOf(const Key& key) const {
        std::ptrdiff_t index = 0;
        for (const value_type& entry : _entries) {
            if (entry.first == key) {
                break;
            }
            ++index;
        }
        return index;
    }

    std::vector<value_type> _entries;
};

} // namespace solvarin
