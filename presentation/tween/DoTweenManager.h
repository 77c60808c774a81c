#pragma once
// The tweens' curve table. The curves are authored content: the template
// "DoTween" of the built-in resources folder carries this component with one
// curve per name. The first lookup of the run makes a live copy of it, which
// then stays for the rest of the run (a new one is made if it is destroyed).
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "presentation/tween/CurveData.h"
#include "presentation/tween/ETweenCurveType.h"

namespace Quarn::Tween {

class DoTweenManager : public Engine::Component {
public:
    static constexpr const char* ADDRESSABLE_KEY = "DoTween";

    // The curves as authored on the template, and the table built from them.
    class CurveData {
    public:
        // Builds the table anew; the first curve of a name wins.
        void Initialize();
        // The curve of that name; a name without one is logged and gets a new
        // straight line from (0, 0) to (1, 1).
        Engine::AnimationCurve GetCurve(ETweenCurveType type) const;

    private:
        friend struct Engine::FieldCodec<CurveData>;

        std::vector<std::shared_ptr<const Quarn::Tween::CurveData>> _curveDatas;
        std::unordered_map<ETweenCurveType, std::shared_ptr<const Quarn::Tween::CurveData>>
            _curveDict;
    };

    // Every tween asks once, when it starts. Throws when the template cannot
    // be loaded.
    static Engine::AnimationCurve GetCurveType(ETweenCurveType curveType);

private:
    friend struct DoTweenManagerRegistration;

    static DoTweenManager* Instance();
    static void LoadTweenCoroutineAsset();

    CurveData _curveData;
};

}  // namespace Quarn::Tween

namespace Engine {

// In template data: {"_curveDatas": [{"type": "Linear", "curve": [...]}, ...]}.
template <>
struct FieldCodec<Quarn::Tween::DoTweenManager::CurveData> {
    static void Copy(const Quarn::Tween::DoTweenManager::CurveData& src,
                     Quarn::Tween::DoTweenManager::CurveData& dst, const CloneContext&);
    static void Read(Quarn::Tween::DoTweenManager::CurveData& dst, const Json& value,
                     FieldReadContext&);
};

}  // namespace Engine
