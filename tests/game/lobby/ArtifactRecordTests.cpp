// The artifact registry: rebuilding a record from the two saved counters,
// the buff lookup, and the level-up that spends copies.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/StaticReset.h"
#include "framework/data/rows/ArtifactValueData.h"
#include "game/lobby/PlayableArtifactHelper.h"

namespace {

using Quarn::Lobby::ArtifactData;
using Quarn::Lobby::ArtifactLevel;
using Quarn::Lobby::PlayableArtifactHelper;
using Vexil::Mendro::ArtifactValueData;
using Vexil::Mendro::EBuff;
using Vexil::Mendro::ERarity;

// Levels are numbered from 1 in the order given, so {{3, 5.0f}, {5, 10.0f}} means level 1 needs 3
// copies and is worth 5, and level 2 needs 5 and is worth 10.
std::vector<ArtifactValueData> Rows(std::initializer_list<std::pair<int, float>> needAndValue) {
    std::vector<ArtifactValueData> rows;
    int level = 1;
    for (auto [need, value] : needAndValue) {
        ArtifactValueData row;
        row.ArtifactID = 1;
        row.level = level++;
        row.levelUp_need = need;
        row.value = value;
        rows.push_back(row);
    }
    return rows;
}

// Only what the tests vary is a parameter. A test that spends copies sets Count and NeedCount on
// the record itself.
Quarn::Lobby::ArtifactRecord Record(int id, EBuff buff, bool usable, float value) {
    return std::make_shared<ArtifactData>(usable, ERarity::Common, id, "name", 1, 0, 2, value,
                                          "desc", "+", "%", nullptr, nullptr, nullptr, buff);
}

// The registry is static and shared by the whole test program. Clearing it on both sides keeps
// records, and the handler that one test binds to a local variable, from reaching the next test.
class ArtifactRecords : public ::testing::Test {
protected:
    void SetUp() override { Engine::StaticReset::ResetAll(); }
    void TearDown() override { Engine::StaticReset::ResetAll(); }
};

// The count is the copies ever drawn and consumed is how many of them were spent. The expected
// level lists level, copies left, copies needed next, value and whether it is owned.
struct RebuildCase {
    const char* name;
    int count;
    int consumed;
    ArtifactLevel expected;
};

TEST_F(ArtifactRecords, RebuildFollowsTheSavedCountersOverTheValueRows) {
    auto rows = Rows({{3, 5.0f}, {5, 10.0f}, {8, 15.0f}});
    // Spent copies pay for one level after another, and only needs paid in full are taken off the
    // count. With 9 drawn and 3 spent, level 1's need of 3 is met: level 2, 9 - 3 = 6 left. With 4
    // drawn and 2 spent nothing is met, so all 4 remain. With 40 and 40 only 3 + 5 = 8 can be
    // used, as the last row leads nowhere, and 32 remain. An artifact stays owned even with no
    // copies left.
    const RebuildCase cases[] = {
        {"never drawn", 0, 0, {1, 0, 3, 5.0f, false}},
        {"one copy", 1, 0, {1, 1, 3, 5.0f, true}},
        {"one level spent", 9, 3, {2, 6, 5, 10.0f, true}},
        {"spent short of a level", 4, 2, {1, 4, 3, 5.0f, true}},
        {"at the last level", 16, 8, {3, 8, 8, 15.0f, true}},
        // A damaged save spending beyond the rows stays at the last level.
        {"spent beyond the rows", 40, 40, {3, 32, 8, 15.0f, true}},
        {"all spent down to none", 3, 3, {2, 0, 5, 10.0f, true}},
    };
    for (const RebuildCase& c : cases) {
        EXPECT_EQ(PlayableArtifactHelper::RebuildLevel(c.count, c.consumed, rows), c.expected)
            << c.name;
    }
    // Without value rows the level stays 1, need and value are 0 and the copies are left
    // untouched.
    EXPECT_EQ(PlayableArtifactHelper::RebuildLevel(5, 5, {}), (ArtifactLevel{1, 5, 0, 0.0f, true}));
    // A need of 0 spends nothing, so it can never loop or walk on.
    auto broken = Rows({{0, 1.0f}, {4, 2.0f}});
    EXPECT_EQ(PlayableArtifactHelper::RebuildLevel(2, 6, broken),
              (ArtifactLevel{1, 2, 0, 1.0f, true}));
}

TEST_F(ArtifactRecords, OnlyTheFirstRegisteredArtifactOfABuffCountsAndOnlyWhenOwned) {
    EXPECT_EQ(PlayableArtifactHelper::GetArtifactValue(EBuff::Unit_Max_HP), 0.0f);
    PlayableArtifactHelper::TryAddArtifactData(1, Record(1, EBuff::Unit_Max_HP, false, 5.0f));
    PlayableArtifactHelper::TryAddArtifactData(2, Record(2, EBuff::Unit_Max_HP, true, 9.0f));
    PlayableArtifactHelper::TryAddArtifactData(3, Record(3, EBuff::Hero_Max_HP, true, 7.0f));
    // Artifact 2 is owned and worth 9, but artifact 1 was registered first for this buff and is
    // not owned, so the buff gives 0.
    EXPECT_EQ(PlayableArtifactHelper::GetArtifactValue(EBuff::Unit_Max_HP), 0.0f);
    EXPECT_EQ(PlayableArtifactHelper::GetArtifactValue(EBuff::Hero_Max_HP), 7.0f);
    EXPECT_EQ(PlayableArtifactHelper::GetArtifactValue(EBuff::Gold_Gain_Bonus), 0.0f);
    // Records are shared: owning the first through any holder shows at once.
    PlayableArtifactHelper::GetArtifactData(1)->IsUsable = true;
    EXPECT_EQ(PlayableArtifactHelper::GetArtifactValue(EBuff::Unit_Max_HP), 5.0f);
}

TEST_F(ArtifactRecords, RegisteringAnIdTwiceKeepsTheFirstRecord) {
    auto first = Record(4, EBuff::Unit_Max_HP, true, 1.0f);
    EXPECT_EQ(PlayableArtifactHelper::TryAddArtifactData(4, first), first);
    // The call returns the record that is registered, not the one passed in, so callers should go
    // on with the returned one.
    EXPECT_EQ(
        PlayableArtifactHelper::TryAddArtifactData(4, Record(4, EBuff::Hero_Max_HP, true, 2.0f)),
        first);
    EXPECT_EQ(PlayableArtifactHelper::Artifacts().size(), 1u);
    EXPECT_EQ(PlayableArtifactHelper::GetArtifactData(5), nullptr);
}

TEST_F(ArtifactRecords, AnUpgradeSpendsTheNeedAndTheSaveRebuildsTheSameRecord) {
    auto rows = Rows({{3, 5.0f}, {5, 10.0f}});
    auto record = Record(1, EBuff::Unit_Max_HP, true, 5.0f);
    record->Count = 4;
    record->NeedCount = 3;
    PlayableArtifactHelper::TryAddArtifactData(1, record);
    int consumed = 0;
    PlayableArtifactHelper::OnConsumeArtifact().Add([&](int id, int count) {
        EXPECT_EQ(id, 1);
        consumed += count;
    });
    // Takes the need and value of the next level, not of the current one. The price is the
    // record's old NeedCount, 4 - 3 = 1 copy left, before the need becomes 5.
    PlayableArtifactHelper::ArtifactUpgrade(1, rows[1].levelUp_need, rows[1].value);
    // Reporting the spent copies is a separate call, and its amount must be the need just paid:
    // the saved counter is all a rebuild has to find the level again.
    PlayableArtifactHelper::ConsumeArtifact(1, 3);
    EXPECT_EQ(record->Level, 2);
    EXPECT_EQ(record->Count, 1);
    EXPECT_EQ(record->NeedCount, 5);
    EXPECT_EQ(record->Value, 10.0f);
    EXPECT_EQ(consumed, 3);
    EXPECT_EQ(PlayableArtifactHelper::RebuildLevel(4, consumed, rows),
              (ArtifactLevel{2, 1, 5, 10.0f, true}));
    // An id without a record changes nothing.
    PlayableArtifactHelper::ArtifactUpgrade(9, 1, 1.0f);
    EXPECT_EQ(PlayableArtifactHelper::Artifacts().size(), 1u);
}

}  // namespace
