/*
 * Reads a font material's colours and numbers into a TextShade, passing a default along with each
 * property name.
 */
#include "engine/ui/TextShading.h"

#include "engine/assets/Asset.h"

namespace Engine::TextShading {

TextShade Resolve(const Material* m) {
    TextShade shade;
    // Without a material, TextShade's own initialisers stand.
    if (m == nullptr)
        return shade;
    shade.face = m->GetColor(FACE_COLOR, Color::White());
    shade.outlineWidth = m->GetFloat(OUTLINE_WIDTH, 0.0f);
    shade.outlineColor = m->GetColor(OUTLINE_COLOR, Color::Black());
    shade.underlayColor = m->GetColor(UNDERLAY_COLOR, Color::Clear());
    shade.underlayOffset = {m->GetFloat(UNDERLAY_OFFSET_X, 0.0f),
                            m->GetFloat(UNDERLAY_OFFSET_Y, 0.0f)};
    return shade;
}

}  // namespace Engine::TextShading
