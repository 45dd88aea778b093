/*
 * Reads the rules of a mission from JSON: result bonuses, pickups, reward box, spawner and super
 * powers. ReadMissionTable checks each section as it reads it, into a local table, and then
 * compares the pickups with the rewards of the modes' levels. The weapons and modes must therefore
 * be loaded before it is called. The caller's table is replaced only at the very end, so a fault
 * leaves it untouched.
 */
#include "game/core/MissionTable.h"

#include <set>

namespace game {
namespace {

// An Airstrike past these is a fault of the content: no enemy has health near
// the damage, and the radius is a quarter of a map across.
constexpr float kLargestBlastDamage = 10000.0f;
// The fault texts further down spell out 10000 and 30, so they must change together with these two
// limits.
constexpr float kLargestBlastRadius = 30.0f;

// Reads two hex digits per channel, in either case, and leaves `out` alone on failure. "#FF8000"
// gives 255, 128, 0 and keeps the preset alpha of 255; the nine-character form runs the loop once
// more and sets alpha as well.
bool ParseColour(const std::string& text, glm::u8vec4& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    unsigned value[4] = {0, 0, 0, 255};
    // `i` stands just before each pair of digits, so i / 2 is the channel: 0, 2 and 4 for seven
    // characters, and 6 too for nine.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        unsigned byte = 0;
        for (size_t k = 1; k <= 2; ++k) {
            const char c = text[i + k];
            byte *= 16;
            if (c >= '0' && c <= '9')
                byte += static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                byte += static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                byte += static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
        }
        value[i / 2] = byte;
    }
    out = glm::u8vec4(value[0], value[1], value[2], value[3]);
    return true;
}

// Despite the name, 0 is accepted.
void ReadPositiveSeconds(ContentReader::Object& o, const char* key, float& out) {
    o.Required(key, out);
    if (o.ok() && (out < 0.0f || out > 600.0f)) o.Fail(key, "expected seconds from 0 to 600");
}

}  // namespace

void ReadMissionTable(ContentReader::Object& root, const std::vector<Weapon>& weapons,
                      const std::vector<ModeEntry>& modes, MissionTable& out) {
    MissionTable t;
    root.RequiredObject("result", [&](ContentReader::Object& o) {
        o.Required("offSetPerKill", t.result.offSetPerKill);
        o.Required("offsetPerHeadShot", t.result.offsetPerHeadShot);
        o.Required("offsetForTime", t.result.offsetForTime);
        o.Required("offsetForBoost", t.result.offsetForBoost);
        o.CheckRange("offSetPerKill", t.result.offSetPerKill, 0, 100000);
        o.CheckRange("offsetPerHeadShot", t.result.offsetPerHeadShot, 0, 100000);
        o.CheckRange("offsetForTime", t.result.offsetForTime, 0, 100000);
        if (o.ok() && (t.result.offsetForBoost < 0.0f || t.result.offsetForBoost > 10.0f))
            o.Fail("offsetForBoost", "expected a boost rate from 0 to 10");
    });
    root.RequiredObject("pickups", [&](ContentReader::Object& o) {
        std::vector<std::string> colours;
        o.Required("availableColors", colours);
        // The loop ends at the first fault, so one bad colour is reported and not the whole list.
        for (size_t i = 0; o.ok() && i < colours.size(); ++i) {
            glm::u8vec4 c;
            if (!ParseColour(colours[i], c))
                o.Fail("availableColors",
                       "'" + colours[i] + "' is not a colour written #RRGGBB or #RRGGBBAA");
            t.dropColours.push_back(c);
        }
        if (o.ok() && t.dropColours.empty())
            o.Fail("availableColors", "a drop needs at least one glow colour");
        o.RequiredArray("rewards", [&](ContentReader::Object& r, size_t) {
            PickupKind k;
            r.Required("name", k.name);
            r.RequiredEnum("type", EnumNames<RewardType>(), k.type);
            r.Optional("quantity", k.quantity);
            r.Optional("isWeapon", k.isWeapon);
            r.OptionalEnum("weapon", EnumNames<GameWeapons>(), k.weapon);
            if (!r.ok()) return;
            // The branches split the kinds in three. A Weapon must name a weapon from the loaded
            // list and have isWeapon set, and its quantity is not range-checked. The kinds none
            // and PerPoints are refused. What remains needs a quantity of at least 1 and must not
            // name a weapon.
            if (k.type == RewardType::Weapon) {
                bool known = false;
                for (const Weapon& w : weapons) known = known || w.weaponKey == k.weapon;
                if (!known)
                    r.Fail("weapon", "a Weapon pickup names a weapon of weapons.json");
                else if (!k.isWeapon)
                    r.Fail("isWeapon",
                           "a Weapon pickup with isWeapon false gives nothing and never goes away");
            } else if (k.weapon != GameWeapons::none) {
                r.Fail("weapon", "only Weapon pickups name a weapon");
            } else if (k.type == RewardType::none || k.type == RewardType::PerPoints) {
                r.Fail("type", "a pickup of this kind gives nothing");
            } else {
                r.CheckRange("quantity", k.quantity, 1, 100000);
            }
            t.pickups.push_back(k);
        });
        if (o.ok() && t.pickups.empty()) o.Fail("rewards", "a drop needs at least one kind of pickup");
    });
    root.RequiredObject("rewardBox", [&](ContentReader::Object& o) {
        o.Required("health", t.rewardBoxHealth);
        // Written as a negated range so that NaN, which fails every comparison, is refused too.
        // Both ends are excluded: 0 and 100000 are faults.
        if (o.ok() && !(t.rewardBoxHealth > 0.0f && t.rewardBoxHealth < 100000.0f))
            o.Fail("health", "a reward box needs health above 0");
    });
    root.RequiredObject("spawner", [&](ContentReader::Object& o) {
        o.Required("min_PointOffset", t.minPointOffset);
        o.Required("max_PointOffset", t.maxPointOffset);
        o.CheckRange("min_PointOffset", t.minPointOffset, 0, 200);
        o.CheckRange("max_PointOffset", t.maxPointOffset, 1, 200);
        // Equal values would leave no radius to draw: 5 and 5 is refused, 5 and 6 passes.
        if (o.ok() && t.maxPointOffset <= t.minPointOffset)
            o.Fail("max_PointOffset",
                   "route radii are drawn below max_PointOffset, so it must exceed min_PointOffset");
    });
    root.RequiredArray("superPowers", [&](ContentReader::Object& o, size_t) {
        SuperPowerEntry s;
        o.Required("name", s.name);
        ReadPositiveSeconds(o, "timeStay", s.timeStay);
        ReadPositiveSeconds(o, "timeRefill", s.timeRefill);
        o.Required("freezeRotation", s.freezeRotation);
        std::string effect;
        o.Required("effect", effect);
        // Read as optional because only an Airstrike must have them; the checks after the effect
        // is known decide whether the values fit.
        o.Optional("damage", s.damage);
        o.Optional("radius", s.radius);
        if (!o.ok()) return;
        // The name must match exactly, capitals included. A new effect needs a branch here and its
        // name in the fault text.
        if (effect == "Airstrike")
            s.effect = SuperPowerEffect::Airstrike;
        else if (effect == "Adrenaline")
            s.effect = SuperPowerEffect::Adrenaline;
        else
            o.Fail("effect", "expected Airstrike or Adrenaline, found '" + effect + "'");
        // A blast that heals, reaches past the map or kills through any
        // health is no super power the game can play.
        if (o.ok() && s.effect == SuperPowerEffect::Airstrike &&
            !(s.damage > 0.0f && s.damage <= kLargestBlastDamage))
            o.Fail("damage", "an Airstrike's damage must be above 0 and at most 10000");
        // Testing o.ok() again means a bad damage is reported alone, before the radius is looked
        // at. The limit itself passes, so a radius of 30 is accepted.
        if (o.ok() && s.effect == SuperPowerEffect::Airstrike &&
            !(s.radius > 0.0f && s.radius <= kLargestBlastRadius))
            o.Fail("radius", "an Airstrike's radius must be above 0 and at most 30 metres");
        if (o.ok() && s.effect != SuperPowerEffect::Airstrike && (s.damage != 0.0f || s.radius != 0.0f))
            o.Fail(s.damage != 0.0f ? "damage" : "radius", "only an Airstrike has a damage and a radius");
        t.superPowers.push_back(s);
    });
    // The comparison with the modes below needs the full list of pickups, so it is reached only
    // when every section has been read without a fault.
    if (!root.ok()) return;
    if (t.superPowers.empty()) {
        root.Fail("superPowers", "the player's super power is the first entry; there must be one");
        return;
    }
    // Every box of a Reward level must find its kind among the pickups, or
    // it would release a pickup that gives nothing and is never counted.
    for (const ModeEntry& m : modes)
        for (size_t l = 0; l < m.levels.size(); ++l)
            for (const GameReward& r : m.levels[l].rewards) {
                // Only the kind has to match, not the name or quantity, so one pickup can serve
                // the boxes of many levels.
                bool found = false;
                for (const PickupKind& k : t.pickups) found = found || k.type == r.rewardType;
                if (!found) {
                    // The fault is placed at the pickups, while its text names the box, level and
                    // mode that asked for the kind. Levels are counted from 1 there, so index 0 is
                    // printed as level 1.
                    root.Fail("pickups", "no pickup of kind " + std::string(EnumName(r.rewardType)) +
                                             " for '" + r.name + "' of level " + std::to_string(l + 1) +
                                             " of '" + m.name + "' in modes.json");
                    return;
                }
            }
    out = std::move(t);
}

}  // namespace game
