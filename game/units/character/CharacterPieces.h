#pragma once
// Pieces of an earlier character design, kept beside the units: two
// character skills and a world-space health bar. Nothing in the game makes
// or calls them yet.
#include <map>
#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Quarn::Units {
class IBattleable;
class UnitStatus;
}  // namespace Quarn::Units

namespace Quarn::Character {

enum class ECharacterSkillType { AttackSkill = 0, BuffSkill = 1 };

class ICharacterSkill {
public:
    virtual ~ICharacterSkill() = default;
    virtual ECharacterSkillType SkillType() const = 0;
    virtual void ApplySkill() = 0;
};

// Looks for the fighters in a 3 × 1 box around its owner; it does nothing
// to them.
class MultiAttack : public ICharacterSkill {
public:
    MultiAttack(Engine::Transform* ownerTransform, Quarn::Units::IBattleable* owner,
                Quarn::Units::UnitStatus* ownerStatus);
    ECharacterSkillType SkillType() const override { return _skillType; }
    void ApplySkill() override;
    // What the last ApplySkill found.
    size_t Found() const { return _found; }

    Engine::Transform* _owneTransform;
    Quarn::Units::IBattleable* _battleable;
    Quarn::Units::UnitStatus* Status;

private:
    ECharacterSkillType _skillType = ECharacterSkillType::AttackSkill;
    size_t _found = 0;
};

// Grows its owner by half over 0.5 s when made. Its particle effect is
// provided by nothing, so ApplySkill shows nothing.
class AngerBuff : public ICharacterSkill {
public:
    AngerBuff(Engine::Transform* ownerTransform, Quarn::Units::UnitStatus* owner);
    ECharacterSkillType SkillType() const override { return ECharacterSkillType::BuffSkill; }
    void SetData(Engine::Transform*) {}
    void ApplySkill() override {}

private:
    std::map<int, ICharacterSkill*> _dict;
    Engine::Transform* _ownerTransform;
    Quarn::Units::UnitStatus* _status;
};

class CharacterWorldUI : public Quarn::Util::BehaviourBase {
public:
    static void RegisterFields(Engine::ComponentRegistration<CharacterWorldUI>& r);

    void Init();
    void Show();
    void Hide();
    void UpdateHealthBar(float currentHp, float maxHp);

private:
    Engine::Ref<Engine::GameObject> _parent;
    Engine::Ref<Engine::RectTransform> _rtf_Background;
    Engine::Ref<Engine::RectTransform> _rtf_HealthBar;
    float _originHealthBarSizeX = 0.0f;
};

}  // namespace Quarn::Character
