/*
 * Keeps named float and colour overrides in two separate maps, so one name can hold a float and a
 * colour at once. Setting a name again replaces its value, and Renderer::CurrentShade passes the
 * block on only when IsEmpty is false.
 */
#pragma once
// Per-renderer overrides of material properties: a renderer draws with its
// material's values, replaced by those its block sets.
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    void SetColor(const std::string& name, Color value) { _colors[name] = value; }
    // Looks up with find, so asking for an unset name adds no entry. A stored 0 is returned as 0,
    // not as the fallback.
    float GetFloat(const std::string& name, float fallback = 0.0f) const {
        auto it = _floats.find(name);
        return it == _floats.end() ? fallback : it->second;
    }
    Color GetColor(const std::string& name, Color fallback = Color::White()) const {
        auto it = _colors.find(name);
        return it == _colors.end() ? fallback : it->second;
    }
    bool HasFloat(const std::string& name) const { return _floats.count(name) > 0; }
    bool HasColor(const std::string& name) const { return _colors.count(name) > 0; }
    bool IsEmpty() const { return _floats.empty() && _colors.empty(); }
    void Clear() {
        _floats.clear();
        _colors.clear();
    }

private:
    std::map<std::string, float> _floats;
    std::map<std::string, Color> _colors;
};

}  // namespace Engine
