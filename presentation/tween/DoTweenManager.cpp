/*
 * Serves tween curves by type from one live component, made on demand. A request goes through
 * Instance, which instantiates the template if the held reference is empty, and is answered from
 * the lookup table that Initialize built out of the authored list. The registration near the top
 * and the field codec at the end connect that list to template data and to cloning.
 */
#include "presentation/tween/DoTweenManager.h"

#include <stdexcept>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"

namespace Quarn::Tween {

struct DoTweenManagerRegistration {
    static bool Run() {
        Engine::ComponentRegistration<DoTweenManager> r("DoTweenManager");
        r.Field("_curveData", &DoTweenManager::_curveData);
        return true;
    }
};

namespace {

// The registration runs as a side effect of initialising this constant.
const bool REGISTERED = DoTweenManagerRegistration::Run();

struct LiveCopyState {
    Engine::Ref<DoTweenManager> instance;
    bool resetRegistered = false;
};

LiveCopyState& LiveCopyHolder() {
    static LiveCopyState state;
    return state;
}

// The copy found by the last lookup; a fresh game starts without one.
Engine::Ref<DoTweenManager>& LiveCopy() {
    LiveCopyState& state = LiveCopyHolder();
    if (!state.resetRegistered) {
        state.resetRegistered = true;
        // Clears the flag along with the reference, so the first lookup after a reset registers
        // the handler again.
        Engine::StaticReset::Register("DoTweenManager", [] {
            LiveCopyHolder().instance.Reset();
            LiveCopyHolder().resetRegistered = false;
        });
    }
    return state.instance;
}

}  // namespace

void DoTweenManager::CurveData::Initialize() {
    _curveDict.clear();
    for (const auto& entry : _curveDatas) {
        // Null entries stay out of the table, since GetCurve dereferences whatever it finds.
        if (entry)
            _curveDict.try_emplace(entry->Type(), entry);
    }
}

Engine::AnimationCurve DoTweenManager::CurveData::GetCurve(ETweenCurveType type) const {
    auto found = _curveDict.find(type);
    if (found != _curveDict.end())
        return found->second->AnimationCurve();
    Engine::Log::Warning("Curve Type : '" + Vexil::Util::DataControl::EnumText(type) +
                         "' not found.");
    return Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}

Engine::AnimationCurve DoTweenManager::GetCurveType(ETweenCurveType curveType) {
    return Instance()->_curveData.GetCurve(curveType);
}

DoTweenManager* DoTweenManager::Instance() {
    if (LiveCopy().Get() == nullptr)
        LoadTweenCoroutineAsset();
    return LiveCopy().Get();
}

void DoTweenManager::LoadTweenCoroutineAsset() {
    auto asset = Engine::Assets::LoadResourceTemplate(ADDRESSABLE_KEY);
    // Tested on the template before Instantiate, so a template without the component throws and
    // leaves no copy behind.
    if (asset->GetComponent<DoTweenManager>() == nullptr) {
        throw std::runtime_error(std::string("The template '") + ADDRESSABLE_KEY +
                                 "' has no DoTweenManager on its root");
    }
    Engine::GameObject* copy = asset->Instantiate();
    auto* manager = copy->GetComponent<DoTweenManager>();
    LiveCopy() = Engine::Ref<DoTweenManager>(manager);
    // Read leaves the table empty, so it has to be built here; without this call a lookup in a
    // freshly read table would fall back to the straight line.
    manager->_curveData.Initialize();
    Engine::DontDestroyOnLoad(copy);
}

}  // namespace Quarn::Tween

namespace Engine {

void FieldCodec<Quarn::Tween::DoTweenManager::CurveData>::Copy(
    const Quarn::Tween::DoTweenManager::CurveData& src,
    Quarn::Tween::DoTweenManager::CurveData& dst, const CloneContext&) {
    // Copies pointers only: both tables share the same curve objects, which are const.
    dst._curveDatas = src._curveDatas;
    dst._curveDict = src._curveDict;
}

void FieldCodec<Quarn::Tween::DoTweenManager::CurveData>::Read(
    Quarn::Tween::DoTweenManager::CurveData& dst, const Json& value, FieldReadContext&) {
    if (!value.is_object() || !value.contains("_curveDatas") ||
        !value.at("_curveDatas").is_array()) {
        throw std::runtime_error("the curve table needs a list \"_curveDatas\", not " +
                                 value.dump());
    }
    dst._curveDatas.clear();
    for (const auto& item : value.at("_curveDatas"))
        dst._curveDatas.push_back(
            std::make_shared<const Quarn::Tween::CurveData>(item.get<Quarn::Tween::CurveData>()));
    // Entries of an earlier list must not survive the new one; the table stays empty until
    // Initialize runs.
    dst._curveDict.clear();
}

}  // namespace Engine
