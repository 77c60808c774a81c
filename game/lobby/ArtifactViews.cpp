/*
 * Draws the artifact cards, the detail view with its upgrade button, and the spinning reels that
 * reveal pulled artifacts. Cards and detail view only read the records passed to them; levelling
 * up and stepping to a neighbouring artifact go out through callbacks, after which the view
 * redraws. The result view takes one pooled reel per result, lays the reels out in centred rows
 * and gives non-Common results an effect from a small pool per rarity. Each reel runs a coroutine
 * that scrolls, slows and snaps to its result, and both the natural end and a skip go through the
 * same finishing step. The result view's Init creates the reel pool, so it has to run before Show
 * can display anything.
 */
#include "game/lobby/ArtifactViews.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/assets/AssetFields.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shading.h"
#include "engine/ui/Canvas.h"
#include "framework/data/EnumNames.h"
#include "framework/localization/Translations.h"
#include "framework/localization/TranslationsUtil.h"
#include "game/units/TableEnumFields.h"
#include "presentation/overlays/SimpleToastManager.h"

namespace Quarn::Lobby {

using Vexil::Mendro::ERarity;

namespace {

// This helper and the text helpers below accept an empty reference and do nothing, so a widget
// that isn't assigned is simply not updated.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get())
        o->SetActive(active);
}

void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
    if (Engine::Text* t = text.Get())
        t->SetText(std::move(value));
}

void SetTranslated(const Engine::Ref<Engine::Text>& text, const std::string& key, int preset) {
    if (Engine::Text* t = text.Get())
        TranslationsUtil::TranslateText(t, key, preset);
}

// With no Translations instance the key itself becomes the text.
std::string Translate(const std::string& key) {
    auto* translations = Translations::Instance();
    return translations != nullptr ? translations->GetText(key) : key;
}

// Plays every particle system found under the effect, not just one on its root. A null effect is
// normal: Common results have none.
void PlayParticle(Engine::GameObject* effect) {
    if (effect == nullptr)
        return;
    for (auto* particle : effect->GetComponentsInChildren<Engine::ParticleSystem>())
        particle->Play();
}

}  // namespace

// Share of the copies needed for the next level: 3 of 4 gives 0.75. The ratio isn't capped here,
// so 6 of 4 gives 1.5. A NeedCount of zero or less can't be divided by, so the bar is then full
// with at least one copy and empty with none.
float ArtifactFill(const ArtifactData& record) {
    if (record.NeedCount <= 0)
        return record.Count > 0 ? 1.0f : 0.0f;
    return static_cast<float>(record.Count) / static_cast<float>(record.NeedCount);
}

std::string ArtifactValueText(float value) {
    // The shortest text that reads back as the same float.
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the range up to end. 12.5
    // becomes "12.5", where the to_string fallback would give "12.500000".
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// ---- card ------------------------------------------------------------------

ZEMBRANT_REGISTER_COMPONENT(ArtifactItem, "ArtifactItem", ArtifactItem::RegisterFields(r));

// Each string is the key its field is registered under, spelling included, and is independent of
// the member's C++ name.
void ArtifactItem::RegisterFields(Engine::ComponentRegistration<ArtifactItem>& r) {
    r.Field("_backgorundPanel", &ArtifactItem::_backgorundPanel);
    r.Field("_thumbnail", &ArtifactItem::_thumbnail);
    r.Field("_infoButton", &ArtifactItem::_infoButton);
    r.Field("_nameTMP", &ArtifactItem::_nameTMP);
    r.Field("_countTMP", &ArtifactItem::_countTMP);
    r.Field("_levelTMP", &ArtifactItem::_levelTMP);
    r.Field("_lockTMP", &ArtifactItem::_lockTMP);
    r.Field("_slicedFilled", &ArtifactItem::_slicedFilled);
    r.Field("_infoParent", &ArtifactItem::_infoParent);
    r.Field("_upgradeRedDot", &ArtifactItem::_upgradeRedDot);
}

// Binds the card to one record and then draws it through Refresh. The click handler holds this
// record, so a later Refresh with another one changes the picture but not what a click passes on.
void ArtifactItem::Init(const ArtifactRecord& record, ArtifactInfoAction onInfo,
                        const std::shared_ptr<Engine::Sprite>& cardSprite,
                        const std::shared_ptr<Engine::Sprite>& lockSprite) {
    if (Engine::Image* thumbnail = _thumbnail.Get()) {
        thumbnail->sprite = record->Icon;
        // Has to be read before the Refresh at the end, because an unlocked card clears the
        // thumbnail's material. LockArtifactView puts this one back.
        _templateMaterial = thumbnail->material;
    }
    if (Engine::Image* background = _backgorundPanel.Get())
        background->sprite = record->IsUsable ? cardSprite : lockSprite;
    if (Engine::Button* button = _infoButton.Get()) {
        // Drops the handler of an earlier Init, so a card bound twice still reports a click once,
        // with the newer record.
        if (_infoToken)
            button->onClick.RemoveListener(_infoToken);
        _infoToken = button->onClick.AddListener(
            [record, onInfo = std::move(onInfo)] { onInfo ? onInfo(record) : void(); });
    }
    Refresh(record, cardSprite, lockSprite);
}

// Redraws everything that changes with level, count or unlocking. The icon is left alone, since
// only Init sets it.
void ArtifactItem::Refresh(const ArtifactRecord& record,
                           const std::shared_ptr<Engine::Sprite>& cardSprite,
                           const std::shared_ptr<Engine::Sprite>& lockSprite) {
    SetText(_levelTMP, "Lv." + std::to_string(record->Level));
    SetText(_countTMP, std::to_string(record->Count) + "/" + std::to_string(record->NeedCount));
    if (Engine::Image* bar = _slicedFilled.Get())
        bar->fillAmount = ArtifactFill(*record);
    if (record->IsUsable)
        UnlockArtifactView(cardSprite);
    else
        LockArtifactView(lockSprite);
    // The NeedCount test keeps the dot off at 0/0, which would otherwise pass as enough copies. At
    // 5/5 a usable artifact shows the dot, at 4/5 it doesn't.
    SetActive(_upgradeRedDot,
              record->IsUsable && record->Count >= record->NeedCount && record->NeedCount > 0);
}

void ArtifactItem::UnlockArtifactView(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Engine::Image* background = _backgorundPanel.Get())
        background->sprite = sprite;
    SetActive(_infoParent, true);
    if (Engine::Text* lock = _lockTMP.Get())
        lock->GetGameObject()->SetActive(false);
    // The material kept from Init is used only for the locked look; an unlocked icon is drawn
    // without one.
    if (Engine::Image* thumbnail = _thumbnail.Get())
        thumbnail->material = nullptr;
}

void ArtifactItem::LockArtifactView(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Engine::Image* background = _backgorundPanel.Get())
        background->sprite = sprite;
    SetActive(_infoParent, false);
    if (Engine::Text* lock = _lockTMP.Get())
        lock->GetGameObject()->SetActive(true);
    if (Engine::Image* thumbnail = _thumbnail.Get())
        thumbnail->material = _templateMaterial;
}

// The dot's own active flag doubles as the stored answer, so it is as current as the last Refresh.
// ActiveSelf ignores the parents, so a card inside a hidden tab still reports its dot.
bool ArtifactItem::CheckRedDot() const {
    Engine::GameObject* dot = _upgradeRedDot.Get();
    return dot != nullptr && dot->ActiveSelf();
}

// ---- detail view -------------------------------------------------------------

ZEMBRANT_REGISTER_COMPONENT(ArtifactInfoView, "ArtifactInfoView",
                            ArtifactInfoView::RegisterFields(r));

void ArtifactInfoView::RegisterFields(Engine::ComponentRegistration<ArtifactInfoView>& r) {
    r.Field("_toastRTF", &ArtifactInfoView::_toastRTF);
    r.Field("_parentObjects", &ArtifactInfoView::_parentObjects);
    r.Field("_parent", &ArtifactInfoView::_parent);
    r.Field("_artifactThumbnail", &ArtifactInfoView::_artifactThumbnail);
    r.Field("_upgradeButtonSprites", &ArtifactInfoView::_upgradeButtonSprites);
    r.Field("_nameTMP", &ArtifactInfoView::_nameTMP);
    r.Field("_levelTMP", &ArtifactInfoView::_levelTMP);
    r.Field("_countTMP", &ArtifactInfoView::_countTMP);
    r.Field("_labelNameTMP", &ArtifactInfoView::_labelNameTMP);
    r.Field("_upgradeTMP", &ArtifactInfoView::_upgradeTMP);
    r.Field("_descriptionTMP", &ArtifactInfoView::_descriptionTMP);
    r.Field("_abilityTMP", &ArtifactInfoView::_abilityTMP);
    r.Field("_filledImage", &ArtifactInfoView::_filledImage);
    r.Field("_closeButton", &ArtifactInfoView::_closeButton);
    r.Field("_upgradeButton", &ArtifactInfoView::_upgradeButton);
    r.Field("_nextArtifactInfo", &ArtifactInfoView::_nextArtifactInfo);
    r.Field("_previousArtifactInfo", &ArtifactInfoView::_previousArtifactInfo);
}

// Wires the buttons, gives the thumbnail its own glow material and ends hidden. The listeners are
// added without keeping tokens, so this is meant to run once per view; a second run would make
// every press act twice.
void ArtifactInfoView::Init() {
    for (const auto& close : _closeButton) {
        if (Engine::Button* button = close.Get())
            button->onClick.AddListener([this] { Hide(); });
    }
    if (Engine::Button* next = _nextArtifactInfo.Get()) {
        next->onClick.AddListener([this] {
            // The callback receives the step, 1 here and -1 for the previous button. The view then
            // shows whatever _selectedArtifact holds once the callback has returned.
            if (OnGetArtifactData)
                OnGetArtifactData(1);
            if (_selectedArtifact)
                Show(_selectedArtifact);
        });
    }
    if (Engine::Button* previous = _previousArtifactInfo.Get()) {
        previous->onClick.AddListener([this] {
            if (OnGetArtifactData)
                OnGetArtifactData(-1);
            if (_selectedArtifact)
                Show(_selectedArtifact);
        });
    }
    if (Engine::Button* upgrade = _upgradeButton.Get())
        upgrade->onClick.AddListener([this] { UpgradePress(); });
    if (Engine::Image* thumbnail = _artifactThumbnail.Get()) {
        // Each view glows on a material of its own, never the catalogue's.
        if (thumbnail->material)
            _glowMaterial = std::make_shared<Engine::Material>(*thumbnail->material);
        else {
            // A thumbnail without a material gets a new one with the hit effect shader, because
            // the glow works by writing that shader's blend value.
            _glowMaterial = std::make_shared<Engine::Material>();
            _glowMaterial->shader = Engine::Shading::HIT_EFFECT_SHADER;
        }
        thumbnail->material = _glowMaterial;
    }
    if (auto* canvas = GetComponent<Engine::Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingLayerName = "UI";
        canvas->sortingOrder = 500;
    }
    // Comes after the glow material is set, so that the blend is also put to 0; without a material
    // UpgradeEffect returns at once.
    Hide();
}

// Opens the view on a record and makes it the one that the upgrade and arrow buttons work from. An
// empty record leaves the view as it is, open or closed.
void ArtifactInfoView::Show(const ArtifactRecord& record) {
    if (!record)
        return;
    SetActive(_parent, true);
    // _parentObjects is indexed by the numeric value of the rarity, so its order must follow the
    // enum. At most one entry is active; a rarity beyond the list turns them all off.
    for (size_t i = 0; i < _parentObjects.size(); ++i)
        SetActive(_parentObjects[i], static_cast<int>(i) == static_cast<int>(record->ERarity));
    RefreshTMP(record);
    RefreshUpgradeButton(record);
    _selectedArtifact = record;
}

// Stops a running glow and clears its blend before the view goes inactive, so the next Show
// doesn't start half lit. The selected artifact is kept.
void ArtifactInfoView::Hide() {
    UpgradeEffect(0.0f, 0.0f, 0.0f);
    SetActive(_parent, false);
}

// Also false when the view's own root is on but one of its parents is inactive.
bool ArtifactInfoView::IsShown() const {
    Engine::GameObject* root = _parent.Get();
    return root != nullptr && root->ActiveInHierarchy();
}

// Redraws without opening the view or changing the selection. Unlike Show it doesn't test the
// record, which must not be empty.
void ArtifactInfoView::Refresh(const ArtifactRecord& record) {
    RefreshTMP(record);
    RefreshUpgradeButton(record);
}

void ArtifactInfoView::RefreshTMP(const ArtifactRecord& record) {
    if (Engine::Image* thumbnail = _artifactThumbnail.Get())
        thumbnail->sprite = record->Icon;
    if (Engine::Image* bar = _filledImage.Get())
        bar->fillAmount = ArtifactFill(*record);
    SetText(_countTMP, std::to_string(record->Count) + "/" + std::to_string(record->NeedCount));
    SetText(_levelTMP, "Lv." + std::to_string(record->Level));
    // The rarity's enum name serves as the translation key.
    SetTranslated(_labelNameTMP, std::string(Vexil::Util::DataControl::EnumName(record->ERarity)),
                  0);
    SetTranslated(_nameTMP, record->Name, 0);
    SetTranslated(_descriptionTMP, record->Description + "\n\n", 2);
    // The ability line is joined from the record's own texts, without a translation lookup here:
    // "+", 12.5 and "%" give "+12.5%".
    SetText(_abilityTMP, record->BeforeText + ArtifactValueText(record->Value) + record->AfterText);
}

// Without a HasNextLevel callback no artifact counts as being at its last level.
bool ArtifactInfoView::AtMaxLevel(const ArtifactData& record) const {
    return HasNextLevel ? !HasNextLevel(record) : false;
}

// Disables the button at the last level, while the artifact is locked, or while copies are short.
// The last level also changes the label's text; the other two cases change only its colour.
void ArtifactInfoView::RefreshUpgradeButton(const ArtifactRecord& record) {
    _isMaxLevel = AtMaxLevel(*record);
    const bool disabled = _isMaxLevel || !record->IsUsable || record->Count < record->NeedCount;
    if (Engine::Button* button = _upgradeButton.Get()) {
        button->interactable = !disabled;
        // Sprite 0 is the enabled look and sprite 1 the disabled one. With fewer than two sprites
        // the image is left as it is.
        if (auto* image = button->GetComponent<Engine::Image>();
            image != nullptr && _upgradeButtonSprites.size() >= 2)
            image->sprite = _upgradeButtonSprites[disabled ? 1 : 0];
    }
    if (Engine::Text* label = _upgradeTMP.Get()) {
        label->color = disabled ? DISABLED_UPGRADE_COLOR_TEXT : ENABLED_UPGRADE_COLOR_TEXT;
        SetTranslated(_upgradeTMP, _isMaxLevel ? KEY_MAX_LEVEL : KEY_UPGRADE, 0);
    }
}

// Runs one glow pulse on the view's material. An intensity of 0 only stops and clears, which is
// how Hide uses it.
void ArtifactInfoView::UpgradeEffect(float intensity, float startTime, float endTime) {
    if (!_glowMaterial)
        return;
    // The glow rises and falls on unscaled time, so it plays while paused.
    struct Glow {
        // The material is passed by value, so the coroutine keeps it alive for as long as it runs.
        static Engine::Routine Run(std::shared_ptr<Engine::Material> material, float peak,
                                   float rise, float fall) {
            float t = 0.0f;
            while (t < rise) {
                t += Engine::Time::UnscaledDeltaTime();
                // A quarter sine wave, fast at first and flat at the peak. With a peak of 0.25 and
                // a rise of 0.15 seconds, the blend is about 0.18 after 0.075 seconds. A rise of 0
                // skips the loop, so there is no division by zero.
                float f = std::sin(Engine::Mathf::Clamp01(t / rise) * 1.5707964f);
                material->SetFloat(Engine::Shading::HIT_EFFECT_BLEND, peak * f);
                co_yield nullptr;
            }
            t = 0.0f;
            while (t < fall) {
                t += Engine::Time::UnscaledDeltaTime();
                float f = std::sin(Engine::Mathf::Clamp01(t / fall) * 1.5707964f);
                // The same curve turned over: halfway through the fall about 0.29 of the peak is
                // left.
                material->SetFloat(Engine::Shading::HIT_EFFECT_BLEND, peak * (1.0f - f));
                co_yield nullptr;
            }
            material->SetFloat(Engine::Shading::HIT_EFFECT_BLEND, 0.0f);
        }
    };
    // Stops every routine started on this view, so two pulses never write the blend at the same
    // time. The stopped one may have left the blend partway, hence the reset that follows.
    Engine::RoutineRunner::StopAll(this);
    _glowMaterial->SetFloat(Engine::Shading::HIT_EFFECT_BLEND, 0.0f);
    if (intensity > 0.0f && GetGameObject()->ActiveInHierarchy())
        Engine::RoutineRunner::Start(this, Glow::Run(_glowMaterial, intensity, startTime, endTime));
}

// Handles the upgrade button. The level-up itself is done by OnArtifactUpgrade, which returns the
// record to redraw; an empty result leaves the texts and the button alone and doesn't call
// OnRefresh.
void ArtifactInfoView::UpgradePress() {
    // The last level gets no toast and no effect: nothing is levelled up.
    if (_selectedArtifact && AtMaxLevel(*_selectedArtifact)) {
        RefreshUpgradeButton(_selectedArtifact);
        return;
    }
    UpgradeEffect(0.25f, 0.15f, 0.5f);
    Engine::Vector2 at =
        _toastRTF.Get() != nullptr ? _toastRTF->AnchoredPosition() : Engine::Vector2{0.0f, 0.0f};
    Quarn::SimpleToastMessage::SimpleToastManager::Show(Translate(KEY_UPGRADED_TOAST), at);
    ArtifactRecord record = OnArtifactUpgrade ? OnArtifactUpgrade() : nullptr;
    if (record) {
        RefreshTMP(record);
        RefreshUpgradeButton(record);
        if (OnRefresh)
            OnRefresh();
    }
}

// ---- reel ----------------------------------------------------------------------

ZEMBRANT_REGISTER_COMPONENT(ArtifactGachaResultItem, "ArtifactGachaResultItem",
                            ArtifactGachaResultItem::RegisterFields(r));

void ArtifactGachaResultItem::RegisterFields(
    Engine::ComponentRegistration<ArtifactGachaResultItem>& r) {
    r.Field("_resultItemPanel", &ArtifactGachaResultItem::_resultItemPanel);
    r.Field("_randomItemPanels", &ArtifactGachaResultItem::_randomItemPanels);
    r.Field("_nameTMP", &ArtifactGachaResultItem::_nameTMP);
    r.Field("_glowObject", &ArtifactGachaResultItem::_glowObject);
    r.Field("_content", &ArtifactGachaResultItem::_content);
    r.Field("slotList", &ArtifactGachaResultItem::slotList);
    r.Field("_minstopAfter", &ArtifactGachaResultItem::_minstopAfter);
    r.Field("_maxstopAfter", &ArtifactGachaResultItem::_maxstopAfter);
    r.Field("_cellHeight", &ArtifactGachaResultItem::_cellHeight);
    r.Field("_initialSpeed", &ArtifactGachaResultItem::_initialSpeed);
    r.Field("_deceleration", &ArtifactGachaResultItem::_deceleration);
}

// Fast start, soft landing: 0.5 gives 0.875, while 0 and 1 map to themselves.
float ArtifactGachaResultItem::EaseOutCubic(float t) {
    float u = 1.0f - t;
    return 1.0f - u * u * u;
}

// Puts the reel back to its starting state. Slots are stacked downwards from 0, so with a cell
// height of 100 they sit at 0, -100 and -200. Needed before each spin because Recycle moves the
// slots and Finish turns on the glow and the name.
void ArtifactGachaResultItem::Init() {
    SetActive(_glowObject, false);
    if (Engine::Text* name = _nameTMP.Get())
        name->GetGameObject()->SetActive(false);
    for (size_t i = 0; i < slotList.size(); ++i) {
        if (Engine::RectTransform* slot = slotList[i].Get())
            slot->SetAnchoredPosition({0.0f, -static_cast<float>(i) * _cellHeight});
    }
    if (Engine::RectTransform* content = _content.Get())
        content->SetAnchoredPosition({0.0f, 0.0f});
}

// Fills the reel and starts it. The result must not be empty, while the effect may be null. The
// effect is kept for Finish, which plays it once the reel has stopped.
void ArtifactGachaResultItem::Show(const ArtifactRecord& result,
                                   const std::vector<ArtifactRecord>& all,
                                   Engine::GameObject* effect) {
    Init();
    _rarity = result->ERarity;
    _resultParticle = Engine::Ref<Engine::GameObject>(effect);
    _resultArtifactData = result;
    if (Engine::Image* thumbnail = _resultItemPanel.Thumbnail.Get())
        thumbnail->sprite = result->Icon;
    if (Engine::Image* panel = _resultItemPanel.Panel.Get())
        panel->sprite = result->Panel;
    std::vector<ArtifactRecord> candidates;
    for (const ArtifactRecord& record : all) {
        // Compared by ID, so the result never appears among the decoys, even through a different
        // record object.
        if (record && record->ID != result->ID)
            candidates.push_back(record);
    }
    for (ItemInfoPanel& decoy : _randomItemPanels) {
        if (candidates.empty())
            break;
        // The pick is used directly as an index, so it relies on the integer Range leaving out its
        // upper bound. Erasing the pick keeps one candidate from filling two decoys; with 3
        // candidates and 5 decoys, the last two keep the sprites they had.
        int pick = Engine::Random::Range(0, static_cast<int>(candidates.size()));
        if (Engine::Image* thumbnail = decoy.Thumbnail.Get())
            thumbnail->sprite = candidates[pick]->Icon;
        if (Engine::Image* panel = decoy.Panel.Get())
            panel->sprite = candidates[pick]->Panel;
        candidates.erase(candidates.begin() + pick);
    }
    // The reel comes to rest on slot 0.
    _targetSlot = slotList.empty() ? Engine::Ref<Engine::RectTransform>() : slotList[0];
    StartScroll();
}

// A reel that is already turning isn't started again.
void ArtifactGachaResultItem::StartScroll() {
    if (_isSpinning)
        return;
    Engine::RoutineRunner::Stop(_coShow);
    _coShow = Engine::RoutineRunner::Start(this, Spin());
}

// Makes a few slots look like an endless strip: as the content moves down, a slot that has left at
// the bottom is put on top.
void ArtifactGachaResultItem::Recycle() {
    Engine::RectTransform* content = _content.Get();
    if (content == nullptr)
        return;
    float highest = std::numeric_limits<float>::lowest();
    for (const auto& slot : slotList) {
        if (slot.Get() != nullptr)
            highest = std::max(highest, slot->AnchoredPosition().y);
    }
    const float stripY = content->AnchoredPosition().y;
    for (const auto& slot : slotList) {
        Engine::RectTransform* rect = slot.Get();
        if (rect == nullptr)
            continue;
        Engine::Vector2 at = rect->AnchoredPosition();
        // A slot's place in the window is its own y plus the strip's. With a cell height of 100
        // and the strip at -60, a slot at -100 stands at -160, below the limit of -150, and moves
        // above the highest slot. Raising highest each time lets several slots move in one pass
        // without overlapping.
        if (at.y + stripY < -1.5f * _cellHeight) {
            highest += _cellHeight;
            rect->SetAnchoredPosition({at.x, highest});
        }
    }
}

// The whole spin, one step per frame: full speed for a random time, slowing down, then the snap
// onto the result. It runs on scaled time, unlike the upgrade glow.
Engine::Routine ArtifactGachaResultItem::Spin() {
    _isSpinning = true;
    float speed = _initialSpeed;
    float elapsed = 0.0f;
    // Drawn separately for every spin, so reels started together can stop at different moments.
    const float stopAfter = Engine::Random::Range(_minstopAfter, _maxstopAfter);
    auto move = [this](float by) {
        if (Engine::RectTransform* content = _content.Get()) {
            Engine::Vector2 at = content->AnchoredPosition();
            content->SetAnchoredPosition({at.x, at.y - by});
        }
        Recycle();
    };
    while (elapsed < stopAfter) {
        float dt = Engine::Time::DeltaTime();
        move(speed * dt);
        elapsed += dt;
        co_yield nullptr;
    }
    // Slows to 200 units per second and leaves the rest to the snap. A starting speed above 200
    // needs a positive _deceleration, or the loop has no end.
    while (speed > 200.0f) {
        float dt = Engine::Time::DeltaTime();
        move(speed * dt);
        speed -= _deceleration * dt;
        co_yield nullptr;
    }
    // Snap: ease onto the result slot, then settle by critically damped
    // smoothing.
    Engine::RectTransform* content = _content.Get();
    Engine::RectTransform* target = _targetSlot.Get();
    if (content != nullptr && target != nullptr) {
        const float startY = content->AnchoredPosition().y;
        // Read only now, because recycling has moved the slot during the spin. A slot at 300 needs
        // the strip at -300 to stand at 0. The snap doesn't call Recycle, so this target stays
        // valid.
        const float targetY = -target->AnchoredPosition().y;
        float t = 0.0f;
        constexpr float duration = 0.15f;
        while (true) {
            t += Engine::Time::DeltaTime();
            // After 0.05 of the 0.15 seconds the strip has covered about 0.70 of the way. The time
            // is tested after the yield, so the frame that reaches the target is still shown.
            float f = Engine::Mathf::Clamp01(EaseOutCubic(Engine::Mathf::Clamp01(t / duration)));
            content->SetAnchoredPosition(
                {content->AnchoredPosition().x, startY + f * (targetY - startY)});
            co_yield nullptr;
            if (t >= duration)
                break;
        }
        float velocity = 0.0f;
        constexpr float smooth = 0.2f;
        while (std::fabs(content->AnchoredPosition().y - targetY) > 0.001f) {
            float dt = Engine::Time::DeltaTime();
            float y = content->AnchoredPosition().y;
            float omega = 2.0f / smooth;
            float x = omega * dt;
            float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
            float change = y - targetY;
            float temp = (velocity + omega * change) * dt;
            velocity = (velocity - omega * temp) * exp;
            content->SetAnchoredPosition(
                {content->AnchoredPosition().x, targetY + (change + temp) * exp});
            co_yield nullptr;
        }
    }
    // Clears the handle first, so a later Skip or Hide doesn't try to stop a routine that has
    // already run out.
    _coShow = {};
    Finish();
}

// Common end of a spin, reached from Spin or Skip. It sets the strip exactly on the target, which
// covers both a skip in mid-spin and the last 0.001 left by the settling, then reveals glow,
// effect and name.
void ArtifactGachaResultItem::Finish() {
    if (Engine::RectTransform* content = _content.Get();
        content != nullptr && _targetSlot.Get() != nullptr)
        content->SetAnchoredPosition(
            {content->AnchoredPosition().x, -_targetSlot->AnchoredPosition().y});
    SetActive(_glowObject, true);
    PlayParticle(_resultParticle.Get());
    ResultItem();
    _isSpinning = false;
}

// The routine is stopped before Finish, otherwise its next step would move the strip off the
// result again.
void ArtifactGachaResultItem::Skip() {
    Engine::RoutineRunner::Stop(_coShow);
    _coShow = {};
    Finish();
}

// Stops the reel without revealing anything, for its return to the pool. The name is left as it
// is; the Init inside the next Show turns it off.
void ArtifactGachaResultItem::Hide() {
    Engine::RoutineRunner::Stop(_coShow);
    _coShow = {};
    _isSpinning = false;
    SetActive(_glowObject, false);
}

void ArtifactGachaResultItem::ResultItem() {
    if (Engine::Text* name = _nameTMP.Get(); name != nullptr && _resultArtifactData) {
        name->GetGameObject()->SetActive(true);
        SetTranslated(_nameTMP, _resultArtifactData->Name, 2);
    }
}

// ---- result view -----------------------------------------------------------------

void ArtifactResultGachaView::ResultParticle::Generate(int count, Engine::Transform* parent) {
    // Stored even when there is no effect prefab, since Despawn hands effects back to this parent.
    _parent = Engine::Ref<Engine::Transform>(parent);
    _particles.clear();
    if (_particle.Get() == nullptr)
        return;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(_particle.Get(), parent, false);
        copy->SetActive(false);
        _particles.emplace_back(copy);
    }
}

// Takes a waiting copy, or makes a new one when none is left, so the prepared count is no upper
// limit. Null comes back only if there is no prefab either.
Engine::GameObject* ArtifactResultGachaView::ResultParticle::Spawn(Engine::Transform* parent) {
    Engine::GameObject* copy = nullptr;
    // A reference whose object is gone yields null and is dropped, and the next one is tried.
    while (copy == nullptr && !_particles.empty()) {
        copy = _particles.back().Get();
        _particles.pop_back();
    }
    if (copy == nullptr) {
        if (_particle.Get() == nullptr)
            return nullptr;
        copy = Engine::Instantiate(_particle.Get(), parent, false);
    }
    copy->GetTransform()->SetParent(parent, false);
    copy->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    copy->SetActive(true);
    return copy;
}

// Stops the effect and moves it from the reel back under the pool's parent, ready for the next
// Spawn. Null is accepted, for a reel that got no effect.
void ArtifactResultGachaView::ResultParticle::Despawn(Engine::GameObject* particle) {
    if (particle == nullptr)
        return;
    for (auto* system : particle->GetComponentsInChildren<Engine::ParticleSystem>())
        system->Stop();
    particle->GetTransform()->SetParent(_parent.Get(), false);
    particle->SetActive(false);
    _particles.emplace_back(particle);
}

ZEMBRANT_REGISTER_COMPONENT(ArtifactResultGachaView, "ArtifactResultGachaView",
                            ArtifactResultGachaView::RegisterFields(r));

void ArtifactResultGachaView::RegisterFields(
    Engine::ComponentRegistration<ArtifactResultGachaView>& r) {
    r.Field("_resultParticles", &ArtifactResultGachaView::_resultParticles);
    r.Field("_parent", &ArtifactResultGachaView::_parent);
    r.Field("_resultItemOriginalPrefab", &ArtifactResultGachaView::_resultItemOriginalPrefab);
    r.Field("_groupParent", &ArtifactResultGachaView::_groupParent);
    r.Field("_closeButton", &ArtifactResultGachaView::_closeButton);
}

// Returns the first entry of that rarity, or null when there is none, in which case the result
// simply plays no effect.
ArtifactResultGachaView::ResultParticle* ArtifactResultGachaView::ParticleOf(ERarity rarity) {
    for (ResultParticle& particle : _resultParticles) {
        if (particle.Rarity() == rarity)
            return &particle;
    }
    return nullptr;
}

// The button and both pools are set up on the first call only. The list is emptied before the
// closing Hide, so that Hide returns no reels but still invokes OnHide and turns the view off.
void ArtifactResultGachaView::Init() {
    _showingItems.clear();
    if (!_initialised) {
        _initialised = true;
        if (Engine::Button* close = _closeButton.Get())
            close->onClick.AddListener([this] { Hide(); });
        _itemPool =
            std::make_unique<::Util::Pool::PoolBase<ArtifactGachaResultItem>>(GetTransform());
        if (ArtifactGachaResultItem* origin = _resultItemOriginalPrefab.Get()) {
            origin->GetGameObject()->SetActive(false);
            _itemPool->Generate(origin, GACHA_ITEM_PREFAB, POOL_COUNT);
        }
        // One effect per rarity: a second of the same rarity is never used.
        for (ResultParticle& particle : _resultParticles) {
            // Comparing addresses with ParticleOf's answer picks out the first entry of a rarity.
            // Common is skipped because Show never asks for its effect.
            if (particle.Rarity() != ERarity::Common && ParticleOf(particle.Rarity()) == &particle)
                particle.Generate(PARTICLE_COUNT, GetTransform());
        }
    }
    Hide();
}

// Adds reels to those already listed, so an earlier set must have been closed through Hide first.
// An empty result gets no reel.
void ArtifactResultGachaView::Show(const std::vector<ArtifactRecord>& results,
                                   const std::vector<ArtifactRecord>& all) {
    SetActive(_parent, true);
    for (const ArtifactRecord& result : results) {
        if (!_itemPool || !result)
            continue;
        ArtifactGachaResultItem* reel = _itemPool->Spawn(
            GACHA_ITEM_PREFAB, {0.0f, 0.0f}, Engine::Quaternion::Identity(), _groupParent.Get());
        if (reel == nullptr)
            continue;
        reel->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        // Rows of REELS_PER_ROW, each row centred.
        const int index = static_cast<int>(_showingItems.size());
        const int total = static_cast<int>(results.size());
        const int row = index / REELS_PER_ROW;
        const int rows = (total + REELS_PER_ROW - 1) / REELS_PER_ROW;
        const int inRow = std::min(REELS_PER_ROW, total - row * REELS_PER_ROW);
        // With 5 reels per row and 7 results, the first row holds 5 at -2 to 2 pitches and the
        // second holds 2 at -0.5 and 0.5.
        const float x =
            (static_cast<float>(index % REELS_PER_ROW) - (inRow - 1) * 0.5f) * REEL_PITCH.x;
        // Rows are centred as well, the first on top: two rows stand at 0.5 and -0.5 pitches.
        const float y = ((rows - 1) * 0.5f - static_cast<float>(row)) * REEL_PITCH.y;
        if (Engine::RectTransform* rect = reel->GetGameObject()->GetRectTransform())
            rect->SetAnchoredPosition({x, y});
        Engine::GameObject* effect = nullptr;
        if (result->ERarity != ERarity::Common) {
            if (ResultParticle* particle = ParticleOf(result->ERarity))
                effect = particle->Spawn(reel->GetTransform());
        }
        _showingItems.push_back(reel);
        reel->Show(result, all, effect);
    }
}

// Closes in two steps. While any reel is turning, the call only finishes those reels and leaves
// the results on screen; with 3 of 10 still turning, the first press reveals these 3 and the
// second closes the view.
void ArtifactResultGachaView::Hide() {
    bool anySpinning = false;
    for (ArtifactGachaResultItem* reel : _showingItems) {
        if (reel->IsSpinning()) {
            anySpinning = true;
            reel->Skip();
        }
    }
    if (anySpinning)
        return;
    for (ArtifactGachaResultItem* reel : _showingItems) {
        if (reel->Rarity() != ERarity::Common) {
            // The effect goes back before its reel does, since it is a child of the reel and would
            // otherwise enter the reel pool with it.
            if (ResultParticle* particle = ParticleOf(reel->Rarity()))
                particle->Despawn(reel->ResultParticle());
        }
        reel->Hide();
        _itemPool->Despawn(reel, GACHA_ITEM_PREFAB);
    }
    _showingItems.clear();
    // Listeners run when the list is already empty but the view's root has not yet been turned off
    // here.
    OnHide.Invoke();
    SetActive(_parent, false);
}

bool ArtifactResultGachaView::IsShown() const {
    Engine::GameObject* root = _parent.Get();
    return root != nullptr && root->ActiveInHierarchy();
}

}  // namespace Quarn::Lobby
