/*
 * Reads the weapon array into a local table and checks it in two stages. Each entry is first
 * checked alone and against the entries before it, through maps from key and display name to
 * position; then the finished table is checked for what a new player owns, has equipped and is
 * awarded. The caller's vector is replaced only at the very end, so a fault at any stage leaves it
 * untouched.
 */
#include "game/core/WeaponTable.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "game/core/GameConfiguration.h"

namespace game {
namespace {

std::string Quoted(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 2);
    out += '\'';
    out += name;
    out += '\'';
    return out;
}

void ReadFraction(ContentReader::Object& o, const char* key, float& out) {
    o.Required(key, out);
    if (o.ok() && (out < 0.0f || out > 1.0f)) {
        std::ostringstream found;
        // A stream prints 1.5 as "1.5", where std::to_string would give "1.500000".
        found << out;
        o.Fail(key, "expected a fraction from 0 to 1, found " + found.str());
    }
}

void ReadPrice(ContentReader::Object& p, WeaponPurchaseable& price) {
    p.RequiredEnum("purchaseType", EnumNames<PurchaseType>(), price.purchaseType);
    p.Required("weaponPrice", price.weaponPrice);
    // The price rules compare both fields, so they run only once both were read.
    if (!p.ok()) return;
    if (price.weaponPrice < 0)
        p.Fail("weaponPrice", "a price cannot be negative");
    else if (price.purchaseType == PurchaseType::Free && price.weaponPrice != 0)
        p.Fail("weaponPrice", "a Free weapon has the price 0");
}

void ReadWeapon(ContentReader::Object& o, Weapon& w) {
    o.Optional("weaponName", w.weaponName);
    o.RequiredEnum("type", EnumNames<WeaponType>(), w.type);
    o.RequiredEnum("weaponKey", EnumNames<GameWeapons>(), w.weaponKey);
    o.Required("spr_Weapon", w.spr_Weapon);
    o.Required("sil_Weapon", w.sil_Weapon);
    ReadFraction(o, "weaponDamage", w.weaponDamage);
    ReadFraction(o, "weaponClipSize", w.weaponClipSize);
    ReadFraction(o, "weaponRange", w.weaponRange);
    ReadFraction(o, "weaponAccuracy", w.weaponAccuracy);
    o.Required("weaponIndex", w.weaponIndex);
    o.Required("isWeaponPurchaseable", w.isWeaponPurchaseable);
    o.RequiredObject("purchasingAttributes",
                     [&](ContentReader::Object& p) { ReadPrice(p, w.purchasingAttributes); });
}

// The name the store and the ownership key will use, without touching the record.
std::string DisplayName(const Weapon& w) {
    // Must give the same text as Weapon::WeaponName(), or the uniqueness check would test other
    // names than the ones used as ownership keys.
    return w.weaponName.empty() ? Weapon::BuildName(w.weaponKey) : w.weaponName;
}

}  // namespace

void ReadWeaponTable(ContentReader::Object& root, std::vector<Weapon>& out) {
    std::vector<Weapon> table;
    std::map<GameWeapons, size_t> byKey;
    std::map<std::string, size_t> byName;
    // Gives paths such as weapons[3], so a duplicate can point at the entry it clashes with.
    auto entryPath = [&](size_t i) { return root.PathOf("weapons") + "[" + std::to_string(i) + "]"; };

    root.RequiredArray("weapons", [&](ContentReader::Object& o, size_t i) {
        Weapon w;
        ReadWeapon(o, w);
        // An entry that failed to read holds defaults in places; checking it further would only
        // report faults that follow from the first.
        if (!o.ok()) return;
        if (w.weaponIndex != static_cast<int>(i)) {
            o.Fail("weaponIndex", "is " + std::to_string(w.weaponIndex) + " but the weapon is at position " +
                                      std::to_string(i) + "; the equipped weapon is found by its position");
            return;
        }
        if (w.weaponKey == GameWeapons::none) {
            o.Fail("weaponKey", "none links to no weapon the player can carry");
            return;
        }
        // emplace leaves an existing entry alone, so on a clash it->second is the position of the
        // first weapon with this key.
        if (auto [it, fresh] = byKey.emplace(w.weaponKey, i); !fresh) {
            o.Fail("weaponKey",
                   Quoted(EnumName(w.weaponKey)) + " is already used by " + entryPath(it->second));
            return;
        }
        // Built names count as well: a weapon explicitly named "AK47 " clashes with an unnamed
        // assault_AK47.
        const std::string name = DisplayName(w);
        if (auto [it, fresh] = byName.emplace(name, i); !fresh) {
            o.Fail("weaponName", "the display name " + Quoted(name) + " is already the ownership key of " +
                                     entryPath(it->second));
            return;
        }
        table.push_back(std::move(w));
    });
    // Past this point no entry was skipped, so an index into table equals the weapon's
    // weaponIndex.
    if (!root.ok()) return;

    if (table.empty()) {
        root.Fail("weapons", "the table is empty; the store and the missions need weapons");
        return;
    }
    // Compared by display name, because that is the ownership key; a built name matches only with
    // its trailing space.
    for (std::string_view owned : GameConfiguration::kFirstRunWeapons) {
        if (!byName.count(std::string(owned))) {
            root.Fail("weapons",
                      "no weapon has the display name " + Quoted(owned) + ", which every new player owns");
            return;
        }
    }
    const size_t selected = GameConfiguration::kFirstRunSelectedWeapon;
    const auto& firstRun = GameConfiguration::kFirstRunWeapons;
    // The size test comes first, as it keeps table[selected] within bounds.
    if (selected >= table.size() || std::find(std::begin(firstRun), std::end(firstRun),
                                              DisplayName(table[selected])) == std::end(firstRun)) {
        std::string owned;
        for (std::string_view name : firstRun) owned += (owned.empty() ? "" : " or ") + Quoted(name);
        // The fault lies in an array element, not in a key of root, so it goes to the reader with
        // its full path.
        root.Reader().Fail(
            entryPath(selected),
            "a new player has this entry equipped, so it must be one they own (" + owned + ")");
        return;
    }
    // A table of five entries ends at index 4, so the size must be known to exceed
    // kAwardedWeaponIndex before the entry is read.
    if (table.size() <= static_cast<size_t>(kAwardedWeaponIndex) ||
        table[kAwardedWeaponIndex].weaponKey != kAwardedWeaponKey) {
        root.Reader().Fail(
            entryPath(kAwardedWeaponIndex),
            "the main menu awards this entry once with a popup naming the M-134, so it must be " +
                Quoted(EnumName(kAwardedWeaponKey)));
        return;
    }
    out = std::move(table);
}

}  // namespace game
