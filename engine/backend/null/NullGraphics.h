#pragma once
// Drawing that goes nowhere. Text metrics are estimates from character
// classes (an ideograph one em wide, anything else 0.55 em), so headless
// layout is stable across machines and needs no font files.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/backend/Graphics.h"
#include "engine/backend/Greyscale.h"

namespace Engine {

class NullTextRasterizer : public TextRasterizer {
public:
    FontMetrics Metrics(const FontFace& face) override;
    float Measure(const FontFace& face, std::string_view utf8) override;
    bool HasGlyph(const FontFace&, char32_t) override { return true; }
    const Texture* Render(const FontFace& face, std::string_view utf8) override;

private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> _cache;
};

class NullGraphics : public Graphics {
public:
    explicit NullGraphics(Vector2 size) : _size(size) {}
    void Clear(Color) override {}
    void FillRect(const Rect&, Color) override {}
    Vector2 Size() const override { return _size; }
    void DrawTriangles(const Texture*, const Vertex*, int, const int*, int, BlendMode) override {}
    void SetClipRect(const Rect*) override {}
    std::shared_ptr<Texture> CreateTexture(int width, int height, std::vector<uint8_t> rgba,
                                           const std::string& name) override;
    TextRasterizer& Text() override { return _text; }
    const Texture* Greyscale(const Texture& texture) override;
    bool ReadPixels(std::vector<uint8_t>&, int&, int&, std::string& error) override {
        error = "the headless back end draws nothing to read";
        return false;
    }
    bool Draws() const override { return false; }

private:
    Vector2 _size;
    NullTextRasterizer _text;
    Grey::Cache<Texture> _greys;
};

// What stands for a texture's back-end side headless: it lets grey copies
// know when their texture is gone.
std::shared_ptr<void> NullTextureHandle();

}  // namespace Engine
