#pragma once
// Assets are shared, immutable-after-load data loaded from the catalogue (or
// made in code). Scene components hold them by shared_ptr.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

// Pixels known to the back end. The SDL back end uploads them; the null back
// end keeps only the size.
class Texture : public Asset {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    void SetSize(int w, int h) {
        _width = w;
        _height = h;
    }
    // Back-end data (an SDL texture, or nothing); owned by the back end's deleter.
    std::shared_ptr<void> native;
    // RGBA8 pixels kept for tests and for back ends that upload lazily.
    std::vector<uint8_t> pixels;

private:
    int _width = 0;
    int _height = 0;
};

class Sprite : public Asset {
public:
    std::shared_ptr<Texture> texture;
    Rect rect;                  // in texture pixels, origin bottom-left
    Vector2 pivot{0.5f, 0.5f};  // normalised within rect
    float pixelsPerUnit = 100.0f;
    // Nine-slice borders (left, bottom, right, top) in pixels; zero when none.
    float border[4] = {0, 0, 0, 0};

    Vector2 Size() const { return rect.Size(); }
    // World size in units.
    Vector2 Bounds() const { return rect.Size() / pixelsPerUnit; }
};

class Material : public Asset {
public:
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::string shader;

    float GetFloat(const std::string& key, float fallback = 0.0f) const {
        auto it = floats.find(key);
        return it == floats.end() ? fallback : it->second;
    }
    Color GetColor(const std::string& key, Color fallback = Color::White()) const {
        auto it = colors.find(key);
        return it == colors.end() ? fallback : it->second;
    }
    void SetFloat(const std::string& key, float v) { floats[key] = v; }
    void SetColor(const std::string& key, Color c) { colors[key] = c; }
};

class TextAsset : public Asset {
public:
    std::vector<uint8_t> bytes;
    std::string Text() const { return std::string(bytes.begin(), bytes.end()); }
};

class Font : public Asset {
public:
    std::string file;  // resolved path of the TTF/OTF/TTC file
    int faceIndex = 0;
    // Named material presets (outline, shadow...) the text components pick.
    std::vector<std::shared_ptr<Material>> materialPresets;
    std::shared_ptr<Font> fallback;
};

class AudioClip : public Asset {
public:
    std::string file;
    float length = 0.0f;  // seconds
    std::shared_ptr<void> native;
};

}  // namespace Engine
