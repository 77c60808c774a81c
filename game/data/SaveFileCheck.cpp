/*
 * Tests a parsed save document against two static tables, one for the top-level keys and one for
 * the lists of objects. Check walks the first table, then the second, and stops at the first
 * problem, which comes back as a readable text for the log. Nothing is changed or repaired here;
 * the caller decides what to do with a rejected file. A key that is in neither table is not looked
 * at.
 */
#include "game/data/SaveFileCheck.h"

#include <string_view>
#include <vector>

#include "game/data/ArtifactData.h"
#include "game/data/CurrencyData.h"
#include "game/data/DateText.h"
#include "game/data/SaveJson.h"
#include "game/data/StageRewardData.h"
#include "game/data/TimeData.h"
#include "game/data/TutorialData.h"
#include "game/data/UnitData.h"
#include "game/data/UpgradeData.h"
#include "game/data/UserData.h"

namespace Quarn::Data::SaveFileCheck {
namespace {

// Each kind needs a case in both Expected and Fits: the one words the message, the other does the
// test.
enum class Kind { Int, Bool, Text, Date };

// The view borrows the key's characters, so they must outlive the static tables below.
struct Field {
    std::string_view key;
    Kind kind;
};

using Fields = std::vector<Field>;

// A list whose elements are objects, with the fields to test in each element.
struct ListRule {
    std::string_view key;
    Fields fields;
};

const char* Expected(Kind kind) {
    switch (kind) {
        case Kind::Int:
            return "a whole number within 32 bits";
        case Kind::Bool:
            return "true or false";
        case Kind::Text:
            return "a text";
        case Kind::Date:
            return "a date \"yyyy-MM-dd HH:mm:ss\"";
    }
    return "";
}

bool Fits(const Engine::Json& value, Kind kind) {
    switch (kind) {
        case Kind::Int:
            return SaveJson::IsInt(value);
        case Kind::Bool:
            return value.is_boolean();
        case Kind::Text:
            return value.is_string();
        case Kind::Date:
            // The string test must come first, because get<std::string> throws on any other JSON
            // type.
            return value.is_string() && DateText::Parse(value.get<std::string>()).has_value();
    }
    // A kind without a case fits nothing, so its field is rejected when present.
    return false;
}

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

// The where text goes in front of the key in the message: empty at the top level, the list and
// index inside a list.
std::optional<std::string> CheckFields(const Engine::Json& object, const Fields& fields,
                                       const std::string& where) {
    for (const Field& field : fields) {
        auto it = object.find(field.key);
        // A missing key passes. A key that is present with the value null does not count as
        // missing: for a flag or a text it fails the type test.
        if (it != object.end() && !Fits(*it, field.kind))
            return where + Quoted(field.key) + " is not " + Expected(field.kind);
    }
    return std::nullopt;
}

std::optional<std::string> CheckList(const Engine::Json& document, const ListRule& rule) {
    auto it = document.find(rule.key);
    if (it == document.end())
        return std::nullopt;
    // A missing list passes above and an empty one passes below, but null or a single object in
    // its place is a problem.
    if (!it->is_array())
        return Quoted(rule.key) + " is not a list";
    for (size_t i = 0; i < it->size(); ++i) {
        const Engine::Json& element = (*it)[i];
        // For a list "a" whose third element has a text in the flag "b", i is 2 and the message
        // becomes "a"[2]."b" is not true or false.
        std::string where = Quoted(rule.key) + "[" + std::to_string(i) + "]";
        // Needed before CheckFields, where a lookup in a non-object finds no key and the element
        // would pass as one with all its keys missing.
        if (!element.is_object())
            return where + " is not an object";
        if (auto problem = CheckFields(element, rule.fields, where + "."))
            return problem;
    }
    return std::nullopt;
}

// A new top-level key needs an entry here, or a value of the wrong type reaches the record's Load
// untested.
const Fields& TopLevel() {
    static const Fields fields{
        {UserData::KEY_STAGE_LEVEL, Kind::Int},
        {UserData::KEY_HERO_ID, Kind::Int},
        {UserData::KEY_WATCH_COUNT, Kind::Int},
        {UserData::KEY_LAST_LOGIN_DATE, Kind::Date},
        {UserData::KEY_DAILY_PLAY_TIME, Kind::Int},
        {UserData::KEY_TOTAL_PT, Kind::Int},
        {CurrencyData::KEY_USER_STAMINA, Kind::Int},
        {CurrencyData::KEY_CURRENCY_COIN, Kind::Int},
        {CurrencyData::KEY_CURRENCY_DIAMOND, Kind::Int},
        {UpgradeData::KEY_PANEL_UPGRADE_LEVEL, Kind::Int},
        {UpgradeData::KEY_TOTAL_NODE_LEVEL, Kind::Int},
        {UnitData::KEY_AGE_LEVEL, Kind::Int},
        {TutorialData::FIRST_PLAY, Kind::Bool},
        {TutorialData::FIRST_AD_WATCH, Kind::Bool},
        {TutorialData::FIRST_UNIT_SPAWN, Kind::Bool},
        {TutorialData::FIRST_ARTIFACT, Kind::Bool},
        {TutorialData::FIRST_UNIT_UPGRADE, Kind::Bool},
        {TutorialData::FIRST_TIER_UP, Kind::Bool},
        {TutorialData::FIRST_UNIT_INFO, Kind::Bool},
        {TutorialData::RESEARCH, Kind::Bool},
        {TimeData::KEY_STAMINA_RECOVORY_TIME, Kind::Int},
        {TimeData::KEY_ARTIFACT_REWARD_COUNT, Kind::Int},
        {TimeData::KEY_STAMINA_FREE_COUNT, Kind::Int},
        {TimeData::KEY_STAMINA_BUY_COUNT, Kind::Int},
    };
    return fields;
}

// A key can name both a list and a field of its elements, as KEY_UPGRADE_NODE and
// FIRST_MERGE_EFFECT do. The two do not clash, since the list is looked up in the document and the
// field in the element.
const std::vector<ListRule>& Lists() {
    static const std::vector<ListRule> lists{
        {ArtifactData::KEY_ARTOFACTS,
         {{ArtifactData::KEY_ARTIFACT_ID, Kind::Int},
          {ArtifactData::KEY_ARTIFACT_COUNTS, Kind::Int},
          {ArtifactData::KEY_ARTIFACT_CONSUMED_COUNT, Kind::Int}}},
        {UpgradeData::KEY_UPGRADE_NODE,
         {{UpgradeData::KEY_UPGRADE_NODE, Kind::Text}, {UpgradeData::KEY_NODE_LEVEL, Kind::Int}}},
        {UpgradeData::KEY_NODE_DATA,
         {{UpgradeData::KEY_UPGRADE_ID, Kind::Int}, {UpgradeData::KEY_UNLOCK, Kind::Bool}}},
        {UnitData::KEY_UNIT_SLOT,
         {{UnitData::KEY_UNIT_ID, Kind::Int}, {UnitData::KEY_UNLOCKED, Kind::Bool}}},
        {TutorialData::FIRST_MERGE_EFFECT, {{TutorialData::FIRST_MERGE_EFFECT, Kind::Bool}}},
        {StageRewardData::KEY_STAGE_DATA,
         {{StageRewardData::KEY_STAGE_LEVEL, Kind::Int},
          {StageRewardData::KEY_STAGE_CLEARED, Kind::Bool},
          {StageRewardData::KEY_STAGE_REWARDED, Kind::Bool}}},
    };
    return lists;
}

}  // namespace

std::optional<std::string> Check(const Engine::Json& document) {
    // A file holding just [] or 5 is valid JSON, and without this test it would pass, as no key is
    // ever found in it.
    if (!document.is_object())
        return std::string("the file holds no JSON object");
    if (auto problem = CheckFields(document, TopLevel(), ""))
        return problem;
    for (const ListRule& rule : Lists()) {
        if (auto problem = CheckList(document, rule))
            return problem;
    }
    return std::nullopt;
}

}  // namespace Quarn::Data::SaveFileCheck
