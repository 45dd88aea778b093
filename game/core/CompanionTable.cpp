/*
 * Fills the companion list from JSON content and accepts it only as a whole. Rows gather in a
 * local table while a set collects their names, and `out` is replaced after the last check, so a
 * failed read leaves the caller's list as it was. Faults are recorded on the reader objects, whose
 * ok() decides whether to go on.
 */
#include "game/core/CompanionTable.h"

#include <set>

#include "game/core/GameConfiguration.h"

namespace game {
namespace {

void ReadFraction(ContentReader::Object& o, const char* key, float& out) {
    o.Required(key, out);
    // The range is tested only after a good read, so an earlier fault is not followed by one about
    // a value that was never read.
    if (o.ok() && (out < 0.0f || out > 1.0f)) o.Fail(key, "expected a fraction from 0 to 1");
}

}  // namespace

void ReadCompanionTable(ContentReader::Object& root, std::vector<Campanion>& out) {
    std::vector<Campanion> table;
    std::set<std::string> names;
    root.RequiredArray("companions", [&](ContentReader::Object& o, size_t i) {
        Campanion c;
        o.Required("name", c.name);
        o.Required("isAvailable", c.isAvailable);
        o.Required("spr_Campanion", c.spr_Campanion);
        ReadFraction(o, "campanionHealth", c.campanionHealth);
        ReadFraction(o, "campanionDamage", c.campanionDamage);
        ReadFraction(o, "campanionFireRate", c.campanionFireRate);
        ReadFraction(o, "campanionAccuracy", c.campanionAccuracy);
        o.Required("index", c.index);
        o.Required("isCampanionPurchaseable", c.isCampanionPurchaseable);
        o.RequiredObject("purchasingAttributes", [&](ContentReader::Object& p) {
            p.RequiredEnum("purchaseType", EnumNames<PurchaseType>(), c.purchasingAttributes.purchaseType);
            p.Required("weaponPrice", c.purchasingAttributes.weaponPrice);
            p.CheckRange("weaponPrice", c.purchasingAttributes.weaponPrice, 0, 100000000);
        });
        if (!o.ok()) return;
        // The third entry, i = 2, must carry index 2. The insert both records the name and detects
        // a duplicate, and it comes before the move below empties `c`.
        if (c.index != static_cast<int>(i))
            o.Fail("index", "is " + std::to_string(c.index) + " but the companion is at position " +
                                std::to_string(i) + "; the gameplay scene finds its template by it");
        else if (c.name.empty() || !names.insert(c.name).second)
            o.Fail("name", c.name.empty() ? "a companion needs a name (it is its ownership key)"
                                          : "'" + c.name + "' is already the name of another companion");
        table.push_back(std::move(c));
    });
    // A rejected entry may have left its name out of the set, so going on could blame a missing
    // companion for another fault.
    if (!root.ok()) return;
    if (!names.count(std::string(GameConfiguration::kFirstRunCampanion))) {
        root.Fail("companions", "no companion is named '" + std::string(GameConfiguration::kFirstRunCampanion) +
                                    "', whom every new player owns");
        return;
    }
    out = std::move(table);
}

}  // namespace game
