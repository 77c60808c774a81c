#pragma once
// Builds a template from its JSON. The document is the root object:
// {
//   "name": "Panel", "active": true, "layer": 5, "tag": "Untagged",
//   "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//                     "anchoredPosition": [0, 0], "sizeDelta": [100, 100],
//                     "rotation": 0, "scale": [1, 1, 1]},
//   or "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
//   "components": [{"type": "Image", "enabled": true, "fields": {"sprite": "Coin"}}],
//   "children": [ ...objects of the same form... ]
// }
// Field values are read by each field's codec: numbers, text, lists,
// vectors, colours; assets by catalogue key; objects and components of the
// same template by path below the root ("Body/Weapon", "" for the root) or
// {"path": "Body", "component": "Image"}; the root of another template by
// {"template": "Key"} (with an optional "path" and "component").
#include <memory>
#include <string>

#include "engine/assets/AssetLoadContext.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/platform/Json.h"

namespace Engine {

// Throws std::runtime_error naming the object path, component and field of
// the first fault; nothing of a failed build stays in the scene.
std::shared_ptr<TemplateAsset> BuildTemplate(const Json& document, const std::string& source,
                                             AssetLoadContext& context);

}  // namespace Engine
