#pragma once
// Which colliders touch, found afresh at every physics step. A game field
// holds a few hundred colliders whose sensing areas overlap nearly all the
// others, so the pairs are found by one sort and sweep over the bounds,
// with each pair's filter (layers first) tested before its shapes, and the
// exact shape test only where the bounds cannot answer alone (a circle or
// a turned box). The pairs touching are kept as a bit matrix over slots;
// the step's changes come out of comparing the old matrix with the new.
//
// Nothing here depends on where objects sit in memory: the pairs found do
// not depend on the sweep's order, and the changes come out by slot.
//
// Most colliders stand still from one step to the next (those fighting),
// and a pair of two that did not change at all touches as it did: only the
// pairs with a collider that moved, turned, resized or was refiltered are
// tested again.
#include <cstdint>
#include <vector>

#include "engine/physics/ColliderGeometry.h"

namespace Engine {

class ContactPairs {
public:
    // What the sweep needs of one placed collider.
    struct Shape {
        const ColliderGeometry* geometry = nullptr;
        uint32_t slot = 0;
        uint32_t layerBit = 0;   // 1 << layer; 0 for a layer outside 0..31
        uint32_t layerMask = 0;  // the layers it makes contacts with
        uint64_t bodyId = 0;     // the attached body, 0 for none
        bool trigger = false;
        bool moving = false;
    };
    struct Change {
        uint32_t a = 0;  // slots, a < b
        uint32_t b = 0;
        bool began = false;
    };

    // A slot for a collider joining the world, touching nothing.
    uint32_t Acquire();
    // Frees a slot whose contacts have been ended.
    void Release(uint32_t slot);

    // Finds the pairs of `shapes` that touch now and writes what began and
    // ended since the last update, by slot. Allocates nothing once warm.
    void Update(const std::vector<Shape>& shapes, std::vector<Change>& changes);
    // Ends every contact of the slot now, writing each as a change.
    void EndAll(uint32_t slot, std::vector<Change>& changes);

    bool Touching(uint32_t a, uint32_t b) const;

private:
    // What a slot's pairs were last found from.
    struct Seen {
        ColliderGeometry geometry;
        uint32_t layerBit = 0;
        uint32_t layerMask = 0;
        uint64_t bodyId = 0;
        bool trigger = false;
        bool moving = false;
        bool valid = false;  // false: test all its pairs again
    };
    struct Item {
        float lo = 0.0f;  // bounds along the sweep's axis
        float hi = 0.0f;
        float crossLo = 0.0f;  // and across it
        float crossHi = 0.0f;
        uint32_t index = 0;  // into the shapes
        uint32_t slot = 0;
        uint32_t layerBit = 0;
        uint32_t layerMask = 0;
        uint8_t flags = 0;
        uint64_t bodyId = 0;
    };

    void Grow(uint32_t slots);
    // Notes the shape as seen now; true when anything its pairs depend on
    // differs from the last time.
    bool Changed(const Shape& shape);
    // Takes the slot's pairs out of the matrix being built.
    void Forget(uint32_t slot);
    uint64_t* Row(std::vector<uint64_t>& bits, uint32_t slot) {
        return bits.data() + static_cast<size_t>(slot) * _words;
    }
    const uint64_t* Row(const std::vector<uint64_t>& bits, uint32_t slot) const {
        return bits.data() + static_cast<size_t>(slot) * _words;
    }

    uint32_t _capacity = 0;  // slots, a multiple of 64
    uint32_t _words = 0;     // per row
    uint32_t _used = 0;      // slots ever handed out
    std::vector<uint32_t> _free;
    std::vector<uint64_t> _touching;  // the symmetric matrix in force
    std::vector<uint64_t> _next;      // the one an update builds
    std::vector<Item> _items;
    std::vector<Seen> _seen;  // by slot
};

}  // namespace Engine
