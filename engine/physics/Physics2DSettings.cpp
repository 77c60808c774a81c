/*
 * Builds the table of 32 layer names and the collision matrix that the physics sweep reads.
 * Current() hands out one shared instance, which is filled on the first call from the settings
 * resource if there is one. Parsing goes through from_json, which starts from the defaults, reads
 * the layer names and then clears bits for the ignored pairs. That order matters because pairs are
 * written by name and have to be looked up in the finished name table.
 */
#include "engine/physics/Physics2DSettings.h"

#include <stdexcept>

#include "engine/core/StaticReset.h"

namespace Engine {
namespace {

constexpr const char* BUILT_IN_LAYERS[] = {"Default", "TransparentFX", "Ignore Raycast",
                                           "",        "Water",         "UI"};

struct SettingsState {
    bool loaded = false;
    Physics2DSettings settings;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

// Returns -1 when no layer has the name. An empty name matches nothing, so several layers may stay
// unnamed without counting as duplicates, and a pair cannot refer to one of them.
int IndexOf(const Physics2DSettings& s, const std::string& name) {
    for (int i = 0; i < Physics2DSettings::LAYER_COUNT; ++i) {
        if (!name.empty() && s.layerNames[static_cast<size_t>(i)] == name)
            return i;
    }
    return -1;
}

void ReadLayers(const Json& layers, Physics2DSettings& s) {
    if (!layers.is_array())
        throw std::invalid_argument("\"layers\" must be a list of names");
    if (layers.size() > static_cast<size_t>(Physics2DSettings::LAYER_COUNT))
        throw std::invalid_argument("\"layers\" names more than 32 layers");
    // The list replaces the built-in names instead of adding to them, so layers past its end
    // become unnamed. Starting empty also lets the duplicate check compare each name with the
    // earlier entries alone.
    s.layerNames = {};
    for (size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i].is_string())
            throw std::invalid_argument("layer " + std::to_string(i) + " is not a name");
        std::string name = layers[i].get<std::string>();
        if (IndexOf(s, name) >= 0)
            throw std::invalid_argument("the layer name '" + name + "' is used twice");
        s.layerNames[i] = std::move(name);
    }
}

void ReadIgnored(const Json& pairs, Physics2DSettings& s) {
    if (!pairs.is_array())
        throw std::invalid_argument("\"ignoreCollisions\" must be a list of [layer, layer] pairs");
    for (const auto& pair : pairs) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
            throw std::invalid_argument("an ignored pair is [layer, layer], not " + pair.dump());
        int a = IndexOf(s, pair[0].get<std::string>());
        int b = IndexOf(s, pair[1].get<std::string>());
        if (a < 0 || b < 0) {
            throw std::invalid_argument("the pair " + pair.dump() +
                                        " names a layer that \"layers\" does not");
        }
        // With the built-in names, ["UI", "Water"] gives a = 5 and b = 4: row 5 becomes 0xFFFFFFEF
        // and row 4 becomes 0xFFFFFFDF.
        s.SetCollides(a, b, false);
    }
}

}  // namespace

Physics2DSettings::Physics2DSettings() {
    for (size_t i = 0; i < std::size(BUILT_IN_LAYERS); ++i)
        layerNames[i] = BUILT_IN_LAYERS[i];
    collisionMatrix.fill(0xFFFFFFFFu);
}

bool Physics2DSettings::Collides(int a, int b) const {
    // The range check also keeps the shift below 32, beyond which it would be undefined. A layer
    // outside the table collides with nothing.
    if (a < 0 || a >= LAYER_COUNT || b < 0 || b >= LAYER_COUNT)
        return false;
    return (collisionMatrix[static_cast<size_t>(a)] >> b & 1u) != 0;
}

void Physics2DSettings::SetCollides(int a, int b, bool collide) {
    if (a < 0 || a >= LAYER_COUNT || b < 0 || b >= LAYER_COUNT)
        return;
    // Writes one direction of the pair. It runs once for each row, and when a equals b the second
    // call just repeats the first.
    auto set = [collide](uint32_t& row, int bit) {
        row = collide ? (row | (1u << bit)) : (row & ~(1u << bit));
    };
    set(collisionMatrix[static_cast<size_t>(a)], b);
    set(collisionMatrix[static_cast<size_t>(b)], a);
}

Physics2DSettings& Physics2DSettings::Current() {
    SettingsState& state = State();
    if (!state.loaded) {
        // Set before loading, so a nested call gets the defaults instead of starting a second
        // load.
        state.loaded = true;
        // The reset puts back a fresh state with loaded false, so the next Current() reads the
        // resource again.
        StaticReset::Register("Engine.Physics2DSettings", [] { State() = SettingsState{}; });
        if (auto loaded = LoadSettingsResource<Physics2DSettings>("Physics2DSettings")) {
            state.settings.layerNames = loaded->layerNames;
            state.settings.collisionMatrix = loaded->collisionMatrix;
        }
    }
    return state.settings;
}

void from_json(const Json& json, Physics2DSettings& settings) {
    if (!json.is_object())
        throw std::invalid_argument("the physics settings are an object, not " + json.dump());
    // Drops whatever the target held, so a key missing from the JSON means the default and not the
    // previous value.
    settings = Physics2DSettings();
    if (auto layers = json.find("layers"); layers != json.end())
        ReadLayers(*layers, settings);
    if (auto pairs = json.find("ignoreCollisions"); pairs != json.end())
        ReadIgnored(*pairs, settings);
}

}  // namespace Engine
