#pragma once
// The stage picture on the Stage tab: ground strips that scroll at their own
// speeds, a fort, a sun and clouds that drift across and come round again.
// Each picture scrolls copies of its layers' materials, so the shared ones
// stay as loaded.
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Routine.h"
#include "engine/ui/Image.h"
#include "game/lobby/RecordFields.h"

namespace Quarn::Lobby {

class LobbyStageThumbnail : public Engine::Component {
public:
    static constexpr const char* OFFSET_PROPERTY = "_MainTex";

    class LobbyBackground {
    public:
        static constexpr float FRONT_GROUND_SPPED = 0.0119f;
        static constexpr float BACK_GROUND_SPPED = 0.008f;
        static constexpr float FORT_SPPED = 0.002f;
        static constexpr float CLOUD_GROUND_SPPED = 10.0f;

        void InitBackgroundOffset();
        void ShowOffset();
        // Ends once `owner`, the picture that holds this record, is gone.
        Engine::Routine CloudMove(Engine::Ref<Engine::Component> owner);
        void SetStageColor(Engine::Color background, Engine::Color fort, Engine::Color middle,
                           Engine::Color front, Engine::Color back, Engine::Color clouds,
                           Engine::Color sun, Engine::Vector2 sunPosition);
        void Release();

        bool IsOffsetRunning() const { return Engine::RoutineRunner::IsRunning(_coOffset); }
        bool IsCloudRunning() const { return Engine::RoutineRunner::IsRunning(_coMoveCloud); }
        // The picture the record belongs to: its routines end with it.
        void SetOwner(Engine::Component* owner) { _owner = Engine::Ref<Engine::Component>(owner); }
        const std::shared_ptr<Engine::Material>& FrontMaterial() const { return _frontMaterial; }
        const std::shared_ptr<Engine::Material>& BackMaterial() const { return _backMaterial; }
        const std::shared_ptr<Engine::Material>& FortMaterial() const { return _fortMaterial; }
        const std::vector<Engine::Ref<Engine::RectTransform>>& Clouds() const {
            return _cloudTransforms;
        }
        static void DescribeFields(RecordFields<LobbyBackground>& f);

    private:
        Engine::Routine OffsetRoutine(Engine::Ref<Engine::Component> owner);

        Engine::Ref<Engine::Image> _bgImage;
        Engine::Ref<Engine::Image> _fortImage;
        Engine::Ref<Engine::Image> _mbgImage;
        Engine::Ref<Engine::Image> _frontImage;
        Engine::Ref<Engine::Image> _backImage;
        Engine::Ref<Engine::RectTransform> _sunRTF;
        std::vector<Engine::Ref<Engine::RectTransform>> _cloudTransforms;
        std::shared_ptr<Engine::Material> _frontMaterial;
        std::shared_ptr<Engine::Material> _backMaterial;
        std::shared_ptr<Engine::Material> _fortMaterial;
        std::shared_ptr<Engine::Material> _railMaterial;
        Engine::RoutineHandle _coOffset;
        Engine::RoutineHandle _coMoveCloud;
        Engine::Ref<Engine::Component> _owner;
    };

    const char* TypeName() const override { return "LobbyStageThumbnail"; }

    void Init();
    LobbyBackground& Background() { return _background; }
    void OnDestroy() override { _background.Release(); }

    static void RegisterFields(Engine::ComponentRegistration<LobbyStageThumbnail>& r);

private:
    LobbyBackground _background;
};

}  // namespace Quarn::Lobby
