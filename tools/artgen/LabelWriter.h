#pragma once
// Writes a sprite's label with DejaVu Sans Bold (Debian's fonts-dejavu-core).
#include <string>

#include "tools/artgen/ArtDescription.h"
#include "tools/artgen/Raster.h"

namespace ArtGen {

class LabelWriter {
public:
    LabelWriter();
    ~LabelWriter();
    LabelWriter(const LabelWriter&) = delete;
    LabelWriter& operator=(const LabelWriter&) = delete;

    bool Ready() const { return _ready; }
    const std::string& Problem() const { return _problem; }
    void Draw(Image& image, const Label& label);

private:
    bool _ready = false;
    std::string _fontFile;
    std::string _problem;
};

}  // namespace ArtGen
