/*
 * Plays a list of sprites on an image through a coroutine. Play starts a Pass and keeps its handle
 * in _pass; Stop, OnDisable and a new Play all end it through StopPass, so at most one pass runs
 * at a time. A pass that is not looping ends by hiding the object and then calling the completion
 * callback. Setting a single sprite by index works apart from the pass.
 */
#include "framework/ui/SpriteClip.h"

#include <string>

#include "engine/assets/AssetFields.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Debug.h"

namespace VexilFramework::Util {

ZEMBRANT_REGISTER_COMPONENT(SpriteClip, "SpriteClip", r.Field("_image", &SpriteClip::_image),
                            r.Field("_spriteList", &SpriteClip::_spriteList),
                            r.Field("_isMaintainSize", &SpriteClip::_isMaintainSize),
                            r.Field("_isLoop", &SpriteClip::_isLoop),
                            r.Field("_isAutoPlay", &SpriteClip::_isAutoPlay),
                            r.Field("_playTime", &SpriteClip::_playTime));

namespace {

void LogNoList() {
    Core::Debug::LogError("[ SpriteClip ] _spriteList is null.");
}

}  // namespace

void SpriteClip::Awake() {
    if (_image.Get() == nullptr)
        _image = Engine::Ref<Engine::Image>(GetComponent<Engine::Image>());
}

void SpriteClip::OnEnable() {
    if (_isAutoPlay)
        Play(nullptr);
}

void SpriteClip::OnDisable() {
    StopPass();
}

// The callback runs only when a pass that is not looping reaches its end. Stopping the clip or
// starting it again drops the callback.
void SpriteClip::Play(std::function<void()> completeCallback) {
    if (_spriteList.empty()) {
        LogNoList();
        return;
    }
    if (!GetGameObject()->ActiveSelf())
        GetGameObject()->SetActive(true);
    // Comes after the activation because OnEnable may have started an auto-play pass, which would
    // otherwise run beside this one.
    StopPass();
    _pass = StartCoroutine(Pass(std::move(completeCallback)));
}

// Ends the pass first and then goes back to the first sprite. The object stays active.
void SpriteClip::Stop() {
    StopPass();
    if (!_spriteList.empty())
        SetSprite(_spriteList.front());
}

bool SpriteClip::IsPlaying() const {
    return Engine::RoutineRunner::IsRunning(_pass);
}

void SpriteClip::SetSprite(int index) {
    if (IsReady()) {
        ShowIndex(index);
        return;
    }
    // The image is not set yet, so the change waits one step. This coroutine is not kept in _pass,
    // so StopPass does not cancel it.
    StartCoroutine(SetSpriteLater(index));
}

Engine::Routine SpriteClip::SetSpriteLater(int index) {
    co_yield nullptr;
    ShowIndex(index);
}

void SpriteClip::ShowIndex(int index) {
    if (_spriteList.empty()) {
        LogNoList();
        return;
    }
    // With three sprites, indexes 0 to 2 are shown, while 3 or -1 is logged and leaves the image
    // as it was.
    if (index >= 0 && static_cast<size_t>(index) < _spriteList.size()) {
        SetSprite(_spriteList[static_cast<size_t>(index)]);
        return;
    }
    Core::Debug::LogError("[ SpriteClip ] _spriteList.Count(" + std::to_string(_spriteList.size()) +
                          ") is smaller than index(" + std::to_string(index) + ").");
}

void SpriteClip::SetSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    Engine::Image* image = _image.Get();
    if (image == nullptr)
        return;
    image->sprite = sprite;
    if (!_isMaintainSize)
        image->SetNativeSize();
}

Engine::Routine SpriteClip::Pass(std::function<void()> completeCallback) {
    for (;;) {
        // Waits a single step, not until the image appears. Without an image SetSprite does
        // nothing, but the frames still take their time.
        if (!IsReady())
            co_yield nullptr;
        // Copied, so a list changed during the pass does not move under it.
        std::vector<std::shared_ptr<Engine::Sprite>> frames = _spriteList;
        if (frames.empty())
            co_return;  // nothing to show; a looping clip must not spin on no frames
        // Four sprites and a play time of 1.0 give 0.25 seconds each. A looping clip works this
        // out anew each round, so changes to the list or the play time apply from the next round.
        float interval = _playTime / static_cast<float>(frames.size());
        for (const auto& sprite : frames) {
            SetSprite(sprite);
            co_yield Engine::WaitForSeconds{interval};
        }
        if (!_isLoop)
            break;
        completeCallback = nullptr;  // a looping clip never completes
    }
    // Hidden before the callback, so a callback that calls Play again finds the object inactive
    // and Play reactivates it.
    GetGameObject()->SetActive(false);
    if (completeCallback)
        completeCallback();
}

void SpriteClip::StopPass() {
    if (_pass)
        StopCoroutine(_pass);
    // Cleared so that the next StopPass has no old handle to stop.
    _pass = {};
}

}  // namespace VexilFramework::Util
