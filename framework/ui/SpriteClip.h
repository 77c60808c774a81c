#pragma once
// A frame-by-frame animation on a UI image: one pass shows every sprite of
// the list for an equal share of the play time, in scaled time.
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "engine/ui/Image.h"

namespace VexilFramework::Util {

class SpriteClip : public Engine::Component {
public:
    // A clip without frames has no list to play: the list is empty exactly
    // where it would be missing, and is treated the same way.
    void Play(std::function<void()> completeCallback);
    void Stop();
    void SetSprite(int index);
    void SetSprite(const std::shared_ptr<Engine::Sprite>& sprite);

    bool IsReady() const { return _image.Get() != nullptr; }
    Engine::Image* Image() const { return _image.Get(); }
    bool IsPlaying() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Image> _image;
    std::vector<std::shared_ptr<Engine::Sprite>> _spriteList;
    bool _isMaintainSize = false;
    bool _isLoop = false;
    bool _isAutoPlay = false;
    float _playTime = 1.0f;

private:
    Engine::Routine Pass(std::function<void()> completeCallback);
    Engine::Routine SetSpriteLater(int index);
    void ShowIndex(int index);
    void StopPass();

    Engine::RoutineHandle _pass;
};

}  // namespace VexilFramework::Util
