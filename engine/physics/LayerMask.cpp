/*
 * Translates between layer names and mask bits using the current settings, and reads masks from
 * JSON. Names given in code may be unknown and are passed over, while names in data must exist.
 */
#include "engine/physics/LayerMask.h"

#include <stdexcept>

#include "engine/physics/Physics2DSettings.h"

namespace Engine {

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers have empty names, so an empty search would otherwise match the first of them.
    if (name.empty())
        return -1;
    const auto& names = Physics2DSettings::Current().layerNames;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= Physics2DSettings::LAYER_COUNT)
        return {};
    return Physics2DSettings::Current().layerNames[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0)
            mask |= 1u << layer;
    }
    // Layers 3 and 5 give 8 | 32 = 40. Layer 31 sets the sign bit, so a valid mask can be
    // negative.
    return static_cast<int>(mask);
}

namespace {

uint32_t NamedBit(const Json& name) {
    if (!name.is_string())
        throw std::invalid_argument("a layer mask lists layer names, not " + name.dump());
    int layer = LayerMask::NameToLayer(name.get<std::string>());
    if (layer < 0)
        throw std::invalid_argument("no layer is named '" + name.get<std::string>() + "'");
    return 1u << layer;
}

}  // namespace

void from_json(const Json& json, LayerMask& mask) {
    if (json.is_number_integer()) {
        mask.value = json.get<int>();
        return;
    }
    if (json.is_string()) {
        mask.value = static_cast<int>(NamedBit(json));
        return;
    }
    if (!json.is_array())
        throw std::invalid_argument("a layer mask is a number, a layer name or a list of names");
    uint32_t bits = 0;
    for (const auto& name : json)
        bits |= NamedBit(name);
    // Assigned only once every name is resolved, so a throw leaves the mask as it was. An empty
    // list gives 0, no layers.
    mask.value = static_cast<int>(bits);
}

}  // namespace Engine
