/*
 * Fills a skill description from two sources: from_json reads the settings file, and Init later
 * overwrites the texts, numbers and icon with values handed in by the caller. The two small
 * readers treat an absent or null field as empty or zero, and throw naming the field when its type
 * is wrong.
 */
#include "game/stage/skill/BaseSkillInfo.h"

#include <stdexcept>

#include "engine/assets/Assets.h"

namespace Quarn::Stage {
namespace {

std::string Text(const Engine::Json& json, const char* field) {
    auto found = json.find(field);
    if (found == json.end() || found->is_null())
        return {};
    if (!found->is_string())
        throw std::invalid_argument(std::string("\"") + field + "\" is not a text");
    return found->get<std::string>();
}

float Number(const Engine::Json& json, const char* field) {
    auto found = json.find(field);
    if (found == json.end() || found->is_null())
        return 0.0f;
    // Whole numbers pass as well as fractions, so 3 and 3.5 are both accepted.
    if (!found->is_number())
        throw std::invalid_argument(std::string("\"") + field + "\" is not a number");
    return found->get<float>();
}

}  // namespace

// Replaces every descriptive field, even with empty or zero arguments, so nothing from the file
// shows through. The skill, its id and the worked-out card value stay as they were.
void BaseSkillInfo::Init(std::string skillType, std::string skillName,
                         std::shared_ptr<Engine::Sprite> skillIcon, std::string skillDescription,
                         std::string valueDescription, std::string descriptionTail,
                         bool isCalculate, float value, float time, float coolTime) {
    _skillType = std::move(skillType);
    _skillName = std::move(skillName);
    _thumbnail = std::move(skillIcon);
    _skillDescription = std::move(skillDescription);
    _valueDescription = std::move(valueDescription);
    _valueDescriptionTail = std::move(descriptionTail);
    _isCalculate = isCalculate;
    _value = value;
    _time = time;
    _coolTime = coolTime;
}

void from_json(const Engine::Json& json, BaseSkillInfo& info) {
    if (!json.is_object())
        throw std::invalid_argument("a skill description is an object");
    std::string skill = Text(json, "skill");
    auto parsed = Vexil::Util::DataControl::ParseEnumName<ESkill>(skill, false);
    if (!parsed)
        throw std::invalid_argument("\"skill\" holds '" + skill + "', not a skill");
    // The id has no default, unlike the fields below, because it is the key that ties this
    // description to its table row. A value such as "10" in quotes is refused.
    auto id = json.find("_id");
    if (id == json.end() || !id->is_number_integer())
        throw std::invalid_argument("\"_id\" is not the whole number of a Tactics row");
    // Writing starts only after both identity checks pass, so a bad skill or id leaves the object
    // untouched.
    info.skill = *parsed;
    info._id = id->get<int>();
    info._skillType = Text(json, "SkillType");
    info._skillName = Text(json, "SkillName");
    info._skillDescription = Text(json, "SkillDescription");
    info._valueDescription = Text(json, "ValueDescription");
    info._valueDescriptionTail = Text(json, "ValueDescriptionTail");
    info._isCalculate = json.value("IsCalculate", false);
    info._value = Number(json, "Value");
    info._time = Number(json, "Time");
    info._coolTime = Number(json, "CoolTime");
    std::string thumbnail = Text(json, "Thumbnail");
    // Without a path nothing is loaded and the present thumbnail is kept.
    if (!thumbnail.empty())
        info._thumbnail = Engine::Assets::Load<Engine::Sprite>(thumbnail).asset;
}

}  // namespace Quarn::Stage
