// zembrant-artgen --out DIR [--art DIR] DESCRIPTION.json...
// Draws every sprite the descriptions name into DIR/<name>.png. A real
// picture DIR-of-art/<name>.png, where one exists, is copied instead, so
// art can replace any placeholder file by file. Fails, naming the file and
// the sprite, on a broken description or a name given twice.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tools/artgen/ArtDescription.h"
#include "tools/artgen/LabelWriter.h"
#include "tools/artgen/Raster.h"

namespace fs = std::filesystem;

namespace {

struct Arguments {
    fs::path out;
    fs::path art;
    std::vector<fs::path> descriptions;
};

// The last use of a repeated option wins. An option at the end of the line without its value falls
// through to the "--" branch and is refused. An empty list of descriptions is accepted; a missing
// --out is not.
bool ParseArguments(int argc, char** argv, Arguments& a) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--out" || arg == "--art") && i + 1 < argc) {
            (arg == "--out" ? a.out : a.art) = argv[++i];
        } else if (arg.rfind("--", 0) == 0) {
            return false;
        } else {
            a.descriptions.emplace_back(arg);
        }
    }
    return !a.out.empty();
}

bool WritePng(const ArtGen::Image& image, const fs::path& file) {
    // The surface uses this buffer without copying it, so bytes has to live until the surface is
    // freed. Freeing the surface leaves the buffer to the vector.
    std::vector<uint8_t> bytes = image.Bytes();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        bytes.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr)
        return false;
    int rc = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    return rc == 0;
}

// Writes only when the bytes differ, so unchanged art keeps its time stamp.
bool CopyIfChanged(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // Equal sizes are more than a shortcut: std::equal below is given no end for the second file,
    // so that file must be at least as long as the first.
    if (fs::exists(to, ec) && fs::file_size(from, ec) == fs::file_size(to, ec)) {
        std::ifstream a(from, std::ios::binary);
        std::ifstream b(to, std::ios::binary);
        if (std::equal(std::istreambuf_iterator<char>(a), {}, std::istreambuf_iterator<char>(b)))
            return true;
    }
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
}

// A real picture replaces the drawing completely, and its size is not compared with the described
// one. Otherwise the order of the calls is the order of the layers: shapes, then label, then
// badge.
bool Produce(const ArtGen::SpriteArt& art, const Arguments& args, ArtGen::LabelWriter& labels) {
    fs::path target = args.out / (art.name + ".png");
    if (!args.art.empty() && fs::exists(args.art / (art.name + ".png")))
        return CopyIfChanged(args.art / (art.name + ".png"), target);
    ArtGen::Image image(art.width, art.height, art.background);
    for (const ArtGen::Shape& shape : art.shapes)
        ArtGen::DrawShape(image, shape);
    if (art.label)
        labels.Draw(image, *art.label);
    if (art.badge)
        labels.Draw(image, *art.badge);
    return WritePng(image, target);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!ParseArguments(argc, argv, args)) {
        std::fprintf(stderr, "usage: zembrant-artgen --out DIR [--art DIR] DESCRIPTION.json...\n");
        return 2;
    }
    // All descriptions are read and checked before the first picture is written, so a mistake in
    // the last file leaves the output folder as it was.
    std::vector<ArtGen::SpriteArt> sprites;
    std::map<std::string, std::string> seen;
    try {
        for (const fs::path& file : args.descriptions) {
            std::ifstream in(file);
            if (!in)
                throw std::runtime_error(file.string() + ": cannot be read");
            nlohmann::json doc = nlohmann::json::parse(in);
            for (auto& art : ArtGen::ReadDescriptions(doc, file.filename().string())) {
                // When the name is already taken, emplace keeps the first entry, so it->second
                // names the earlier file. This comes before the move below, which empties art.
                auto [it, fresh] = seen.emplace(art.name, art.source);
                if (!fresh)
                    throw std::runtime_error(art.source + ": sprite '" + art.name +
                                             "' is already described in " + it->second);
                sprites.push_back(std::move(art));
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zembrant-artgen: %s\n", e.what());
        return 1;
    }
    std::error_code ec;
    // The error code is not examined here; if the folder is missing, the first sprite that has to
    // be written fails and is reported by name.
    fs::create_directories(args.out, ec);
    ArtGen::LabelWriter labels;
    // Missing labels are a warning and do not change the exit status.
    if (!labels.Ready())
        std::fprintf(stderr, "zembrant-artgen: warning: %s\n", labels.Problem().c_str());
    for (const auto& art : sprites) {
        // Stops at the first failure; sprites written before it stay in the folder.
        if (!Produce(art, args, labels)) {
            std::fprintf(stderr, "zembrant-artgen: %s: cannot write sprite '%s'\n",
                         art.source.c_str(), art.name.c_str());
            return 1;
        }
    }
    std::printf("zembrant-artgen: %zu sprites in %s\n", sprites.size(), args.out.string().c_str());
    return 0;
}
