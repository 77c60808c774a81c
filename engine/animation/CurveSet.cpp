/*
 * Holds named curves in a plain list, searched from the front, and builds such a set from JSON,
 * where one bad curve fails the whole set.
 */
#include "engine/animation/CurveSet.h"

#include <stdexcept>

namespace Engine {

const AnimationCurve* CurveSet::Find(std::string_view name) const {
    for (const auto& [n, curve] : _curves) {
        if (n == name)
            return &curve;
    }
    return nullptr;
}

// Names are not checked here: after a second Add of one name, Find still gives the first. Adding
// can also reallocate the list, which invalidates pointers that Find returned earlier.
void CurveSet::Add(std::string name, AnimationCurve curve) {
    _curves.emplace_back(std::move(name), std::move(curve));
}

CurveSet CurveSet::FromJson(const Json& document) {
    auto curves = document.is_object() ? document.find("curves") : document.end();
    if (curves == document.end() || !curves->is_object())
        throw std::runtime_error("a curve set needs a \"curves\" object of named curves");
    CurveSet set;
    for (auto it = curves->begin(); it != curves->end(); ++it) {
        if (set.Find(it.key()) != nullptr)
            throw std::runtime_error("the curve '" + it.key() + "' appears twice");
        try {
            set.Add(it.key(), it.value().get<AnimationCurve>());
        } catch (const std::exception& e) {
            throw std::runtime_error("curve '" + it.key() + "': " + e.what());
        }
    }
    return set;
}

}  // namespace Engine
