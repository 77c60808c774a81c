#pragma once
// The kinds of content the catalogue can hold, named in the manifest by the
// texts of the name table.
#include <optional>
#include <string_view>

namespace Engine {

enum class AssetKind {
    Text = 0,
    Sprite = 1,
    Font = 2,
    Material = 3,
    Audio = 4,
    Animator = 5,
    Curves = 6,
    Settings = 7,
    Template = 8,
    SpriteLibrary = 9,
};

const char* AssetKindName(AssetKind kind);
std::optional<AssetKind> ParseAssetKind(std::string_view name);

}  // namespace Engine
