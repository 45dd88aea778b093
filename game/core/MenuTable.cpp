/*
 * Reads the menu's tips, store offers and map unlocks from JSON and refuses values the menu could
 * not use. ReadMenuTable fills a local table through the two entry readers and moves it to the
 * caller only if no fault was recorded. CheckMenuAgainstMaps is a separate step, for when the maps
 * are loaded too.
 */
#include "game/core/MenuTable.h"

namespace game {
namespace {

void ReadStoreItem(ContentReader::Object& o, StoreItem& item) {
    o.Required("name", item.name);
    o.RequiredEnum("type", EnumNames<PurchaseType>(), item.type);
    o.Required("quantity", item.quantity);
    // The checks below judge the values just read, so they wait until all three reads have
    // succeeded.
    if (!o.ok()) return;
    if (item.name.empty())
        o.Fail("name", "an offer needs a name; its tile shows it");
    else if (item.type != PurchaseType::Free)
        o.Fail("type", "an offer is paid for with a watched video, so its type is Free");
    else
        o.CheckRange("quantity", item.quantity, 1, 1000000);
}

void ReadEpisodeUnlock(ContentReader::Object& o, size_t map, EpisodeUnlock& unlock) {
    o.Required("thersoldValue", unlock.thersoldValue);
    o.Required("videosCount", unlock.videosCount);
    if (!o.ok()) return;
    // The first map is unlocked at every start, whatever its entry says, so
    // anything but 0 there would promise a lock that never holds.
    if (map == 0) {
        if (unlock.thersoldValue != 0 || unlock.videosCount != 0)
            o.Fail("thersoldValue", "the first map is always open; its thersoldValue and videosCount are 0");
        return;
    }
    // The two ranges differ at the bottom: a share of 0 percent is accepted, but a later map needs
    // at least 1 video.
    o.CheckRange("thersoldValue", unlock.thersoldValue, 0, 100);
    if (o.ok()) o.CheckRange("videosCount", unlock.videosCount, 1, 1000);
}

}  // namespace

void ReadMenuTable(ContentReader::Object& root, MenuTable& out) {
    MenuTable table;
    root.Required("tips", table.tips);
    root.RequiredArray("storeItems", [&](ContentReader::Object& o, size_t) {
        // The entry is added first and filled in place, so entries keep the order of the JSON
        // array.
        ReadStoreItem(o, table.storeItems.emplace_back());
    });
    root.RequiredArray("episodes", [&](ContentReader::Object& o, size_t i) {
        ReadEpisodeUnlock(o, i, table.episodes.emplace_back());
    });
    if (!root.ok()) return;
    // The mode screen keeps drawing a tip to show; the store lays its offers
    // out in a row.
    if (table.tips.empty()) root.Fail("tips", "needs at least one tip");
    // The index is added to the path by hand, so an empty third tip is reported at [2].
    for (size_t i = 0; i < table.tips.size() && root.ok(); ++i)
        if (table.tips[i].empty())
            root.Reader().Fail(root.PathOf("tips") + "[" + std::to_string(i) + "]", "a tip cannot be empty");
    if (root.ok() && table.storeItems.empty()) root.Fail("storeItems", "the store needs at least one offer");
    if (root.ok()) out = std::move(table);
}

// Comparing the sizes is enough because an entry belongs to a map by its position alone: 4 entries
// for 5 maps is a fault.
std::string CheckMenuAgainstMaps(const MenuTable& menu, const std::vector<MapContent>& maps) {
    if (menu.episodes.size() == maps.size()) return "";
    return "$.episodes: holds " + std::to_string(menu.episodes.size()) + " entries for " +
           std::to_string(maps.size()) + " maps; each map in content/maps needs one, at its index";
}

}  // namespace game
