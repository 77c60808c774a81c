/*
 * Draws text onto an Image by rendering it with SDL_ttf and blending its coverage in the label's
 * colour. The constructor finds a font and starts SDL_ttf; if either step fails, Problem holds the
 * reason and Draw does nothing, so sprites can still be made without text.
 */
#include "tools/artgen/LabelWriter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>

namespace ArtGen {

LabelWriter::LabelWriter() {
    for (const char* f : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        if (std::filesystem::exists(f)) {
            _fontFile = f;
            break;
        }
    }
    if (_fontFile.empty()) {
        _problem = "DejaVu Sans is not installed (fonts-dejavu-core); sprites get no labels";
        return;
    }
    if (TTF_Init() != 0) {
        _problem = std::string("SDL_ttf could not start: ") + TTF_GetError();
        return;
    }
    _ready = true;
}

LabelWriter::~LabelWriter() {
    // Pairs with the TTF_Init that succeeded; _ready is set after it and nowhere else.
    if (_ready)
        TTF_Quit();
}

void LabelWriter::Draw(Image& image, const Label& label) {
    if (!_ready || label.text.empty())
        return;
    TTF_Font* font =
        TTF_OpenFont(_fontFile.c_str(), std::max(1, static_cast<int>(std::lround(label.size))));
    if (font == nullptr)
        return;
    // The text is rendered white because just its alpha is read below; the colour comes from the
    // label.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, label.text.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(font);
    if (rendered == nullptr)
        return;
    // RGBA32 fixes the byte order, so alpha is the fourth byte of a pixel on any machine.
    SDL_Surface* text = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (text == nullptr)
        return;
    // Centres the text on the label's point: at 48 with a width of 31, 32.5 rounds to 33.
    int x0 = static_cast<int>(std::lround(label.at[0] - text->w / 2.0f));
    int y0 = static_cast<int>(std::lround(label.at[1] - text->h / 2.0f));
    const auto* pixels = static_cast<const uint8_t*>(text->pixels);
    for (int y = 0; y < text->h; ++y) {
        for (int x = 0; x < text->w; ++x) {
            float coverage = pixels[y * text->pitch + x * 4 + 3] / 255.0f;
            if (coverage > 0.0f)
                image.Blend(x0 + x, y0 + y, label.color, coverage);
        }
    }
    SDL_FreeSurface(text);
}

}  // namespace ArtGen
