#pragma once

#include <list>
#include <unordered_map>

#include "platform/display/pixels.hpp"

namespace gelatrix {

// Keeps images up to a budget of bytes, and drops the one that has gone unused the longest. An image that is still
// held elsewhere, as one on the screen is, stays: dropping it would free nothing, and the next use would make
// it a second time while the first is still alive.
template <class Key, class Hash = std::hash<Key>>
class PixelCache {
public:
    explicit PixelCache(std::size_t budget) : budget(budget) {}

    SharedPixels find(const Key& key) {
        const auto found = index.find(key);
        if (found == index.end()) return nullptr;
        recent.splice(recent.begin(), recent, found->second);
        return found->second->second;
    }

    SharedPixels keep(const Key& key, SharedPixels pixels) {
        used += cost(*pixels);
        for (auto entry = recent.end(); used > budget && entry != recent.begin();) {
            if ((--entry)->second.use_count() > 1) continue;
            used -= cost(*entry->second);
            index.erase(entry->first);
            entry = recent.erase(entry);
        }
        recent.emplace_front(key, pixels);
        index[key] = recent.begin();
        return pixels;
    }

private:
    using Entries = std::list<std::pair<Key, SharedPixels>>;

    static std::size_t cost(const Pixels& pixels) {
        constexpr std::size_t BOOKKEEPING = 1024;
        return pixels.data().size_bytes() + BOOKKEEPING;
    }

    std::size_t budget;
    std::size_t used = 0;
    Entries recent;
    std::unordered_map<Key, typename Entries::iterator, Hash> index;
};

}  // namespace gelatrix
