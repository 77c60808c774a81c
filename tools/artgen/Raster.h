#pragma once
// Draws shapes into an RGBA image with 4 x 4 samples a pixel, so edges are
// smooth at any size.
#include <cstdint>
#include <vector>

#include "tools/artgen/ArtDescription.h"

namespace ArtGen {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<float> rgba;  // straight alpha, top row first

    Image(int w, int h, Rgba fill);
    // Source-over of a colour with the given coverage (0..1) at a pixel.
    void Blend(int x, int y, Rgba color, float coverage);
    std::vector<uint8_t> Bytes() const;
};

void DrawShape(Image& image, const Shape& shape);

}  // namespace ArtGen
