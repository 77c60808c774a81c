/*
 * Finds sprites by category and then label with linear scans over vectors, which keep entries in
 * the order they were added. Lookups and additions both go through Find, and from_json turns a
 * catalogue key into a loaded library.
 */
#include "engine/render/SpriteLibraryAsset.h"

#include <stdexcept>

#include "engine/assets/Assets.h"

namespace Engine {

// The result points into _categories, so adding a category can leave it dangling.
const SpriteLibraryAsset::Category* SpriteLibraryAsset::Find(std::string_view category) const {
    for (const Category& c : _categories) {
        if (c.name == category)
            return &c;
    }
    return nullptr;
}

std::shared_ptr<Sprite> SpriteLibraryAsset::GetSprite(std::string_view category,
                                                      std::string_view label) const {
    if (const Category* c = Find(category)) {
        for (const auto& [name, sprite] : c->labels) {
            if (name == label)
                return sprite;
        }
    }
    return nullptr;
}

std::vector<std::string> SpriteLibraryAsset::GetCategoryNames() const {
    std::vector<std::string> out;
    for (const Category& c : _categories)
        out.push_back(c.name);
    return out;
}

// An unknown category gives an empty list, the same as a category without labels.
std::vector<std::string> SpriteLibraryAsset::GetCategoryLabelNames(
    std::string_view category) const {
    std::vector<std::string> out;
    if (const Category* c = Find(category)) {
        for (const auto& entry : c->labels)
            out.push_back(entry.first);
    }
    return out;
}

void SpriteLibraryAsset::AddCategoryLabel(std::shared_ptr<Sprite> sprite,
                                          const std::string& category, const std::string& label) {
    // The cast is allowed because this method is not const and the category belongs to this
    // object.
    auto* c = const_cast<Category*>(Find(category));
    if (c == nullptr) {
        _categories.push_back({category, {}});
        // Taken after the push, which may have moved the vector's storage.
        c = &_categories.back();
    }
    for (auto& entry : c->labels) {
        if (entry.first == label) {
            // Replacing in place keeps the label's position in the name list.
            entry.second = std::move(sprite);
            return;
        }
    }
    c->labels.emplace_back(label, std::move(sprite));
}

void from_json(const Json& json, std::shared_ptr<SpriteLibraryAsset>& library) {
    if (json.is_null()) {
        library = nullptr;
        return;
    }
    // Numbers, arrays and objects throw, with the offending JSON in the message.
    if (!json.is_string())
        throw std::invalid_argument("a sprite library is named by its catalogue key, not by " +
                                    json.dump());
    library = Assets::Load<SpriteLibraryAsset>(json.get<std::string>()).asset;
}

}  // namespace Engine
