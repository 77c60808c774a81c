/*
 * Gives table cells and code one set of numbered enumerations and, beside them, the text form of
 * each. The first half declares the enums; the second specializes EnumNameTable for each of them
 * with a type name and an array of member names. The arrays carry no numbers, so a name's position
 * stands for its value: members run from 0 without gaps, and both halves list them in the same
 * order. RowFields takes the type name and names of an enum field from here to turn a cell into a
 * number and to write the field back as text.
 */
#pragma once
// The table enumerations: the shared vocabulary of units, classes, teams,
// currencies, rarities, artifact effects, abilities, tiers, upgrade panels,
// effects and sounds. Numbers are those of the data; names are spelled as the
// data, the save file and the asset keys spell them.
#include <array>
#include <cstdint>
#include <string_view>

#include "framework/data/EnumNames.h"

namespace Vexil::Mendro {

// The two sides of a stage; Human is the player.
enum class ECampTeam : int32_t {
    // The fixed int32_t base lets RowFields cast a cell's number straight to the enum; the cast is
    // well defined even for a number that no member has. A zero-initialized team is Human.
    Human = 0,
    Zombie = 1,
};

// A unit's class.
enum class EClass : int32_t {
    // EWaveType has a Normal with the same number, but scoped enums do not convert to each other,
    // so mixing up the two fails to compile.
    Normal = 0,
    Elite = 1,
    Boss = 2,
};

// Currencies; Level has a bar but no amount.
enum class ECurrency : int32_t {
    Coin = 0,
    Diamond = 1,
    Stamina = 2,
    // Level is a full member with a name in its table, so code that walks the currencies by number
    // meets it as well and has to treat it apart wherever an amount is needed.
    Level = 3,
};

// The two unit lines.
enum class EUnitType : int32_t {
    // EAttackType also starts with Melee, but the two part at 1, which is Ranged here and
    // Projectile there. A number is therefore meaningless without its enum type.
    Melee = 0,
    Ranged = 1,
};

enum class ERarity : int32_t {
    // The numbers rise from Common to Legendary, so comparing values orders the rarities. A member
    // inserted in between would shift the later ones and change what a numeric cell selects; 2
    // would no longer be Epic.
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
};

enum class EGachaType : int32_t {
    // With a single member, 0 is the only number that has a name.
    Artifact = 0,
};

// Upgrade nodes; written by name into the save file.
enum class EUpgradePanel : int32_t {
    // Since saves hold the name, renaming a member cuts existing saves off from it, whereas a new
    // number affects cells and code that use numbers.
    SupplyDepot = 0,
    HeroStat = 1,
    ResearchSpeed = 2,
    TierUp = 3,
};

enum class EUnlockType : int32_t {
    UnitUnlock = 0,
    HeroAbility = 1,
    TacticsUnlock = 2,
};

enum class ECondition : int32_t {
    // With Clear at 0, the number of an elite condition is also its ordinal: SecondElite is 2.
    Clear = 0,
    FirstElite = 1,
    SecondElite = 2,
    ThirdElite = 3,
};

enum class ESkillType : int32_t {
    Active = 0,
    Passive = 1,
};

enum class EAttackType : int32_t {
    Melee = 0,
    Projectile = 1,
    Immediately = 2,
};

enum class EWaveType : int32_t {
    Normal = 0,
    Tactics = 1,
};

enum class ETier : int32_t {
    // Four Civilian steps are followed directly by four Militia steps. Dividing the number by 4
    // gives the group and the remainder gives the step from 0: Militia2 is 5, so group 1 and step
    // 1. A fifth Civilian step would break this and renumber every Militia tier.
    Civilian1 = 0,
    Civilian2 = 1,
    Civilian3 = 2,
    Civilian4 = 3,
    Militia1 = 4,
    Militia2 = 5,
    Militia3 = 6,
    Militia4 = 7,
};

// Artifact effects.
enum class EBuff : int32_t {
    // There is no None here: 0 is a real effect, so a zero-initialized EBuff reads as Unit_Max_HP
    // and absence has to be expressed some other way.
    Unit_Max_HP = 0,
    Unit_Attack_Damage = 1,
    Unit_Critical_Chance = 2,
    Unit_Critical_Damage = 3,
    Hero_Attack_Speed = 4,
    Hero_Max_HP = 5,
    Boss_Gold_Bonus = 6,
    Starting_Supply = 7,
    Starting_Research = 8,
    Gold_Gain_Bonus = 9,
    Supply_Gain_Bonus = 10,
    Hero_HP_Regen = 11,
};

enum class EAbility : int32_t {
    // None holds 0, so a zero-initialized ability means no ability.
    None = 0,
    Shield = 1,
    Knockback = 2,
    Sneak = 3,
    SlowDebuff = 4,
    AreaDamage = 5,
    HeadShot = 6,
    DoubleAttack = 7,
    OneTimeTrap = 8,
    GroundDot = 9,
    RadiusDamage = 10,
    DeathKnockback = 11,
    DeathRadiusDamage = 12,
};

// Unit identities; keys of unit rows, templates and pools.
enum class EUnit : int32_t {
    // None takes 0 and the units run from 1 to 29. An array indexed directly by the unit number
    // thus needs 30 slots, with slot 0 belonging to no unit.
    None = 0,
    Vagabond = 1,
    Slinger = 2,
    Gardener = 3,
    Construction_Worker = 4,
    Bartender = 5,
    Bow_Hunter = 6,
    Slayer = 7,
    Gym_Rat = 8,
    Cyborg = 9,
    Cop = 10,
    Rioter = 11,
    Pyromaniac = 12,
    Executioner = 13,
    Zambo = 14,
    PipeBomb = 15,
    Pistol = 16,
    Molotov = 17,
    Granade = 18,
    SawedOff = 19,
    Revolver = 20,
    Walker = 21,
    Hound = 22,
    Thrower = 23,
    Zombling = 24,
    Heavy = 25,
    Charger = 26,
    Walker_Bucket = 27,
    Cook = 28,
    Boxer = 29,
};

// Pooled particle effects; None means no effect.
enum class EVFX : int32_t {
    // Several names recur in other enums, sometimes with another number or spelling. Molotov is 17
    // both here and in EUnit, while FlameThrower and ChainSaw are capitalized differently from
    // Attack_Flamethrower and Attack_Chainsaw in ESFX.
    None = 0,
    Basic_Hit = 1,
    EarthBreak = 2,
    Unit_Spawn = 3,
    Instant_Death = 4,
    Human_Death = 5,
    Zombie_Death = 6,
    Rock_Crush = 7,
    CharacterUpgrade = 8,
    Elite_Aura = 9,
    Slash_Hit = 10,
    Shotgun = 11,
    PowerStrike = 12,
    Spore = 13,
    Bullet_Hit = 14,
    Hit_Thorn = 15,
    Zombie_Spawn = 16,
    Molotov = 17,
    FlameThrower = 18,
    ChainSaw = 19,
    Explosion_small = 20,
    Explosion_big = 21,
};

// Sound effects.
enum class ESFX : int32_t {
    // Unlike EVFX, this enum has no None. A zero-initialized ESFX is ButtonClick, so 0 cannot
    // stand for silence.
    ButtonClick = 0,
    UnitUnlock = 1,
    PlayableUpgrade = 2,
    SupplyDepotMerge = 3,
    GetCoin = 4,
    MassiveCoin = 5,
    StartStage = 6,
    CategoryClick = 7,
    EvolveSelection = 8,
    CardPopup = 9,
    TierUp = 10,
    HeroDeath = 11,
    Attack_Bat = 12,
    Attack_Pistol = 13,
    Attack_Spear = 14,
    Attack_Stump = 15,
    Attack_Throw = 16,
    Attack_Wet = 17,
    Attack_PaintBall = 18,
    Attack_Arrow = 19,
    Attack_Bite = 20,
    Attack_Dog_Bite = 21,
    Attack_Spore = 22,
    Attack_Shotgun = 23,
    Attack_Zombie_Small = 24,
    Attack_Bullet = 25,
    Attack_Slime_Shot = 26,
    Attack_Chainsaw = 27,
    Attack_Flamethrower = 28,
    Attack_Grinder = 29,
    Attack_Molotov = 30,
    Attack_Slime = 31,
    Death_Zombie_Small = 32,
    Death_Giant = 33,
    Death_Animal = 34,
    Death_Slime = 35,
    Explosion_Molotov = 36,
};

}  // namespace Vexil::Mendro

namespace Vexil::Util::DataControl {

// A specialization must be declared before the first use that would instantiate the template for
// its enum, so the names sit in the same header as the enums. Code that includes the header for an
// enum gets its table too.
template <>
struct EnumNameTable<Vexil::Mendro::ECampTeam> {
    // The views point at string literals, which live as long as the program, so a FieldDescription
    // can keep them without copying the text.
    static constexpr std::string_view TYPE_NAME = "ECampTeam";
    // The size is written by hand and has to follow the enum. Too many names fail to compile, but
    // too few compile and leave empty views at the end.
    static constexpr std::array<std::string_view, 2> NAMES{"Human", "Zombie"};
};

template <>
struct EnumNameTable<Vexil::Mendro::EClass> {
    static constexpr std::string_view TYPE_NAME = "EClass";
    // Position gives the number: "Boss" is at index 2, the value of EClass::Boss.
    static constexpr std::array<std::string_view, 3> NAMES{"Normal", "Elite", "Boss"};
};

template <>
struct EnumNameTable<Vexil::Mendro::ECurrency> {
    static constexpr std::string_view TYPE_NAME = "ECurrency";
    static constexpr std::array<std::string_view, 4> NAMES{"Coin", "Diamond", "Stamina", "Level"};
};

template <>
struct EnumNameTable<Vexil::Mendro::EUnitType> {
    static constexpr std::string_view TYPE_NAME = "EUnitType";
    static constexpr std::array<std::string_view, 2> NAMES{"Melee", "Ranged"};
};

template <>
struct EnumNameTable<Vexil::Mendro::ERarity> {
    static constexpr std::string_view TYPE_NAME = "ERarity";
    static constexpr std::array<std::string_view, 4> NAMES{"Common", "Rare", "Epic", "Legendary"};
};

template <>
struct EnumNameTable<Vexil::Mendro::EGachaType> {
    static constexpr std::string_view TYPE_NAME = "EGachaType";
    static constexpr std::array<std::string_view, 1> NAMES{"Artifact"};
};

template <>
struct EnumNameTable<Vexil::Mendro::EUpgradePanel> {
    static constexpr std::string_view TYPE_NAME = "EUpgradePanel";
    // These strings have to change together with the enumerators; nothing here makes the compiler
    // compare the two spellings.
    static constexpr std::array<std::string_view, 4> NAMES{"SupplyDepot", "HeroStat",
                                                           "ResearchSpeed", "TierUp"};
};

template <>
struct EnumNameTable<Vexil::Mendro::EUnlockType> {
    static constexpr std::string_view TYPE_NAME = "EUnlockType";
    static constexpr std::array<std::string_view, 3> NAMES{"UnitUnlock", "HeroAbility",
                                                           "TacticsUnlock"};
};

template <>
struct EnumNameTable<Vexil::Mendro::ECondition> {
    static constexpr std::string_view TYPE_NAME = "ECondition";
    static constexpr std::array<std::string_view, 4> NAMES{"Clear", "FirstElite", "SecondElite",
                                                           "ThirdElite"};
};

template <>
struct EnumNameTable<Vexil::Mendro::ESkillType> {
    static constexpr std::string_view TYPE_NAME = "ESkillType";
    static constexpr std::array<std::string_view, 2> NAMES{"Active", "Passive"};
};

template <>
struct EnumNameTable<Vexil::Mendro::EAttackType> {
    static constexpr std::string_view TYPE_NAME = "EAttackType";
    static constexpr std::array<std::string_view, 3> NAMES{"Melee", "Projectile", "Immediately"};
};

template <>
struct EnumNameTable<Vexil::Mendro::EWaveType> {
    static constexpr std::string_view TYPE_NAME = "EWaveType";
    static constexpr std::array<std::string_view, 2> NAMES{"Normal", "Tactics"};
};

template <>
struct EnumNameTable<Vexil::Mendro::ETier> {
    static constexpr std::string_view TYPE_NAME = "ETier";
    // Index 4 is "Militia1", matching ETier::Militia1 = 4. Swapping two entries would still
    // compile, yet cells with those names would yield each other's tiers.
    static constexpr std::array<std::string_view, 8> NAMES{"Civilian1", "Civilian2", "Civilian3",
                                                           "Civilian4", "Militia1",  "Militia2",
                                                           "Militia3",  "Militia4"};
};

template <>
struct EnumNameTable<Vexil::Mendro::EBuff> {
    static constexpr std::string_view TYPE_NAME = "EBuff";
    // Twelve names cover 0 to 11. A new effect goes at the end of both lists, with the size raised
    // to 13, so that existing numbers keep their meaning.
    static constexpr std::array<std::string_view, 12> NAMES{
        "Unit_Max_HP",       "Unit_Attack_Damage", "Unit_Critical_Chance", "Unit_Critical_Damage",
        "Hero_Attack_Speed", "Hero_Max_HP",        "Boss_Gold_Bonus",      "Starting_Supply",
        "Starting_Research", "Gold_Gain_Bonus",    "Supply_Gain_Bonus",    "Hero_HP_Regen"};
};

template <>
struct EnumNameTable<Vexil::Mendro::EAbility> {
    static constexpr std::string_view TYPE_NAME = "EAbility";
    // "None" needs its entry as well; without it every later name would move down by one and
    // "Shield" would stand for 0.
    static constexpr std::array<std::string_view, 13> NAMES{
        "None",         "Shield",         "Knockback",        "Sneak",       "SlowDebuff",
        "AreaDamage",   "HeadShot",       "DoubleAttack",     "OneTimeTrap", "GroundDot",
        "RadiusDamage", "DeathKnockback", "DeathRadiusDamage"};
};

template <>
struct EnumNameTable<Vexil::Mendro::EUnit> {
    static constexpr std::string_view TYPE_NAME = "EUnit";
    // Five names to a row make positions easy to check: "Molotov" is third in the fourth row, so 3
    // * 5 + 2 = 17, the value of EUnit::Molotov.
    static constexpr std::array<std::string_view, 30> NAMES{
        "None",      "Vagabond",   "Slinger",       "Gardener",    "Construction_Worker",
        "Bartender", "Bow_Hunter", "Slayer",        "Gym_Rat",     "Cyborg",
        "Cop",       "Rioter",     "Pyromaniac",    "Executioner", "Zambo",
        "PipeBomb",  "Pistol",     "Molotov",       "Granade",     "SawedOff",
        "Revolver",  "Walker",     "Hound",         "Thrower",     "Zombling",
        "Heavy",     "Charger",    "Walker_Bucket", "Cook",        "Boxer"};
};

template <>
struct EnumNameTable<Vexil::Mendro::EVFX> {
    static constexpr std::string_view TYPE_NAME = "EVFX";
    // Here the rows hold three names: "Shotgun" ends the fourth row at 3 * 3 + 2 = 11, as
    // EVFX::Shotgun does.
    static constexpr std::array<std::string_view, 22> NAMES{
        "None",         "Basic_Hit",     "EarthBreak",
        "Unit_Spawn",   "Instant_Death", "Human_Death",
        "Zombie_Death", "Rock_Crush",    "CharacterUpgrade",
        "Elite_Aura",   "Slash_Hit",     "Shotgun",
        "PowerStrike",  "Spore",         "Bullet_Hit",
        "Hit_Thorn",    "Zombie_Spawn",  "Molotov",
        "FlameThrower", "ChainSaw",      "Explosion_small",
        "Explosion_big"};
};

template <>
struct EnumNameTable<Vexil::Mendro::ESFX> {
    static constexpr std::string_view TYPE_NAME = "ESFX";
    // The last entry, "Explosion_Molotov", is at index 36, so the size is 37, one more than the
    // highest number.
    static constexpr std::array<std::string_view, 37> NAMES{"ButtonClick",
                                                            "UnitUnlock",
                                                            "PlayableUpgrade",
                                                            "SupplyDepotMerge",
                                                            "GetCoin",
                                                            "MassiveCoin",
                                                            "StartStage",
                                                            "CategoryClick",
                                                            "EvolveSelection",
                                                            "CardPopup",
                                                            "TierUp",
                                                            "HeroDeath",
                                                            "Attack_Bat",
                                                            "Attack_Pistol",
                                                            "Attack_Spear",
                                                            "Attack_Stump",
                                                            "Attack_Throw",
                                                            "Attack_Wet",
                                                            "Attack_PaintBall",
                                                            "Attack_Arrow",
                                                            "Attack_Bite",
                                                            "Attack_Dog_Bite",
                                                            "Attack_Spore",
                                                            "Attack_Shotgun",
                                                            "Attack_Zombie_Small",
                                                            "Attack_Bullet",
                                                            "Attack_Slime_Shot",
                                                            "Attack_Chainsaw",
                                                            "Attack_Flamethrower",
                                                            "Attack_Grinder",
                                                            "Attack_Molotov",
                                                            "Attack_Slime",
                                                            "Death_Zombie_Small",
                                                            "Death_Giant",
                                                            "Death_Animal",
                                                            "Death_Slime",
                                                            "Explosion_Molotov"};
};

}  // namespace Vexil::Util::DataControl
