#include "engine/physics/ContactPairs.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine {
namespace {

constexpr uint8_t TRIGGER = 1;
constexpr uint8_t MOVING = 2;
// An upright box (turned by a multiple of a right angle): its bounds are
// its shape, so two of them touch exactly when their bounds do.
constexpr uint8_t UPRIGHT = 4;
// Its pairs are tested again this step.
constexpr uint8_t CHANGED = 8;

bool Upright(const ColliderGeometry& g) {
    constexpr float SKEW = 1.0e-6f;  // sin(pi) in floats is not quite 0
    return g.kind == ColliderShapeKind::Box &&
           (std::fabs(g.axis.x) < SKEW || std::fabs(g.axis.y) < SKEW);
}

// Bit for bit, so that an unchanged shape gives the very same tests.
bool Same(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

bool Same(Vector2 a, Vector2 b) {
    return Same(a.x, b.x) && Same(a.y, b.y);
}

bool SameGeometry(const ColliderGeometry& a, const ColliderGeometry& b) {
    return a.kind == b.kind && Same(a.center, b.center) && Same(a.angle, b.angle) &&
           Same(a.axis, b.axis) && Same(a.halfExtents, b.halfExtents) && Same(a.radius, b.radius) &&
           a.problem == b.problem;
}

// Whether, among the layers present, each collides with another exactly
// when the other collides with it.
bool MasksSymmetric(const std::vector<ContactPairs::Shape>& shapes) {
    uint32_t masks[32] = {};
    uint32_t present = 0;
    for (const ContactPairs::Shape& s : shapes) {
        if (s.layerBit == 0)
            continue;  // collides with nothing either way
        int layer = std::countr_zero(s.layerBit);
        if ((present & s.layerBit) != 0 && masks[layer] != s.layerMask)
            return false;
        present |= s.layerBit;
        masks[layer] = s.layerMask;
    }
    for (uint32_t a = present; a != 0; a &= a - 1) {
        int la = std::countr_zero(a);
        for (uint32_t b = present; b != 0; b &= b - 1) {
            int lb = std::countr_zero(b);
            if ((masks[la] >> lb & 1u) != (masks[lb] >> la & 1u))
                return false;
        }
    }
    return true;
}

}  // namespace

uint32_t ContactPairs::Acquire() {
    uint32_t slot = 0;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        if (_used == _capacity)
            Grow(std::max<uint32_t>(64, _capacity * 2));
        slot = _used++;
    }
    _seen[slot].valid = false;
    return slot;
}

void ContactPairs::Release(uint32_t slot) {
    _seen[slot].valid = false;
    _free.push_back(slot);
}

void ContactPairs::Forget(uint32_t slot) {
    uint64_t* row = Row(_next, slot);
    for (uint32_t w = 0; w < _words; ++w) {
        for (uint64_t bits = row[w]; bits != 0; bits &= bits - 1) {
            uint32_t other = w * 64 + static_cast<uint32_t>(std::countr_zero(bits));
            Row(_next, other)[slot / 64] &= ~(uint64_t{1} << (slot % 64));
        }
        row[w] = 0;
    }
}

bool ContactPairs::Changed(const Shape& shape) {
    Seen& seen = _seen[shape.slot];
    bool same = seen.valid && SameGeometry(seen.geometry, *shape.geometry) &&
                seen.layerBit == shape.layerBit && seen.layerMask == shape.layerMask &&
                seen.bodyId == shape.bodyId && seen.trigger == shape.trigger &&
                seen.moving == shape.moving;
    if (same)
        return false;
    seen.geometry = *shape.geometry;
    seen.layerBit = shape.layerBit;
    seen.layerMask = shape.layerMask;
    seen.bodyId = shape.bodyId;
    seen.trigger = shape.trigger;
    seen.moving = shape.moving;
    seen.valid = true;
    return true;
}

void ContactPairs::Grow(uint32_t slots) {
    uint32_t words = slots / 64;
    std::vector<uint64_t> grown(static_cast<size_t>(slots) * words, 0);
    for (uint32_t row = 0; row < _used; ++row)
        std::copy_n(Row(_touching, row), _words, grown.data() + static_cast<size_t>(row) * words);
    _touching = std::move(grown);
    _next.assign(_touching.size(), 0);
    _seen.resize(slots);
    _capacity = slots;
    _words = words;
}

bool ContactPairs::Touching(uint32_t a, uint32_t b) const {
    if (a >= _used || b >= _used)
        return false;
    return (Row(_touching, a)[b / 64] >> (b % 64) & 1u) != 0;
}

void ContactPairs::EndAll(uint32_t slot, std::vector<Change>& changes) {
    _seen[slot].valid = false;
    uint64_t* row = Row(_touching, slot);
    for (uint32_t w = 0; w < _words; ++w) {
        for (uint64_t bits = row[w]; bits != 0; bits &= bits - 1) {
            uint32_t other = w * 64 + static_cast<uint32_t>(std::countr_zero(bits));
            Row(_touching, other)[slot / 64] &= ~(uint64_t{1} << (slot % 64));
            changes.push_back({std::min(slot, other), std::max(slot, other), false});
        }
        row[w] = 0;
    }
}

void ContactPairs::Update(const std::vector<Shape>& shapes, std::vector<Change>& changes) {
    // Sweep along the axis the shapes spread over most for their size, so
    // that fewer pairs meet on it.
    float sum[2] = {0, 0};
    float sumSq[2] = {0, 0};
    float extent[2] = {0, 0};
    for (const Shape& s : shapes) {
        Vector2 c = s.geometry->center;
        Vector2 half = s.geometry->HalfBounds();
        sum[0] += c.x;
        sum[1] += c.y;
        sumSq[0] += c.x * c.x;
        sumSq[1] += c.y * c.y;
        extent[0] += half.x;
        extent[1] += half.y;
    }
    int axis = 0;
    if (!shapes.empty()) {
        float n = static_cast<float>(shapes.size());
        float spread[2];
        for (int k = 0; k < 2; ++k)
            spread[k] = std::max(0.0f, sumSq[k] / n - (sum[k] / n) * (sum[k] / n));
        // The larger spread for the size (variance over squared extent),
        // compared without dividing.
        axis = spread[1] * extent[0] * extent[0] > spread[0] * extent[1] * extent[1] ? 1 : 0;
    }

    // The sweep tests a pair's layers one way only, from the one first on
    // the axis; a pair kept from the last step holds only where the way
    // does not matter.
    bool keep = MasksSymmetric(shapes);
    _items.clear();
    for (uint32_t i = 0; i < shapes.size(); ++i) {
        const Shape& s = shapes[i];
        Vector2 c = s.geometry->center;
        Vector2 half = s.geometry->HalfBounds();
        Vector2 lo = c - half;
        Vector2 hi = c + half;
        Item item;
        item.lo = axis == 0 ? lo.x : lo.y;
        item.hi = axis == 0 ? hi.x : hi.y;
        item.crossLo = axis == 0 ? lo.y : lo.x;
        item.crossHi = axis == 0 ? hi.y : hi.x;
        item.index = i;
        item.slot = s.slot;
        item.layerBit = s.layerBit;
        item.layerMask = s.layerMask;
        item.flags = static_cast<uint8_t>((s.trigger ? TRIGGER : 0) | (s.moving ? MOVING : 0) |
                                          (Upright(*s.geometry) ? UPRIGHT : 0) |
                                          (Changed(s) || !keep ? CHANGED : 0));
        item.bodyId = s.bodyId;
        _items.push_back(item);
    }
    std::sort(_items.begin(), _items.end(),
              [](const Item& x, const Item& y) { return x.lo < y.lo; });

    size_t changed = 0;
    for (const Item& item : _items)
        changed += (item.flags & CHANGED) != 0 ? 1 : 0;
    if (changed * 2 > _items.size()) {
        // Most moved: testing every pair afresh costs less than sorting out
        // which to keep.
        for (Item& item : _items)
            item.flags |= CHANGED;
        std::fill_n(_next.begin(), static_cast<size_t>(_used) * _words, 0);
    } else {
        // The pairs in force, less those of the changed colliders, which
        // the sweep finds again.
        std::copy_n(_touching.begin(), static_cast<size_t>(_used) * _words, _next.begin());
        for (const Item& item : _items) {
            if ((item.flags & CHANGED) != 0)
                Forget(item.slot);
        }
    }
    const size_t n = _items.size();
    for (size_t i = 0; i < n; ++i) {
        const Item& a = _items[i];
        uint32_t slotA = a.slot;
        uint64_t* rowA = Row(_next, slotA);
        for (size_t j = i + 1; j < n && _items[j].lo <= a.hi; ++j) {
            const Item& b = _items[j];
            if (((a.flags | b.flags) & CHANGED) == 0)
                continue;
            if ((a.layerMask & b.layerBit) == 0)
                continue;
            uint8_t either = a.flags | b.flags;
            if ((either & TRIGGER) == 0 || (either & MOVING) == 0)
                continue;
            if (a.bodyId != 0 && a.bodyId == b.bodyId)
                continue;
            if (b.crossLo > a.crossHi || a.crossLo > b.crossHi)
                continue;
            if ((a.flags & b.flags & UPRIGHT) == 0 &&
                !shapes[a.index].geometry->Overlaps(*shapes[b.index].geometry))
                continue;
            uint32_t slotB = b.slot;
            rowA[slotB / 64] |= uint64_t{1} << (slotB % 64);
            Row(_next, slotB)[slotA / 64] |= uint64_t{1} << (slotA % 64);
        }
    }

    for (uint32_t row = 0; row < _used; ++row) {
        const uint64_t* was = Row(_touching, row);
        const uint64_t* now = Row(_next, row);
        // Each pair once, from its lower slot's row.
        for (uint32_t w = row / 64; w < _words; ++w) {
            uint64_t differ = was[w] ^ now[w];
            if (w == row / 64)
                differ &= row % 64 == 63 ? 0 : ~uint64_t{0} << (row % 64 + 1);
            for (; differ != 0; differ &= differ - 1) {
                uint32_t bit = static_cast<uint32_t>(std::countr_zero(differ));
                uint32_t other = w * 64 + bit;
                changes.push_back({row, other, (now[w] >> bit & 1u) != 0});
            }
        }
    }
    _touching.swap(_next);
}

}  // namespace Engine
