#pragma once
// The grey of a colour, as locked cards and unaffordable buttons are drawn:
// its luminance (601 weights) in every channel, the alpha kept. Both back
// ends make their grey copies of textures with it.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace Engine::Grey {

inline uint8_t Luminance(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint8_t>((77 * r + 150 * g + 29 * b + 128) >> 8);
}

inline Color Of(Color c) {
    float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {y, y, y, c.a};
}

// RGBA8 pixels turned grey in place.
inline void Pixels(std::vector<uint8_t>& rgba) {
    for (size_t at = 0; at + 3 < rgba.size(); at += 4) {
        uint8_t y = Luminance(rgba[at], rgba[at + 1], rgba[at + 2]);
        rgba[at] = rgba[at + 1] = rgba[at + 2] = y;
    }
}

// Grey copies keyed by the back-end handle of their texture, dropped once
// that handle is gone (textures may be freed between frames).
template <class Copy>
class Cache {
public:
    template <class Make>
    Copy* Find(const std::shared_ptr<void>& original, Make&& make) {
        auto found = _entries.find(original.get());
        if (found != _entries.end() && found->second.original.lock() == original)
            return found->second.copy.get();
        DropExpired();
        Entry& entry = _entries[original.get()];
        entry.original = original;
        entry.copy = make();
        return entry.copy.get();
    }
    void Clear() { _entries.clear(); }

private:
    void DropExpired() {
        for (auto it = _entries.begin(); it != _entries.end();) {
            it = it->second.original.expired() ? _entries.erase(it) : std::next(it);
        }
    }
    struct Entry {
        std::weak_ptr<void> original;
        std::shared_ptr<Copy> copy;
    };
    std::map<const void*, Entry> _entries;
};

}  // namespace Engine::Grey
