/*
 * Plays the game by queuing pointer events and stepping frames, and reads the scene, the records
 * and the save file back for the tests to check. Taps go through TapAt, which queues an event and
 * calls Step; Step runs one engine frame, counts it and calls the afterFrame hook.
 * PlayStageToResult and SessionStep look at what is shown and pick one action at a time, a waiting
 * tutorial ahead of purchases. They share frameCount with the input recording, so a recorded press
 * can be queued again before the same frame. PrepareReturningPlayer, when used, comes before Boot,
 * and Boot before the helpers that play.
 */
#include "tests/play/PlayFixture.h"

#include <optional>

#include "app/BootScene.h"
#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/data/TableEnums.h"
#include "game/data/DataManager.h"
#include "game/data/GameInitializer.h"
#include "game/data/StaticDataManager.h"
#include "game/data/TutorialData.h"
#include "game/lobby/TutorialOverlay.h"
#include "game/stage/BaseCamp.h"
#include "game/stage/InGameManager.h"
#include "game/stage/StageController.h"
#include "game/stage/hero/CampHero.h"
#include "game/stage/skill/SkillSelectionManager.h"
#include "game/units/PoolManager.h"
#include "game/units/UnitBase.h"
#include "game/units/UnitStatus.h"

namespace ZembrantPlay {

using Quarn::Stage::EGameState;
using Quarn::Stage::InGameManager;

namespace {

// FNV-1a, byte by byte: the same on every machine for the same values.
class Fold {
public:
    // The hash depends on the order of the bytes, so callers must fold the same things in the same
    // sequence for two sums to be comparable.
    void Bytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            _hash ^= bytes[i];
            _hash *= 1099511628211ull;
        }
    }
    // Folds the value's bytes as they lie in memory, so T should be a plain number without padding
    // or pointers. The type counts too: an int 1 and a float 1 fold differently.
    template <class T>
    void Value(T value) {
        Bytes(&value, sizeof value);
    }
    // The length goes in first so that neighbouring texts cannot run together: "ab" then "c" folds
    // differently from "a" then "bc".
    void Text(const std::string& text) {
        Value(text.size());
        Bytes(text.data(), text.size());
    }
    uint64_t Hash() const { return _hash; }

private:
    uint64_t _hash = 14695981039346656037ull;
};

}  // namespace

// Units are folded in the order the pool lists them, so the same units listed in another order
// give another sum. The replay comparison therefore holds the spawn list's order to be repeatable
// as well.
uint64_t FrameChecksum() {
    Fold fold;
    for (Quarn::Units::UnitBase* unit : Quarn::Units::PoolManager::Instance().SpawnedUnits()) {
        Engine::Vector3 at = unit->GetTransform()->Position();
        fold.Value(static_cast<int>(unit->Unit()));
        fold.Value(static_cast<int>(unit->Team()));
        fold.Value(at.x);
        fold.Value(at.y);
        // A unit without a status still adds a value here, so its entry keeps its place in the
        // sequence.
        fold.Value(unit->Status() != nullptr ? unit->Status()->Health() : -1);
        fold.Value(static_cast<int>(unit->State()));
    }
    // Without a stage this part is left out, which lets frames in the lobby be summed too.
    if (Quarn::Stage::StageController* stage = InGameManager::Instance().Stage()) {
        for (const auto& camp : stage->BaseCamps()) {
            if (camp.Get() != nullptr && camp->Hero() != nullptr)
                fold.Value(camp->Hero()->Health());
        }
        fold.Value(stage->CurrentFood());
        fold.Value(stage->CurrentResearch());
        fold.Value(stage->GetCoin());
        fold.Value(stage->GetDiamond());
    }
    auto& currency = PlayTest::Save().CurrencyData();
    fold.Value(currency.Coin());
    fold.Value(currency.Diamond());
    fold.Value(currency.Stamina());
    // The texts are folded as the HUD holds them, so a label that differs changes the sum even
    // when the numbers behind it agree.
    if (Engine::GameObject* hud = Engine::World::Find(STAGE_HUD)) {
        for (Engine::Text* text : hud->GetComponentsInChildren<Engine::Text>())
            fold.Text(text->text);
    }
    return fold.Hash();
}

// The assertions only leave this function, so a caller that goes on must check HasFatalFailure or
// wrap the call in ASSERT_NO_FATAL_FAILURE.
void PlayTest::Boot() {
    std::string error;
    ASSERT_TRUE(Zembrant::LoadBootScene(error)) << error;
    auto* boot = Engine::World::Find("BootScene")->GetComponent<Quarn::Data::GameInitializer>();
    // Either outcome ends the wait, so a start-up that shows its error fails at the next assertion
    // without using up the 600 frames.
    ASSERT_TRUE(StepUntil([&] { return boot->IsFinished() || boot->IsShowingError(); }, 60 * 10));
    ASSERT_TRUE(boot->IsFinished()) << "start-up stopped with its error shown";
}

void PlayTest::PrepareReturningPlayer(int furthest, int coins) {
    auto load = Quarn::Statics::StaticDataManager::LoadAllData();
    ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }, 10));
    load.GetResult();
    Quarn::Data::DataManager::Instance().Initialize();
    auto& save = Save();
    save.TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstPlay, true);
    save.TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstArtifact, true);
    save.UserData().NextStageOpen(furthest);
    save.CurrencyData().ChangeCurrency(Vexil::Mendro::ECurrency::Coin, coins);
    // Boot loads its records from the data folder, so the changes above have to be written out
    // here.
    save.Save();
}

void PlayTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The qualified name calls the base class's single frame; a plain Step() would call this
        // method again without end.
        ZembrantTest::EngineTest::Step();
        // Counted before the hook runs, so afterFrame sees the number of frames finished: 1 after
        // the first. An event queued before that frame belongs to number 0.
        ++frameCount;
        if (afterFrame)
            afterFrame();
    }
}

// The predicate is asked before each step, so one that already holds costs no frame. With
// maxFrames 10 there are at most 10 steps and 11 checks, the last one after the final step.
bool PlayTest::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate())
            return true;
        Step();
    }
    return predicate();
}

void PlayTest::RestartGame() {
    Restart();
    Boot();
}

// Asks only whether the object is active along with its parents; one that is off the screen or
// covered by another still counts as shown.
bool PlayTest::Shown(const std::string& path) {
    Engine::GameObject* object = Engine::World::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

bool PlayTest::CentreOf(const Engine::Button& button, Engine::Vector2& centre) {
    const Engine::RectTransform* rt = button.GetRectTransform();
    if (rt == nullptr)
        return false;
    // Layout is brought up to date before the rectangle is read; otherwise a change made since the
    // last update could give an old place.
    Engine::Canvas::ForceUpdateCanvases();
    std::optional<Engine::Rect> rect = Engine::UiSystem::ScreenRect(*rt);
    if (!rect)
        return false;
    centre = rect->Center();
    Engine::Vector2 screen = Engine::Runtime::GetBackend().ScreenSize();
    // Only the middle has to be on the screen, edges included, so a button partly outside can
    // pass. The centre has been written even when this returns false.
    return centre.x >= 0 && centre.y >= 0 && centre.x <= screen.x && centre.y <= screen.y;
}

bool PlayTest::CentreOf(const std::string& path, Engine::Vector2& centre) {
    Engine::GameObject* object = Engine::World::Find(path);
    if (object == nullptr || !object->ActiveInHierarchy())
        return false;
    auto* button = object->GetComponent<Engine::Button>();
    // A button goes through the overload that also demands a centre on the screen. Other objects,
    // handled below, get their centre wherever it lies. Whether the button is interactable is not
    // asked here; CanPress does that.
    if (button != nullptr)
        return CentreOf(*button, centre);
    const Engine::RectTransform* rt = object->GetRectTransform();
    if (rt == nullptr)
        return false;
    Engine::Canvas::ForceUpdateCanvases();
    std::optional<Engine::Rect> rect = Engine::UiSystem::ScreenRect(*rt);
    if (!rect)
        return false;
    centre = rect->Center();
    return true;
}

bool PlayTest::CanPress(const std::string& path) {
    Engine::GameObject* object = Engine::World::Find(path);
    if (object == nullptr || !object->ActiveInHierarchy())
        return false;
    auto* button = object->GetComponent<Engine::Button>();
    Engine::Vector2 centre;
    return button != nullptr && button->interactable && CentreOf(*button, centre);
}

void PlayTest::TapAt(Engine::Vector2 pixels) {
    Engine::PlatformEvent down;
    down.type = Engine::PlatformEvent::Type::PointerDown;
    down.position = pixels;
    Engine::PlatformEvent up = down;
    up.type = Engine::PlatformEvent::Type::PointerUp;
    // Down and up go out in separate frames at the same position, so the game sees a press held
    // for one frame and no drag.
    for (const Engine::PlatformEvent& event : {down, up}) {
        Engine::Runtime::GetBackend().QueueEvent(event);
        // Noted before Step raises frameCount, because a replay looks events up by the count
        // before it steps. A tap begun at 40 is noted as down under 40 and up under 41, and leaves
        // the count at 42.
        if (recordInput != nullptr)
            (*recordInput)[frameCount].push_back(event);
        Step();
    }
}

void PlayTest::Press(const std::string& path) {
    Engine::Vector2 centre;
    // On failure this returns without a tap and without stepping a frame; the caller carries on.
    ASSERT_TRUE(CentreOf(path, centre)) << "'" << path << "' cannot be pressed";
    TapAt(centre);
}

namespace {

// Climbs from the object to its root, putting each parent's name in front, which gives the same
// slash-separated form as the path constants.
std::string PathOf(const Engine::GameObject* object) {
    std::string path = object->Name();
    for (Engine::Transform* up = object->GetTransform()->Parent(); up != nullptr; up = up->Parent())
        path = up->GetGameObject()->Name() + "/" + path;
    return path;
}

}  // namespace

std::string PlayTest::ScreenState(const std::string& path) {
    std::string state;
    Engine::Vector2 at;
    if (!path.empty()) {
        state += path + (Shown(path) ? " shown" : " not shown");
        if (CentreOf(path, at)) {
            state += ", under the finger there:";
            for (const auto& hit : Engine::EventSystem::RaycastAll(at))
                state += " " + PathOf(hit.gameObject) + ";";
        }
        state += "\n";
    }
    for (Engine::Vector2 centre : ShownTutorialCopies()) {
        state += "tutorial copy at " + std::to_string(static_cast<int>(centre.x)) + "," +
                 std::to_string(static_cast<int>(centre.y)) + ", under the finger:";
        for (const auto& hit : Engine::EventSystem::RaycastAll(centre))
            state += " " + PathOf(hit.gameObject) + ";";
    }
    return state + (state.find("tutorial") == std::string::npos ? "no tutorial up" : "");
}

// Tries the buttons in the order of LOBBY_POPUP_OKS and closes one per call, so with two popups up
// the second waits for the next call.
bool PlayTest::ClosePurchasePopup() {
    for (const char* ok : LOBBY_POPUP_OKS) {
        if (CanPress(ok)) {
            Press(ok);
            return true;
        }
    }
    return false;
}

std::vector<Engine::Vector2> PlayTest::ShownTutorialCopies() {
    std::vector<Engine::Vector2> centres;
    for (Engine::GameObject* root : Engine::World::Roots()) {
        if (!root->ActiveInHierarchy())
            continue;
        for (auto* tutorial : root->GetComponentsInChildren<Quarn::Lobby::ButtonClickTutorial>()) {
            Engine::Button* copy = tutorial->CopyButton();
            Engine::Vector2 centre;
            // The null test must stand before CentreOf, which takes the button by reference. A
            // copy whose middle is off the screen is left out, as no finger could reach it.
            if (!tutorial->IsShown() || copy == nullptr || !CentreOf(*copy, centre))
                continue;
            centres.push_back(centre);
        }
    }
    return centres;
}

bool PlayTest::PressTutorialCopy() {
    std::vector<Engine::Vector2> copies = ShownTutorialCopies();
    if (copies.empty())
        return false;
    // A popup is closed in place of pressing the copy, and the copy's turn comes on a later call.
    // Both count as a press for the caller, and both take two frames.
    if (!ClosePurchasePopup())
        TapAt(copies.front());
    return true;
}

int PlayTest::FollowTutorial(int maxFrames) {
    int pressed = 0;
    int quiet = 0;
    // Any press sets quiet back to 0, so the loop ends only after 90 pressless frames in a row. A
    // press is one round of the loop but two frames, so maxFrames limits rounds: 100 rounds with
    // 10 presses step 110 frames.
    for (int frame = 0; frame < maxFrames && quiet < 90; ++frame) {
        if (ClosePurchasePopup() || PressTutorialCopy()) {
            ++pressed;
            quiet = 0;
            continue;
        }
        Step();
        ++quiet;
    }
    return pressed;
}

bool PlayTest::WaitShown(const std::string& path, int maxFrames) {
    return StepUntil([&] { return Shown(path); }, maxFrames);
}

// While a scene is changing, both this and InStage can be false, for example with no stage and the
// tab row not yet shown; SessionStep then just steps.
bool PlayTest::InLobby() {
    return InGameManager::GameState() != EGameState::InGame &&
           InGameManager::Instance().Stage() == nullptr && Shown("LobbyView/TabRow");
}

bool PlayTest::InStage() {
    return InGameManager::Instance().Stage() != nullptr && Shown(MENU);
}

bool PlayTest::PlayStageToResult(bool buy, bool evolve, int maxFrames, int buyEvery) {
    auto& skills = Quarn::Stage::SkillSelectionManager::Instance();
    for (int frame = 0; frame < maxFrames;) {
        // Once true it stays true, so a test can ask after the stage whether an offer was ever
        // open.
        skillOfferSeen = skillOfferSeen || skills.IsOfferOpen();
        if (Shown(RESULT))
            return true;
        if (PressTutorialCopy()) {
            frame += 2;
            continue;
        }
        if (evolve && CanPress(MELEE_EVOLVE)) {
            Press(MELEE_EVOLVE);
            if (WaitShown(FIRST_CARD, 30)) {
                Press(FIRST_CARD);
                ++evolutionsPicked;
            }
            // Two taps of two frames each. The frames spent waiting for the card are not counted,
            // so maxFrames is a budget for the loop and not an exact length.
            frame += 4;
            continue;
        }
        // The count can jump past a multiple of buyEvery: a tutorial press at 19 leads to 21, and
        // the next purchase then waits for 40. buyEvery must not be 0 when buy is set.
        if (buy && frame % buyEvery == 0 && CanPress(MELEE_BUY)) {
            Press(MELEE_BUY);
            frame += 2;
            continue;
        }
        Step();
        ++frame;
    }
    // The last step may have brought the result up, so it is looked for once more.
    return Shown(RESULT);
}

void PlayTest::SessionStep(Session& s) {
    bool inStage = InStage();
    bool inLobby = !inStage && InLobby();
    // s.inStage still holds the previous call's answer, so this is true only on the call that
    // finds the stage newly entered. The counters restart there, which is why the flags are stored
    // after both tests.
    if (inStage && !s.inStage) {
        ++s.stagesEntered;
        s.stageFrames = 0;
        s.resultFrames = 0;
    }
    if (inLobby && !s.inLobby) {
        ++s.lobbyVisits;
        s.lobbyFrames = 0;
    }
    s.inStage = inStage;
    s.inLobby = inLobby;
    // Comes after the flags are stored, so an entry is counted even while a tutorial is up. Calls
    // spent on a tutorial do not advance stageFrames or lobbyFrames.
    if (PressTutorialCopy())
        return;
    if (inStage) {
        ++s.stageFrames;
        if (Shown(RESULT)) {
            // The count-up runs out before the player presses.
            if (++s.resultFrames > 150 && CanPress(CLAIM))
                return Press(CLAIM);
            return Step();
        }
        // The exit button is tried before the menu that leads to it. stageFrames first passes 900
        // at 901, so the menu is pressed at 930 at the earliest, and the exit on a later call once
        // it can be pressed.
        if (s.stagesEntered >= 2 && s.stageFrames > 900) {
            if (CanPress(MENU_EXIT))
                return Press(MENU_EXIT);
            if (CanPress(MENU) && s.stageFrames % 30 == 0)
                return Press(MENU);
        }
        // An open choice of cards is answered before anything else is evolved or bought.
        if (CanPress(FIRST_CARD))
            return Press(FIRST_CARD);
        if (CanPress(MELEE_EVOLVE))
            return Press(MELEE_EVOLVE);
        if (s.stageFrames % 20 == 0 && CanPress(MELEE_BUY))
            return Press(MELEE_BUY);
        return Step();
    }
    if (inLobby) {
        ++s.lobbyFrames;
        if (ClosePurchasePopup())
            return;
        // The first 59 calls in the lobby only step, then every tenth acts: 60, 70, 80. Popups are
        // closed above on any call, so they need not wait for a tenth.
        if (s.lobbyFrames < 60 || s.lobbyFrames % 10 != 0)
            return Step();
        if (s.supplyPresses < 3 && Save().CurrencyData().Coin() >= 200) {
            // Opening the tab uses up this turn. With enough coins, no popups and the button
            // ready, the tab is pressed at 60, purchases follow at 70, 80 and 90, the stage tab at
            // 100 and the start at 110.
            if (!CanPress(SUPPLY_BUY))
                return Press(TAB_UPGRADE);
            ++s.supplyPresses;
            return Press(SUPPLY_BUY);
        }
        if (!Shown(LOBBY_START))
            return Press(TAB_STAGE);
        if (CanPress(LOBBY_START))
            return Press(LOBBY_START);
    }
    // A call that presses nothing must still step a frame: ReplayTest loops until frameCount
    // reaches its limit and would otherwise never end.
    Step();
}

// These are the records in memory; SaveOnDisk reads the file, which can lag behind them until the
// next save.
Quarn::Data::SaveData_User& PlayTest::Save() {
    return *Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
}

// A missing file gives a null value and text that does not parse gives a discarded one, without
// throwing. Neither is an object, so an is_object check covers both.
Engine::Json PlayTest::SaveOnDisk() const {
    auto text = Engine::Files::ReadText(DataDir() / "SaveData" / "userData.json");
    if (!text)
        return Engine::Json();
    return Engine::Json::parse(*text, nullptr, false);
}

std::vector<std::string> PlayTest::Errors() {
    return Log().Texts(Engine::LogLevel::Error);
}

}  // namespace ZembrantPlay
