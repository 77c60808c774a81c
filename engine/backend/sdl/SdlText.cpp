/*
 * Opens fonts and renders strings to textures, keeping both in caches. Open is the one way to a
 * font for measuring, glyph checks and rendering, and each of these copes with a null from it.
 * Render stamps a string's texture with the current frame number, and EndFrame, called once per
 * frame, advances that number and drops textures that have gone unused.
 */
#include "engine/backend/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/backend/sdl/SdlGraphics.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
constexpr uint64_t RUN_KEEP_FRAMES = 300;
constexpr size_t RUN_CACHE_LIMIT = 2048;
}  // namespace

SdlTextRasterizer::SdlTextRasterizer(SDL_Renderer* renderer) : _renderer(renderer) {
    // SDL_ttf is started only when it is not running yet, and _ownsTtf records that, so the
    // destructor stops only what was started here. If the start fails, Open returns null while
    // SDL_ttf stays down.
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
            return;
        }
        _ownsTtf = true;
    }
}

SdlTextRasterizer::~SdlTextRasterizer() {
    _runs.clear();
    for (auto& [key, font] : _fonts) {
        // Fonts have to be closed before TTF_Quit; those that failed to open are stored as null.
        if (font != nullptr)
            TTF_CloseFont(font);
    }
    _fonts.clear();
    if (_ownsTtf)
        TTF_Quit();
}

std::string SdlTextRasterizer::Key(const FontFace& face) {
    return face.file + "|" + std::to_string(face.faceIndex) + "|" + std::to_string(face.pixelSize) +
           (face.bold ? "|b" : "|r");
}

TTF_Font* SdlTextRasterizer::Open(const FontFace& face) {
    if (TTF_WasInit() == 0 || face.pixelSize <= 0)
        return nullptr;
    std::string key = Key(face);
    auto it = _fonts.find(key);
    if (it != _fonts.end())
        return it->second;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), face.pixelSize, face.faceIndex);
    if (font == nullptr) {
        Log::Warning("Cannot open the font " + face.file + " (face " +
                     std::to_string(face.faceIndex) + "): " + TTF_GetError());
    } else {
        TTF_SetFontStyle(font, face.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // Failures are stored too, so a missing font is warned of once and not tried again on each
    // call.
    _fonts[key] = font;
    return font;
}

FontMetrics SdlTextRasterizer::Metrics(const FontFace& face) {
    TTF_Font* font = Open(face);
    if (font == nullptr) {
        // With no font, layout still gets proportions of the pixel size: 20 gives 16, 4 and 24.
        auto size = static_cast<float>(face.pixelSize);
        return {size * 0.8f, size * 0.2f, size * 1.2f};
    }
    // SDL_ttf gives the descent as a negative number, hence the minus.
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
            static_cast<float>(TTF_FontLineSkip(font))};
}

float SdlTextRasterizer::Measure(const FontFace& face, std::string_view utf8) {
    TTF_Font* font = Open(face);
    if (font == nullptr || utf8.empty())
        return 0.0f;
    int w = 0;
    int h = 0;
    std::string text(utf8);
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        return 0.0f;
    return static_cast<float>(w);
}

bool SdlTextRasterizer::HasGlyph(const FontFace& face, char32_t codePoint) {
    TTF_Font* font = Open(face);
    return font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

const Texture* SdlTextRasterizer::Render(const FontFace& face, std::string_view utf8) {
    if (utf8.empty())
        return nullptr;
    std::string key = Key(face) + "|" + std::string(utf8);
    auto it = _runs.find(key);
    if (it != _runs.end()) {
        it->second.lastUsed = _frame;
        return it->second.texture.get();
    }
    TTF_Font* font = Open(face);
    if (font == nullptr)
        return nullptr;
    std::string text(utf8);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr)
        return nullptr;
    SDL_Texture* native = SDL_CreateTextureFromSurface(_renderer, surface);
    auto texture = std::make_shared<Texture>();
    texture->SetName(text);
    texture->SetSize(surface->w, surface->h);
    SDL_FreeSurface(surface);
    if (native == nullptr)
        return nullptr;
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    texture->native = AdoptSdlTexture(native);
    // Only successes are cached. The cache owns the texture, so the returned pointer holds only
    // until EndFrame evicts the run; ask again each frame and do not keep it.
    auto& run = _runs[key];
    run.texture = std::move(texture);
    run.lastUsed = _frame;
    return run.texture.get();
}

void SdlTextRasterizer::EndFrame() {
    ++_frame;
    // Below 512 runs the sweep happens only on every 60th frame.
    if (_runs.size() < RUN_CACHE_LIMIT / 4 && _frame % 60 != 0)
        return;
    // Above 2048 runs, those more than 2 frames old go; otherwise the limit is 300. With 100 runs,
    // one last used at frame 10 outlives the sweep at 300 (age 290) and goes at 360 (age 350).
    uint64_t keep = _runs.size() > RUN_CACHE_LIMIT ? 2 : RUN_KEEP_FRAMES;
    for (auto it = _runs.begin(); it != _runs.end();) {
        if (_frame - it->second.lastUsed > keep) {
            it = _runs.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
