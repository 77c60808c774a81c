/*
 * Turns JSON values into vectors, colours, rectangles and rotations through from_json, the hook
 * the JSON library calls for get<T>. Vector and colour readers preset their components and let one
 * shared helper overwrite those the content gives. A value of the wrong shape ends in a
 * std::runtime_error that quotes it.
 */
#include "engine/assets/JsonValues.h"

#include <stdexcept>
#include <string>

namespace Engine {
namespace {

[[noreturn]] void Bad(const Json& j, const char* what) {
    throw std::runtime_error("'" + j.dump() + "' is not " + what);
}

// Given a single component, so the error quotes that element and not the whole array around it.
float Number(const Json& j, const char* what) {
    if (!j.is_number())
        Bad(j, what);
    return j.get<float>();
}

// Reads 2 to `most` numbers from an array or from the named object members.
int ReadComponents(const Json& j, float* out, int least, int most, const char* const* names,
                   const char* what) {
    if (j.is_array()) {
        int n = static_cast<int>(j.size());
        if (n < least || n > most)
            Bad(j, what);
        for (int i = 0; i < n; ++i)
            out[i] = Number(j[static_cast<size_t>(i)], what);
        return n;
    }
    if (!j.is_object())
        Bad(j, what);
    // The lower bound binds arrays only: an object needs just one known member, and absent ones
    // keep what the caller preset, so {"y": 2} reads as the 2D vector (0, 2).
    int found = 0;
    for (int i = 0; i < most; ++i) {
        auto it = j.find(names[i]);
        if (it != j.end()) {
            out[i] = Number(*it, what);
            ++found;
        }
    }
    if (found == 0)
        Bad(j, what);
    return found;
}

const char* const AXES[] = {"x", "y", "z", "w"};
const char* const CHANNELS[] = {"r", "g", "b", "a"};

}  // namespace

void from_json(const Json& j, Vector2& v) {
    float c[2] = {0, 0};
    ReadComponents(j, c, 2, 2, AXES, "a 2D vector");
    v = Vector2(c[0], c[1]);
}

void from_json(const Json& j, Vector3& v) {
    float c[3] = {0, 0, 0};
    ReadComponents(j, c, 2, 3, AXES, "a vector");
    v = Vector3(c[0], c[1], c[2]);
}

void from_json(const Json& j, Color& color) {
    if (j.is_string()) {
        std::string text = j.get<std::string>();
        if (!Color::TryParseHtml(text.c_str(), color))
            Bad(j, "a colour");
        return;
    }
    // Presets of 1 make an omitted alpha opaque: [1, 0, 0] becomes (1, 0, 0, 1).
    float c[4] = {1, 1, 1, 1};
    ReadComponents(j, c, 3, 4, CHANNELS, "a colour");
    color = Color(c[0], c[1], c[2], c[3]);
}

void from_json(const Json& j, Rect& r) {
    if (!j.is_array() || j.size() != 4)
        Bad(j, "a rectangle [x, y, width, height]");
    r = Rect(Number(j[0], "a rectangle"), Number(j[1], "a rectangle"), Number(j[2], "a rectangle"),
             Number(j[3], "a rectangle"));
}

void from_json(const Json& j, Quaternion& q) {
    if (j.is_number()) {
        q = Quaternion::Euler(0, 0, j.get<float>());
        return;
    }
    // Shares the Vector3 reader, so [30, 45] is accepted and leaves z at 0 degrees.
    Vector3 euler;
    from_json(j, euler);
    q = Quaternion::Euler(euler);
}

}  // namespace Engine
