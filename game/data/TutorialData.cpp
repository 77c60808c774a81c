/*
 * Records finished tutorials twice: as single flags, which Save writes and Load reads, and as a
 * map, which answers IsSuccessTutorial. SetTutorial therefore has to update both. The merge
 * effects are a separate list indexed by level that grows on demand. SetTutorial and
 * CompleteMergeTutorial raise _onSave; loading and setting defaults do not.
 */
#include "game/data/TutorialData.h"

#include "game/data/SaveJson.h"

namespace Quarn::Data {

// Maps a tutorial to the member that is saved for it. A new enumerator needs a case here as well
// as lines in Save, Load, DefaultData and InitDictionary; without the case, SetTutorial changes
// the map alone and the value is not written to the file.
bool* TutorialData::Flag(ETutorial tutorial) {
    switch (tutorial) {
        case ETutorial::FirstPlay:
            return &_isFirstPlay;
        case ETutorial::FirstAdWatch:
            return &_isFirstAdWatch;
        case ETutorial::FirstUnitSpawn:
            return &_isFirstUintSpawn;
        case ETutorial::FirstArtifact:
            return &_isFirstArtifact;
        case ETutorial::FirstUnitUpgrade:
            return &_isFirstUnitUpgrade;
        case ETutorial::FirstTierUp:
            return &_isFirstTierUp;
        case ETutorial::FirstUnitInfo:
            return &_isFirstUnitInfo;
        case ETutorial::Research:
            return &_isResearch;
    }
    return nullptr;
}

bool TutorialData::IsSuccessTutorial(ETutorial tutorial) const {
    // Until Load, DefaultData or SetTutorial has built the map, no tutorial counts as finished.
    if (!_tutorialData)
        return false;
    auto it = _tutorialData->find(tutorial);
    return it != _tutorialData->end() && it->second;
}

bool TutorialData::IsFirstMergeEffect(int index) const {
    // A negative index counts as already shown, which fits CompleteMergeTutorial ignoring it.
    if (index < 0)
        return true;
    return static_cast<size_t>(index) < _mergeEffects.size() && _mergeEffects[index];
}

void TutorialData::SetTutorial(ETutorial tutorial, bool value) {
    // Must come first: the next line dereferences the optional, and the map has to be filled from
    // the other flags before one entry changes.
    InitDictionary();
    (*_tutorialData)[tutorial] = value;
    if (bool* flag = Flag(tutorial))
        *flag = value;
    _onSave();
}

void TutorialData::CompleteMergeTutorial(int index) {
    if (index < 0)
        return;
    // With five entries, index 7 grows the list to eight: 5 and 6 are added as not shown, and 7 is
    // set below. The cast comes before the addition, so the largest int does not overflow.
    if (static_cast<size_t>(index) >= _mergeEffects.size())
        _mergeEffects.resize(static_cast<size_t>(index) + 1, false);
    _mergeEffects[index] = true;
    _onSave();
}

void TutorialData::Save(Engine::Json& object) {
    object[FIRST_PLAY] = _isFirstPlay;
    object[FIRST_AD_WATCH] = _isFirstAdWatch;
    object[FIRST_UNIT_SPAWN] = _isFirstUintSpawn;
    object[FIRST_ARTIFACT] = _isFirstArtifact;
    object[FIRST_UNIT_UPGRADE] = _isFirstUnitUpgrade;
    object[FIRST_TIER_UP] = _isFirstTierUp;
    object[FIRST_UNIT_INFO] = _isFirstUnitInfo;
    object[RESEARCH] = _isResearch;
    // The same key names the array and the single field of each of its objects; position in the
    // array is the level, so the order must be kept.
    Engine::Json list = Engine::Json::array();
    for (bool shown : _mergeEffects)
        list.push_back({{FIRST_MERGE_EFFECT, shown}});
    object[FIRST_MERGE_EFFECT] = std::move(list);
}

void TutorialData::Load(const Engine::Json& object) {
    using SaveJson::ReadBool;
    _isFirstPlay = ReadBool(object, FIRST_PLAY, false);
    _isFirstAdWatch = ReadBool(object, FIRST_AD_WATCH, false);
    _isFirstUintSpawn = ReadBool(object, FIRST_UNIT_SPAWN, false);
    _isFirstArtifact = ReadBool(object, FIRST_ARTIFACT, false);
    _isFirstUnitUpgrade = ReadBool(object, FIRST_UNIT_UPGRADE, false);
    _isFirstTierUp = ReadBool(object, FIRST_TIER_UP, false);
    _isFirstUnitInfo = ReadBool(object, FIRST_UNIT_INFO, false);
    _isResearch = ReadBool(object, RESEARCH, false);
    _mergeEffects.clear();
    // An unreadable element still adds a false entry, so the levels after it keep their index.
    for (const auto& element : SaveJson::ReadArray(object, FIRST_MERGE_EFFECT))
        _mergeEffects.push_back(ReadBool(element, FIRST_MERGE_EFFECT, false));
    InitDictionary();
}

void TutorialData::DefaultData() {
    _isFirstPlay = _isFirstAdWatch = _isFirstUintSpawn = _isFirstUnitUpgrade = false;
    _isFirstTierUp = _isFirstArtifact = _isFirstUnitInfo = _isResearch = false;
    _mergeEffects.assign(DEFAULT_MERGE_EFFECT_COUNT, false);
    InitDictionary();
}

// Copies the flags into the map on the first call only and leaves an existing map alone. The flags
// must hold their values before that first call.
void TutorialData::InitDictionary() {
    if (_tutorialData)
        return;
    _tutorialData.emplace();
    auto& map = *_tutorialData;
    map[ETutorial::FirstPlay] = _isFirstPlay;
    map[ETutorial::FirstAdWatch] = _isFirstAdWatch;
    map[ETutorial::FirstUnitSpawn] = _isFirstUintSpawn;
    map[ETutorial::FirstUnitUpgrade] = _isFirstUnitUpgrade;
    map[ETutorial::FirstTierUp] = _isFirstTierUp;
    map[ETutorial::FirstArtifact] = _isFirstArtifact;
    map[ETutorial::FirstUnitInfo] = _isFirstUnitInfo;
    map[ETutorial::Research] = _isResearch;
}

}  // namespace Quarn::Data
