#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace pyrix {

// A small map that remembers the most recently added entries, dropping the
// one added first once it holds more than its size. Reads leave the order
// alone, so eviction is first in, first out. Meant for a handful of entries:
// lookups scan the list.
template <typename Key, typename Value>
class MemoryCache {
public:
    explicit MemoryCache(int cacheSize = 10) : cacheSize_(cacheSize) {}

    std::optional<Value> getValue(const Key& key) const
    {
        const auto it = find(entries_, key);
        if (it == entries_.end()) {
            return std::nullopt;
        }
        return it->second;
    }
    bool containsKey(const Key& key) const { return find(entries_, key) != entries_.end(); }

    // A key already present keeps its place; a new one may push out the oldest.
    void setValue(const Key& key, Value value)
    {
        const auto it = find(entries_, key);
        if (it != entries_.end()) {
            it->second = std::move(value);
            return;
        }
        entries_.emplace_back(key, std::move(value));
        while (static_cast<int>(entries_.size()) > cacheSize_) {
            entries_.erase(entries_.begin());
        }
    }

    int size() const { return static_cast<int>(entries_.size()); }
    int cacheSize() const { return cacheSize_; }

private:
    template <typename Entries>
    static auto find(Entries& entries, const Key& key)
    {
        return std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
    }

    int cacheSize_;
    std::vector<std::pair<Key, Value>> entries_;
};

} // namespace pyrix
