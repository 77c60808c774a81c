// One loader per asset kind. Each reads its entry's fields and file and
// throws std::exception with the reason when they are not what the kind
// needs; the catalogue adds the key and path to the message.
#include <stdexcept>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/CurveSet.h"
#include "engine/assets/AssetLoadContext.h"
#include "engine/assets/JsonValues.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Files.h"
#include "engine/render/SpriteLibraryAsset.h"

namespace Engine {
namespace {

Json ReadJsonFile(const std::filesystem::path& file) {
    auto text = Files::ReadText(file);
    if (!text)
        throw std::runtime_error("the file cannot be read");
    try {
        return Json::parse(*text);
    } catch (const Json::parse_error& e) {
        throw std::runtime_error(std::string("the file is not valid JSON: ") + e.what());
    }
}

// An absent field gives the fallback, but a present field of the wrong type throws instead of
// being replaced. Without "pixelsPerUnit" a sprite gets 100; with "pixelsPerUnit": "big" its load
// fails and the message names the field.
template <class T>
T FieldOr(const Json& data, const char* name, T fallback) {
    auto it = data.find(name);
    if (it == data.end())
        return fallback;
    try {
        return it->get<T>();
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("its \"") + name + "\" is wrong: " + e.what());
    }
}

// Depend throws when the asset cannot be loaded; the cast catches one that loads but is of another
// kind. In both cases the load in progress fails, and the handles it has gathered so far are
// released by whoever made the context.
template <class T>
std::shared_ptr<T> DependOn(AssetLoadContext& context, const std::string& key, const char* what) {
    auto typed = std::dynamic_pointer_cast<T>(context.Depend(key));
    if (!typed)
        throw std::runtime_error("'" + key + "' is not " + what);
    return typed;
}

std::shared_ptr<Asset> LoadText(AssetLoadContext& context) {
    auto bytes = Files::ReadBytes(context.File());
    if (!bytes)
        throw std::runtime_error("the file cannot be read");
    auto asset = std::make_shared<TextAsset>();
    asset->bytes = std::move(*bytes);
    return asset;
}

// Edges may touch the image border. In a 64 x 32 image a rect at x 48 with width 16 ends at 64 and
// passes, while one at x 50 ends at 66 and throws.
void CheckSpriteRect(const Rect& r, const Texture& texture) {
    auto w = static_cast<float>(texture.Width());
    auto h = static_cast<float>(texture.Height());
    if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.XMax() > w || r.YMax() > h) {
        throw std::runtime_error("its rect lies outside the " + std::to_string(texture.Width()) +
                                 " x " + std::to_string(texture.Height()) + " image");
    }
}

std::shared_ptr<Asset> LoadSprite(AssetLoadContext& context) {
    const Json& data = context.Entry()->data;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = context.LoadTexture(context.File());
    // Without a "rect" the sprite covers the full image. This default goes through the same check,
    // so an image with a zero side is refused too.
    Rect whole(0, 0, static_cast<float>(sprite->texture->Width()),
               static_cast<float>(sprite->texture->Height()));
    sprite->rect = FieldOr(data, "rect", whole);
    CheckSpriteRect(sprite->rect, *sprite->texture);
    sprite->pivot = FieldOr(data, "pivot", Vector2(0.5f, 0.5f));
    sprite->pixelsPerUnit = FieldOr(data, "pixelsPerUnit", 100.0f);
    // Written as a negation so that NaN fails as well. Sprite::Bounds divides by this value.
    if (!(sprite->pixelsPerUnit > 0.0f))
        throw std::runtime_error("its \"pixelsPerUnit\" must be above 0");
    auto border = FieldOr(data, "border", std::vector<float>{0, 0, 0, 0});
    // The copy below writes into a fixed array of four floats, so a longer list must be stopped
    // here.
    if (border.size() != 4)
        throw std::runtime_error("its \"border\" is [left, bottom, right, top]");
    std::copy(border.begin(), border.end(), sprite->border);
    return sprite;
}

void ReadMaterialFields(const Json& data, Material& m) {
    // The fallback is the shader already set, so a second call without a "shader" keeps the one
    // from the first.
    m.shader = FieldOr(data, "shader", m.shader);
    // The object needs a name of its own: items() only refers to it, so a temporary would be gone
    // before the loop ran.
    Json floats = FieldOr(data, "floats", Json::object());
    for (const auto& [name, value] : floats.items())
        m.SetFloat(name, value.get<float>());
    Json colors = FieldOr(data, "colors", Json::object());
    for (const auto& [name, value] : colors.items())
        m.SetColor(name, value.get<Color>());
}

std::shared_ptr<Asset> LoadMaterial(AssetLoadContext& context) {
    auto material = std::make_shared<Material>();
    // The file is applied first and the entry's own data second, so the entry wins property by
    // property. File floats {a: 1, b: 2} with entry floats {b: 3} give a = 1, b = 3. An entry
    // without a path has an empty file and is built from its data alone.
    try {
        if (!context.File().empty())
            ReadMaterialFields(ReadJsonFile(context.File()), *material);
        ReadMaterialFields(context.Entry()->data, *material);
    } catch (const Json::exception& e) {
        throw std::runtime_error(std::string("a material property is wrong: ") + e.what());
    }
    return material;
}

std::shared_ptr<Asset> LoadFont(AssetLoadContext& context) {
    const Json& data = context.Entry()->data;
    auto font = std::make_shared<Font>();
    font->faceIndex = FieldOr(data, "face", 0);
    std::string fallback = FieldOr(data, "fallback", std::string());
    // The two branches treat the fallback differently. With the font's file present it is
    // optional, and one that fails to load leaves the pointer null. With the file missing it is
    // the only source of glyphs, so a failure to load it fails this font as well.
    if (Files::Exists(context.File())) {
        font->file = context.File().string();
        if (!fallback.empty())
            font->fallback = std::dynamic_pointer_cast<Font>(context.TryDepend(fallback));
    } else {
        Log::Warning("Font '" + context.Label() + "': " + context.File().string() +
                     " is missing; '" + fallback + "' stands in for it");
        auto standIn = DependOn<Font>(context, fallback, "a font");
        // Only the path and face index are taken over. The face must come along, because this
        // entry's "face" counts within the missing file.
        font->file = standIn->file;
        font->faceIndex = standIn->faceIndex;
    }
    // Presets come from this entry even when another font stands in, and each one must load as a
    // material.
    for (const auto& key : FieldOr(data, "presets", std::vector<std::string>()))
        font->materialPresets.push_back(DependOn<Material>(context, key, "a material"));
    return font;
}

std::shared_ptr<Asset> LoadAudio(AssetLoadContext& context) {
    auto clip = std::make_shared<AudioClip>();
    std::string error;
    // The back end fills the clip in place and gives its reason through error.
    if (!Runtime::GetBackend().GetAudio()->LoadClip(*clip, context.File(), error))
        throw std::runtime_error(error);
    return clip;
}

std::shared_ptr<Asset> LoadAnimator(AssetLoadContext& context) {
    // Sprite keys met in the controller are loaded through the context, so the sprites stay loaded
    // as long as the animator's record holds their handles.
    return AnimatorController::FromJson(ReadJsonFile(context.File()), [&](const std::string& key) {
        return DependOn<Sprite>(context, key, "a sprite");
    });
}

std::shared_ptr<Asset> LoadCurves(AssetLoadContext& context) {
    return std::make_shared<CurveSet>(CurveSet::FromJson(ReadJsonFile(context.File())));
}

std::shared_ptr<Asset> LoadSettings(AssetLoadContext& context) {
    // The maker is null when the caller named no settings class, as happens when a settings key is
    // reached through DependOn.
    if (context.Settings().make == nullptr)
        throw std::runtime_error("a settings asset is loaded as its own class, not as a base");
    try {
        return context.Settings().make(ReadJsonFile(context.File()));
    } catch (const Json::exception& e) {
        throw std::runtime_error(std::string("the settings do not fit their class: ") + e.what());
    }
}

std::shared_ptr<Asset> LoadSpriteLibrary(AssetLoadContext& context) {
    Json document = ReadJsonFile(context.File());
    auto categories = document.is_object() ? document.find("categories") : document.end();
    if (!document.is_object() || categories == document.end() || !categories->is_object())
        throw std::runtime_error(
            "a sprite library is {\"categories\": {category: {label: sprite key}}}");
    auto library = std::make_shared<SpriteLibraryAsset>();
    for (const auto& [category, labels] : categories->items()) {
        if (!labels.is_object())
            throw std::runtime_error("category '" + category + "' maps labels to sprite keys");
        for (const auto& [label, key] : labels.items()) {
            if (!key.is_string())
                throw std::runtime_error("category '" + category + "', label '" + label +
                                         "': a sprite key was expected, not " + key.dump());
            std::string where = "category '" + category + "', label '" + label + "': ";
            std::shared_ptr<Sprite> sprite;
            // Adds the category and label to the message, since the same sprite key may stand
            // under several labels.
            try {
                sprite = DependOn<Sprite>(context, key.get<std::string>(), "a sprite");
            } catch (const std::exception& e) {
                throw std::runtime_error(where + e.what());
            }
            // {"hat": {"red": "hat_red"}} adds the sprite of key "hat_red" as category "hat",
            // label "red".
            library->AddCategoryLabel(std::move(sprite), category, label);
        }
    }
    return library;
}

std::shared_ptr<Asset> LoadTemplate(AssetLoadContext& context) {
    return BuildTemplate(ReadJsonFile(context.File()), context.Entry()->path, context);
}

}  // namespace

// The sprite, material, font and template loaders read context.Entry() without a check, so those
// kinds need a context made with an entry. A value outside the enum matches no case and reaches
// the throw at the end.
std::shared_ptr<Asset> LoadAssetOfKind(AssetKind kind, AssetLoadContext& context) {
    switch (kind) {
        case AssetKind::Text:
            return LoadText(context);
        case AssetKind::Sprite:
            return LoadSprite(context);
        case AssetKind::Font:
            return LoadFont(context);
        case AssetKind::Material:
            return LoadMaterial(context);
        case AssetKind::Audio:
            return LoadAudio(context);
        case AssetKind::Animator:
            return LoadAnimator(context);
        case AssetKind::Curves:
            return LoadCurves(context);
        case AssetKind::Settings:
            return LoadSettings(context);
        case AssetKind::Template:
            return LoadTemplate(context);
        case AssetKind::SpriteLibrary:
            return LoadSpriteLibrary(context);
    }
    throw std::logic_error("unknown asset kind");
}

}  // namespace Engine
