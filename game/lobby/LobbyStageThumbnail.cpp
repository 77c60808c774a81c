/*
 * Animates and colours a layered picture. Two endless routines do the moving: one shifts the
 * texture offsets of the front, back and fort layers, the other pushes the cloud rects to the
 * left. Init prepares the owner and the material copies before it starts them, and Release stops
 * them when the component is destroyed. SetStageColor touches image colours and the sun's place
 * only, so it does not depend on the routines.
 */
#include "game/lobby/LobbyStageThumbnail.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Shading.h"
#include "presentation/util/CoroutineUtil.h"

namespace Quarn::Lobby {

using Quarn::Util::CoroutineUtil;

ZEMBRANT_REGISTER_COMPONENT(LobbyStageThumbnail, "LobbyStageThumbnail",
                            LobbyStageThumbnail::RegisterFields(r));

void LobbyStageThumbnail::RegisterFields(Engine::ComponentRegistration<LobbyStageThumbnail>& r) {
    r.Field("_background", &LobbyStageThumbnail::_background);
}

// The order matters. ShowOffset hands the owner to the routines, whose loops would end at once
// without one, and the copies must exist before scrolling starts, or there would be nothing to
// scroll.
void LobbyStageThumbnail::Init() {
    _background.SetOwner(this);
    _background.InitBackgroundOffset();
    _background.ShowOffset();
}

void LobbyStageThumbnail::LobbyBackground::DescribeFields(RecordFields<LobbyBackground>& f) {
    f.Field("_bgImage", &LobbyBackground::_bgImage)
        .Field("_fortImage", &LobbyBackground::_fortImage)
        .Field("_mbgImage", &LobbyBackground::_mbgImage)
        .Field("_frontImage", &LobbyBackground::_frontImage)
        .Field("_backImage", &LobbyBackground::_backImage)
        .Field("_sunRTF", &LobbyBackground::_sunRTF)
        .Field("_cloudTransforms", &LobbyBackground::_cloudTransforms)
        .Field("_railMaterial", &LobbyBackground::_railMaterial);
}

namespace {

// A copy of the image's material (a plain one when it has none), given to
// the image.
std::shared_ptr<Engine::Material> OwnMaterial(Engine::Image* image) {
    // A layer without an image gives a null material, which Scroll later skips.
    if (image == nullptr)
        return nullptr;
    auto copy = image->material ? std::make_shared<Engine::Material>(*image->material)
                                : std::make_shared<Engine::Material>();
    image->material = copy;
    return copy;
}

void Scroll(const std::shared_ptr<Engine::Material>& material, float t, float speed) {
    if (!material)
        return;
    // Only the fraction of a turn is used, which keeps the offset from growing with time. At the
    // front speed of 0.0119, 100 seconds make 1.19 turns and an offset of 0.19; a full round takes
    // about 84 seconds.
    float turns = t * speed;
    Engine::Shading::SetTextureOffset(*material, LobbyStageThumbnail::OFFSET_PROPERTY,
                                      {turns - std::floor(turns), 0.0f});
}

}  // namespace

void LobbyStageThumbnail::LobbyBackground::InitBackgroundOffset() {
    _frontMaterial = OwnMaterial(_frontImage.Get());
    _backMaterial = OwnMaterial(_backImage.Get());
    _fortMaterial = OwnMaterial(_fortImage.Get());
}

// Each routine is started only when it is not running, so a repeated call does not double the
// clouds' speed. After a stop the strips begin again at offset 0, while the clouds go on from
// where they stand.
void LobbyStageThumbnail::LobbyBackground::ShowOffset() {
    // The routines run on the shared host, not on the picture, which is
    // destroyed while they may still be running; Release stops them first.
    if (!IsOffsetRunning())
        _coOffset = CoroutineUtil::Util_StartCoroutine(OffsetRoutine(_owner));
    if (!IsCloudRunning())
        _coMoveCloud = CoroutineUtil::Util_StartCoroutine(CloudMove(_owner));
}

// The owner is passed by value and lives in the routine's own frame. The loop can therefore test
// it without reading this record, which is a member of the component and goes with it.
Engine::Routine LobbyStageThumbnail::LobbyBackground::OffsetRoutine(
    Engine::Ref<Engine::Component> owner) {
    float t = 0.0f;
    while (owner.Get() != nullptr) {
        Scroll(_frontMaterial, t, FRONT_GROUND_SPPED);
        Scroll(_backMaterial, t, BACK_GROUND_SPPED);
        Scroll(_fortMaterial, t, FORT_SPPED);
        co_yield nullptr;
        // Added after the yield, so the first pass draws offset 0 and each later one counts the
        // frame it resumed in.
        t += Engine::Time::DeltaTime();
    }
}

Engine::Routine LobbyStageThumbnail::LobbyBackground::CloudMove(
    Engine::Ref<Engine::Component> owner) {
    while (owner.Get() != nullptr) {
        // Read afresh each frame, so a changed screen width takes effect at once.
        float w = static_cast<float>(Engine::Screen::Width());
        for (const auto& cloudRef : _cloudTransforms) {
            Engine::RectTransform* cloud = cloudRef.Get();
            if (cloud == nullptr)
                continue;
            // The widths add up along the list, so each cloud has its own turning point. With a
            // screen 1080 wide and clouds of 200 and 300, the first returns to x 0 once it is
            // below -1280, the second below -1580. An empty entry adds nothing.
            w += static_cast<float>(Engine::Mathf::RoundToInt(cloud->SizeDelta().x));
            Engine::Vector2 at = cloud->AnchoredPosition();
            float x = at.x - CLOUD_GROUND_SPPED * Engine::Time::DeltaTime();
            cloud->SetAnchoredPosition({x < -w ? 0.0f : x, at.y});
        }
        co_yield nullptr;
    }
}

// Seven colours of one type stand in a row, so the compiler cannot notice two that are swapped.
// Layers that are not set are skipped, and the sun is moved even when it has no image.
void LobbyStageThumbnail::LobbyBackground::SetStageColor(Engine::Color background,
                                                         Engine::Color fort, Engine::Color middle,
                                                         Engine::Color front, Engine::Color back,
                                                         Engine::Color clouds, Engine::Color sun,
                                                         Engine::Vector2 sunPosition) {
    auto paint = [](const Engine::Ref<Engine::Image>& image, Engine::Color color) {
        if (Engine::Image* shown = image.Get())
            shown->color = color;
    };
    paint(_bgImage, background);
    paint(_fortImage, fort);
    paint(_mbgImage, middle);
    paint(_frontImage, front);
    paint(_backImage, back);
    if (Engine::RectTransform* sunRect = _sunRTF.Get()) {
        if (auto* image = sunRect->GetComponent<Engine::Image>())
            image->color = sun;
        sunRect->SetAnchoredPosition(sunPosition);
    }
    for (const auto& cloud : _cloudTransforms) {
        Engine::RectTransform* rect = cloud.Get();
        auto* image = rect != nullptr ? rect->GetComponent<Engine::Image>() : nullptr;
        if (image != nullptr)
            image->color = clouds;
    }
}

void LobbyStageThumbnail::LobbyBackground::Release() {
    if (_coOffset)
        CoroutineUtil::Util_StopCoroutine(_coOffset);
    if (_coMoveCloud)
        CoroutineUtil::Util_StopCoroutine(_coMoveCloud);
    // Cleared handles make a second Release do nothing.
    _coOffset = {};
    _coMoveCloud = {};
}

}  // namespace Quarn::Lobby
