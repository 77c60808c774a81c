#pragma once
// Drawing through SDL's renderer into the game-view texture.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/backend/Graphics.h"
#include "engine/backend/Greyscale.h"
#include "engine/backend/sdl/SdlText.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Color;

namespace Engine {

// Wraps an SDL texture for Texture::native. The texture is destroyed with
// the last handle, unless its renderer has gone first (SDL freed it then):
// assets may outlive a runtime, as they do between tests.
std::shared_ptr<void> AdoptSdlTexture(SDL_Texture* texture);
// Notes on the texture that all its RGBA8 pixels are opaque (when they are),
// so that drawing it needs no blending.
void MarkIfOpaque(SDL_Texture* texture, const uint8_t* rgba, int width, int height, int pitch);

class SdlGraphics : public Graphics {
public:
    SdlGraphics(SDL_Renderer* renderer, SDL_Texture* view, Vector2 size);
    ~SdlGraphics() override;
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;

    void Clear(Color color) override;
    void FillRect(const Rect& rect, Color color) override;
    Vector2 Size() const override { return _size; }
    void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount, BlendMode blend) override;
    void SetClipRect(const Rect* rect) override;
    std::shared_ptr<Texture> CreateTexture(int width, int height, std::vector<uint8_t> rgba,
                                           const std::string& name) override;
    TextRasterizer& Text() override { return *_text; }
    const Texture* Greyscale(const Texture& texture) override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height,
                    std::string& error) override;
    bool Draws() const override { return true; }

    // Once per frame, after the frame is drawn.
    void EndFrame();
    // Whether every pixel of the view is opaque: the last clear was, and
    // drawing over an opaque pixel keeps it so.
    bool ViewOpaque() const { return _viewOpaque; }
    SDL_Renderer* Renderer() const { return _renderer; }

private:
    void SetColor(Color color);
    // A white copy of a texture with its alpha, made once per texture.
    SDL_Texture* Silhouette(SDL_Texture* texture);
    // A texture's pixels as RGBA8, top row first, read back through a target.
    bool ReadTexture(SDL_Texture* texture, int width, int height, std::vector<uint8_t>& rgba);
    // Copies `texture` unblended, colour and alpha as they are, onto `target`
    // cleared to `clear`; `then` runs while `target` is still drawn to, and
    // the renderer's own target and clip are given back afterwards.
    void CopyOnto(SDL_Texture* target, SDL_Texture* texture, const SDL_Color& clear,
                  const std::function<void()>& then);
    struct SilhouetteEntry {
        std::weak_ptr<void> original;
        std::shared_ptr<void> silhouette;
    };

    SDL_Renderer* _renderer;
    SDL_Texture* _view;
    Vector2 _size;
    std::unique_ptr<SdlTextRasterizer> _text;
    std::vector<SDL_Vertex> _scratch;
    std::shared_ptr<bool> _alive;
    std::map<const void*, SilhouetteEntry> _silhouettes;
    Grey::Cache<Texture> _greys;
    bool _viewOpaque = false;
};

}  // namespace Engine
