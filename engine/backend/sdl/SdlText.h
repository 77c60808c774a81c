#pragma once
// Text through SDL2_ttf. Fonts are opened once per file, face, size and
// weight; rendered runs are kept while they are in use and dropped some
// frames after their last use, so changing counters do not pile up.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/backend/Graphics.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

class SdlTextRasterizer : public TextRasterizer {
public:
    explicit SdlTextRasterizer(SDL_Renderer* renderer);
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    FontMetrics Metrics(const FontFace& face) override;
    float Measure(const FontFace& face, std::string_view utf8) override;
    bool HasGlyph(const FontFace& face, char32_t codePoint) override;
    const Texture* Render(const FontFace& face, std::string_view utf8) override;

    // Ages the run cache; called once per drawn frame.
    void EndFrame();

private:
    struct Run {
        std::shared_ptr<Texture> texture;
        uint64_t lastUsed = 0;
    };
    TTF_Font* Open(const FontFace& face);
    static std::string Key(const FontFace& face);

    SDL_Renderer* _renderer;
    bool _ownsTtf = false;
    uint64_t _frame = 0;
    std::map<std::string, TTF_Font*> _fonts;
    std::unordered_map<std::string, Run> _runs;
};

}  // namespace Engine
