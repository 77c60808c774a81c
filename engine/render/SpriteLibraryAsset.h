#pragma once
// Sprites by category and label, as a sprite library of the 2D animation
// tools holds them: the parts of a figure ("Head", "Body") each with its
// variants ("Prehistoric", "Stone"...). A catalogue asset of kind
// "spritelibrary", whose file maps categories to labels to sprite keys:
//   {"categories": {"Head": {"Prehistoric": "Camp_Head_1", "Stone": "Camp_Head_2"}}}
// Templates name one by its key like any asset; settings assets read one
// with from_json below.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/platform/Json.h"

namespace Engine {

class SpriteLibraryAsset : public Asset {
public:
    // Null when the category or the label is not in the library.
    std::shared_ptr<Sprite> GetSprite(std::string_view category, std::string_view label) const;
    // In the order of the file.
    std::vector<std::string> GetCategoryNames() const;
    std::vector<std::string> GetCategoryLabelNames(std::string_view category) const;
    // Adds or replaces one entry.
    void AddCategoryLabel(std::shared_ptr<Sprite> sprite, const std::string& category,
                          const std::string& label);

private:
    struct Category {
        std::string name;
        std::vector<std::pair<std::string, std::shared_ptr<Sprite>>> labels;
    };
    const Category* Find(std::string_view category) const;

    std::vector<Category> _categories;
};

// A library named by its catalogue key (null for none), loaded as it is read.
void from_json(const Json& json, std::shared_ptr<SpriteLibraryAsset>& library);

}  // namespace Engine
