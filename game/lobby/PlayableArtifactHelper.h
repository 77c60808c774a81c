#pragma once
// The lobby's artifact registry: one record per artifact, shared by
// reference with the artifact tab's views, the buff lookup the stage reads,
// and the two events through which draws and level-ups reach the save file.
// The save keeps only how many copies were ever drawn and spent; a record's
// level, copies in hand, need and value are always rebuilt from those two.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/data/TableEnums.h"

namespace Engine {
class Sprite;
}

namespace Vexil::Mendro {
struct ArtifactValueData;
}

namespace Quarn::Lobby {

using OnAddArtifactDataEventHandler = Engine::Event<void(int)>;
using OnConsumeArtifactEventHandler = Engine::Event<void(int, int)>;

// The lobby's view of one artifact (beside the table row and the save entry
// of the same name).
class ArtifactData {
public:
    ArtifactData() = default;
    ArtifactData(bool isUsable, Vexil::Mendro::ERarity rarity, int id, std::string name, int level,
                 int count, int needCount, float value, std::string description,
                 std::string beforeText, std::string afterText,
                 std::shared_ptr<Engine::Sprite> icon, std::shared_ptr<Engine::Sprite> panel,
                 std::shared_ptr<Engine::Sprite> labelSprite, Vexil::Mendro::EBuff buff)
        : IsUsable(isUsable),
          ERarity(rarity),
          ID(id),
          Name(std::move(name)),
          Level(level),
          Count(count),
          NeedCount(needCount),
          Value(value),
          Description(std::move(description)),
          BeforeText(std::move(beforeText)),
          AfterText(std::move(afterText)),
          Icon(std::move(icon)),
          Panel(std::move(panel)),
          LabelSprite(std::move(labelSprite)),
          Buff(buff) {}

    bool IsUsable = false;
    Vexil::Mendro::ERarity ERarity = Vexil::Mendro::ERarity::Common;
    int ID = 0;
    std::string Name;
    int Level = 1;
    int Count = 0;
    int NeedCount = 0;
    float Value = 0.0f;
    std::string Description;
    std::string BeforeText;
    std::string AfterText;
    std::shared_ptr<Engine::Sprite> Icon;
    std::shared_ptr<Engine::Sprite> Panel;
    std::shared_ptr<Engine::Sprite> LabelSprite;
    Vexil::Mendro::EBuff Buff = Vexil::Mendro::EBuff::Unit_Max_HP;

    void AddCount() { ++Count; }
    void SetUsable(bool usable) { IsUsable = usable; }
    void LevelUp(int nextNeedCount, float value) {
        Count -= NeedCount;
        ++Level;
        NeedCount = nextNeedCount;
        Value = value;
    }
};

using ArtifactRecord = std::shared_ptr<ArtifactData>;

// What the saved counters of one artifact come to over its value rows.
struct ArtifactLevel {
    int Level = 1;
    int Count = 0;
    int NeedCount = 0;
    float Value = 0.0f;
    bool IsUsable = false;

    bool operator==(const ArtifactLevel&) const = default;
};

class PlayableArtifactHelper {
public:
    // One copy of an artifact was drawn.
    static OnAddArtifactDataEventHandler& OnAddArtifactData();
    // Copies of an artifact were spent on a level-up.
    static OnConsumeArtifactEventHandler& OnConsumeArtifact();

    // The value of the first registered artifact giving the buff when it is
    // owned; 0 when it is not, or no artifact gives the buff.
    static float GetArtifactValue(Vexil::Mendro::EBuff buff);
    // Registers the record unless one is there already; returns the one kept.
    static ArtifactRecord TryAddArtifactData(int id, ArtifactRecord record);
    static ArtifactRecord GetArtifactData(int id);
    // The registered records in registration order.
    static const std::vector<ArtifactRecord>& Artifacts();

    // Raise their events; without subscribers nothing happens.
    static void AddArtifact(int id);
    static void ConsumeArtifact(int id, int count);
    // Spends the record's need for one level and moves it to the next.
    static void ArtifactUpgrade(int id, int nextNeedCount, float nextValue);

    // The rows of each level walked in table order, spending the saved
    // consumed copies level by level. The last row's level is the highest:
    // spent copies beyond it (a damaged save) leave the record there.
    static ArtifactLevel RebuildLevel(int savedCount, int savedConsumedCount,
                                      std::span<const Vexil::Mendro::ArtifactValueData> rows);
};

}  // namespace Quarn::Lobby
