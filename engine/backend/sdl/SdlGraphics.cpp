/*
 * Draws with SDL's renderer into the game-view texture and makes textures to draw from. Clear
 * starts a frame and records whether the view is opaque, shapes follow, and EndFrame lifts the
 * clip and drops cached copies that are no longer needed. Callers use a y axis that points up, so
 * positions are flipped for SDL. Adopted texture handles watch a life token held by the
 * SdlGraphics object, and once that has gone they no longer touch SDL.
 */
#include "engine/backend/sdl/SdlGraphics.h"

#include <SDL.h>

#include <cmath>

#include "engine/assets/Asset.h"

namespace Engine {
namespace {

// Set while a renderer lives; textures check it before destroying themselves.
std::weak_ptr<bool>& RendererLife() {
    static std::weak_ptr<bool> life;
    return life;
}

Uint8 Byte(float v) {
    // Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. Clamping first keeps the cast
    // within the range of Uint8.
    return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f);
}

SDL_BlendMode ToSdl(BlendMode blend) {
    return blend == BlendMode::Alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
}

// The user data of a texture whose every pixel is opaque.
char OPAQUE_TAG = 0;

}  // namespace

void MarkIfOpaque(SDL_Texture* texture, const uint8_t* rgba, int width, int height, int pitch) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + static_cast<ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            if (row[x * 4 + 3] != 255)
                return;
        }
    }
    SDL_SetTextureUserData(texture, &OPAQUE_TAG);
}

// The token is taken when the handle is made, so a texture stays tied to the SdlGraphics alive at
// that time and not to a later one. With none alive the deleter does nothing.
std::shared_ptr<void> AdoptSdlTexture(SDL_Texture* texture) {
    std::weak_ptr<bool> life = RendererLife();
    return std::shared_ptr<void>(texture, [life](void* t) {
        if (!life.expired())
            SDL_DestroyTexture(static_cast<SDL_Texture*>(t));
    });
}

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, SDL_Texture* view, Vector2 size)
    : _renderer(renderer), _view(view), _size(size), _alive(std::make_shared<bool>(true)) {
    RendererLife() = _alive;
    _text = std::make_unique<SdlTextRasterizer>(renderer);
}

// The caches give up their textures while _alive still holds, so those are destroyed here. Handles
// held elsewhere find the token expired afterwards and leave their textures to
// SDL_DestroyRenderer.
SdlGraphics::~SdlGraphics() {
    _silhouettes.clear();
    _greys.Clear();
    _text.reset();
    _alive.reset();
}

void SdlGraphics::SetColor(Color c) {
    SDL_SetRenderDrawColor(_renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
}

void SdlGraphics::Clear(Color c) {
    _viewOpaque = Byte(c.a) == 255;
    SetColor(c);
    SDL_RenderClear(_renderer);
}

void SdlGraphics::FillRect(const Rect& rect, Color c) {
    SetColor(c);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // rect.y is the lower edge and SDL wants the upper one: in a view 960 high, y 100 with height
    // 50 starts at row 810.
    SDL_FRect r{rect.x, _size.y - rect.y - rect.height, rect.width, rect.height};
    SDL_RenderFillRectF(_renderer, &r);
}

void SdlGraphics::DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendMode blend) {
    if (vertexCount <= 0 || indexCount <= 0)
        return;
    SDL_Texture* native =
        texture != nullptr ? static_cast<SDL_Texture*>(texture->native.get()) : nullptr;
    if (blend == BlendMode::Flash && native != nullptr) {
        auto found = _silhouettes.find(texture->native.get());
        // The key is an address, which a new texture can reuse once the old one is gone; an
        // expired original shows that the entry belongs to the old one. A silhouette that could
        // not be made is stored as null, so later draws skip the flash without trying again.
        if (found == _silhouettes.end() || found->second.original.expired()) {
            SDL_Texture* made = Silhouette(native);
            _silhouettes[texture->native.get()] = {texture->native,
                                                   made ? AdoptSdlTexture(made) : nullptr};
        }
        native = static_cast<SDL_Texture*>(_silhouettes[texture->native.get()].silhouette.get());
        if (native == nullptr)
            return;
    }
    _scratch.resize(static_cast<size_t>(vertexCount));
    bool opaqueColors = true;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        SDL_Vertex& out = _scratch[static_cast<size_t>(i)];
        out.position = {v.position.x, _size.y - v.position.y};
        out.color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
        out.tex_coord = {v.uv.x, 1.0f - v.uv.y};
        opaqueColors = opaqueColors && out.color.a == 255;
    }
    if (native != nullptr) {
        // Blending an opaque texel over the view gives the texel: skip reading
        // what is below (a full-view background is most of a rasteriser's frame).
        bool opaque = blend == BlendMode::Alpha && opaqueColors &&
                      SDL_GetTextureUserData(native) == &OPAQUE_TAG;
        // Set on every draw because the mode stays with the texture, and the draw before may have
        // needed another.
        SDL_SetTextureBlendMode(native, opaque ? SDL_BLENDMODE_NONE : ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, ToSdl(blend));
    }
    SDL_RenderGeometry(_renderer, native, _scratch.data(), vertexCount, indices, indexCount);
}

void SdlGraphics::CopyOnto(SDL_Texture* target, SDL_Texture* texture, const SDL_Color& clear,
                           const std::function<void()>& then) {
    // Target and clip are saved since this can run in the middle of a frame, when a Flash draw
    // first needs its silhouette. Draw colour and draw blend mode are not restored; the drawing
    // methods set what they use.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_Rect clip;
    SDL_RenderGetClipRect(_renderer, &clip);
    bool clipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
    SDL_SetRenderTarget(_renderer, target);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_renderer);
    SDL_BlendMode mode;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_renderer, texture, nullptr, nullptr);
    SDL_SetTextureBlendMode(texture, mode);
    then();
    SDL_SetRenderTarget(_renderer, previous);
    // The clip goes back after the target, as switching targets can change the clip in force.
    SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
}

SDL_Texture* SdlGraphics::Silhouette(SDL_Texture* texture) {
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_Texture* out =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (out == nullptr)
        return nullptr;
    // Colour and alpha as they are, then white added: the colour saturates
    // and the alpha is left as the texture's.
    CopyOnto(out, texture, SDL_Color{255, 255, 255, 0}, [this] {
        // Adding white at full alpha turns a texel of (40, 120, 10, 128) into (255, 255, 255,
        // 128), because SDL's additive mode leaves the target's alpha alone.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_ADD);
        SDL_SetRenderDrawColor(_renderer, 255, 255, 255, 255);
        SDL_RenderFillRect(_renderer, nullptr);
    });
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_ADD);
    SDL_SetTextureScaleMode(out, SDL_ScaleModeLinear);
    return out;
}

void SdlGraphics::SetClipRect(const Rect* rect) {
    if (rect == nullptr) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // Rounds outward so that partly covered pixels stay visible: in a view 960 high, y from 100.5
    // to 200.25 gives top 759 and bottom 860, a height of 101.
    int x0 = static_cast<int>(std::floor(rect->XMin()));
    int x1 = static_cast<int>(std::ceil(rect->XMax()));
    int top = static_cast<int>(std::floor(_size.y - rect->YMax()));
    int bottom = static_cast<int>(std::ceil(_size.y - rect->YMin()));
    // SDL reads an empty clip rectangle as "no clip"; keep one pixel off-view instead.
    SDL_Rect r{x0, top, std::max(x1 - x0, 0), std::max(bottom - top, 0)};
    if (r.w == 0 || r.h == 0)
        r = SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(_renderer, &r);
}

std::shared_ptr<Texture> SdlGraphics::CreateTexture(int width, int height,
                                                    std::vector<uint8_t> rgba,
                                                    const std::string& name) {
    auto texture = std::make_shared<Texture>();
    texture->SetName(name);
    texture->SetSize(width, height);
    // A bad size or too few bytes leaves native empty, yet a texture object still comes back, so
    // callers have to check native to learn whether there is anything to draw.
    if (width > 0 && height > 0 &&
        rgba.size() >= static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        SDL_Texture* native = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                                SDL_TEXTUREACCESS_STATIC, width, height);
        if (native != nullptr) {
            SDL_UpdateTexture(native, nullptr, rgba.data(), width * 4);
            MarkIfOpaque(native, rgba.data(), width, height, width * 4);
            SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
            texture->native = AdoptSdlTexture(native);
        }
    }
    texture->pixels = std::move(rgba);
    return texture;
}

bool SdlGraphics::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height,
                             std::string& error) {
    width = static_cast<int>(_size.x);
    height = static_cast<int>(_size.y);
    rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    // SDL reads back from the current target, and between frames that is the window, so the view
    // is put in its place for the read.
    SDL_SetRenderTarget(_renderer, _view);
    int rc =
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4);
    SDL_SetRenderTarget(_renderer, previous);
    if (rc != 0) {
        error = std::string("reading the frame failed: ") + SDL_GetError();
        return false;
    }
    return true;
}

void SdlGraphics::EndFrame() {
    SDL_RenderSetClipRect(_renderer, nullptr);
    // The weak reference does not keep the original alive, so a silhouette goes at the first frame
    // end after its texture has.
    for (auto it = _silhouettes.begin(); it != _silhouettes.end();) {
        if (it->second.original.expired()) {
            it = _silhouettes.erase(it);
        } else {
            ++it;
        }
    }
    _text->EndFrame();
}

}  // namespace Engine
