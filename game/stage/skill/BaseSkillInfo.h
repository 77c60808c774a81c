#pragma once
// The description of one skill: which skill it is and which Tactics row
// fills it (both set in its settings file), and what start-up fills in from
// that row. A settings asset, one per skill:
//   {"skill": "HeadShot", "_id": 10}
// The file may also hold the texts and numbers a skill keeps when the
// table has no row for its id ("SkillName", "Value", "Thumbnail", ...).
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/SettingsAsset.h"
#include "game/stage/skill/ESkill.h"

namespace Quarn::Stage {

class BaseSkillInfo : public Engine::SettingsAsset {
public:
    int Skill_ID() const { return _id; }
    ESkill Skill() const { return skill; }

    // "Active" or "Passive", as the table spells it.
    const std::string& SkillType() const { return _skillType; }
    const std::string& SkillName() const { return _skillName; }
    const std::string& SkillDescription() const { return _skillDescription; }
    const std::string& ValueDescription() const { return _valueDescription; }
    const std::string& ValueDescriptionTail() const { return _valueDescriptionTail; }
    // The card's value is worked out when the skill is offered.
    bool IsCalculate() const { return _isCalculate; }
    const std::shared_ptr<Engine::Sprite>& Thumbnail() const { return _thumbnail; }
    float Value() const { return _value; }
    float Time() const { return _time; }
    float CoolTime() const { return _coolTime; }
    // The worked-out card value; empty until an offer works it out.
    const std::string& VariableValue() const { return _variableValue; }
    // Sets the worked-out value (the name is the one the skill data uses).
    void GetVariableValue(const std::string& value) { _variableValue = value; }

    void Init(std::string skillType, std::string skillName,
              std::shared_ptr<Engine::Sprite> skillIcon, std::string skillDescription,
              std::string valueDescription, std::string descriptionTail, bool isCalculate,
              float value, float time, float coolTime);

    // For tests and tools that make descriptions without a file.
    void SetIdentity(ESkill skillValue, int id) {
        skill = skillValue;
        _id = id;
    }

private:
    friend void from_json(const Engine::Json& json, BaseSkillInfo& info);

    ESkill skill = ESkill::EmergencyRations;
    int _id = 0;
    std::string _skillType;
    std::string _skillName;
    std::string _skillDescription;
    std::string _valueDescription;
    std::string _valueDescriptionTail;
    bool _isCalculate = false;
    std::shared_ptr<Engine::Sprite> _thumbnail;
    float _value = 0.0f;
    float _time = 0.0f;
    float _coolTime = 0.0f;
    std::string _variableValue;
};

// Throws naming the field when the skill, the id or a value is wrong.
void from_json(const Engine::Json& json, BaseSkillInfo& info);

}  // namespace Quarn::Stage
