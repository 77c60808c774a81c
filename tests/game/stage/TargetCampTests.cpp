// How an attacking camp picks the camp it goes for, one case a row: the
// nearest and farthest of the other team (the first listed on a tie), any
// of them, the player's camps, and the team list that names none.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/stage/BaseCamp.h"
#include "game/stage/waves/AttackCampStrategies.h"
#include "tests/game/stage/StageTest.h"

namespace {

using namespace Quarn::Stage;
using Vexil::Mendro::ECampTeam;

struct StrategyCase {
    const char* name;
    std::function<std::unique_ptr<IAttackCampStrategy>()> make;
    ECampTeam attacker;
    std::set<std::string> possible;  // the camps it may pick; empty for none
};

class TargetCamp : public StageTests::StageTest,
                   public ::testing::WithParamInterface<StrategyCase> {
protected:
    // Human camps near (2 away), far (10) and level with near on the
    // other side (-2); the Zombie camp 1 away; the attacker at the origin.
    CampDictionary Camps() {
        Engine::GameObject* root = FromJson(R"({"name": "Field", "children": [
          {"name": "Near", "components": [{"type": "BaseCamp", "fields": {"_team": "Human", "_centerTF": "Near/Centre"}}],
           "children": [{"name": "Centre", "transform": {"position": [2, 0, 0]}}]},
          {"name": "Far", "components": [{"type": "BaseCamp", "fields": {"_team": "Human", "_centerTF": "Far/Centre"}}],
           "children": [{"name": "Centre", "transform": {"position": [0, 10, 0]}}]},
          {"name": "Level", "components": [{"type": "BaseCamp", "fields": {"_team": "Human", "_centerTF": "Level/Centre"}}],
           "children": [{"name": "Centre", "transform": {"position": [-2, 0, 0]}}]},
          {"name": "Own", "components": [{"type": "BaseCamp", "fields": {"_team": "Zombie", "_centerTF": "Own/Centre"}}],
           "children": [{"name": "Centre", "transform": {"position": [1, 0, 0]}}]}]})");
        CampDictionary camps;
        for (const char* name : {"Near", "Far", "Level", "Own"}) {
            auto* camp =
                root->GetTransform()->Find(name)->GetGameObject()->GetComponent<BaseCamp>();
            camps[camp->Team()].push_back(camp);
        }
        return camps;
    }
};

TEST_P(TargetCamp, PicksAsItsRuleSays) {
    const StrategyCase& c = GetParam();
    CampDictionary camps = Camps();
    EnemyCampData attacker(c.attacker, Engine::Vector3(0, 0, 0), {});
    std::unique_ptr<IAttackCampStrategy> strategy = c.make();
    std::set<std::string> picked;
    for (int draw = 0; draw < 40; ++draw) {
        BaseCamp* camp = strategy->SearchCamp(camps, attacker);
        picked.insert(camp != nullptr ? camp->GetGameObject()->Name() : "none");
    }
    EXPECT_EQ(picked, c.possible.empty() ? std::set<std::string>{"none"} : c.possible);
}

template <class S>
std::function<std::unique_ptr<IAttackCampStrategy>()> Make() {
    return [] { return std::make_unique<S>(); };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TargetCamp,
    ::testing::Values(
        StrategyCase{
            "NearestFirstListedOnATie", Make<MinimumRangeStrategy>(), ECampTeam::Zombie, {"Near"}},
        StrategyCase{"Farthest", Make<MaxRangeStrategy>(), ECampTeam::Zombie, {"Far"}},
        StrategyCase{
            "NearestForTheHumans", Make<MinimumRangeStrategy>(), ECampTeam::Human, {"Own"}},
        StrategyCase{"AnyOfTheOtherTeam",
                     Make<RandomCampStrategy>(),
                     ECampTeam::Zombie,
                     {"Near", "Far", "Level"}},
        StrategyCase{"ThePlayersCamps",
                     Make<PlayableTeamStrategy>(),
                     ECampTeam::Zombie,
                     {"Near", "Far", "Level"}},
        StrategyCase{"ATeamListNamingNone", Make<AgentTeamStrategy>(), ECampTeam::Zombie, {}}),
    [](const ::testing::TestParamInfo<StrategyCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
