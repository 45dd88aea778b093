/*
 * Checks the companion store from its stored keys to its tiles, buttons and stage models. Each
 * test writes gold or a selection to the preferences first, then builds the store from one small
 * table, and calls the handlers that the buttons and tiles would call. Results are read back from
 * the same preferences and from the labels, locks and popup. The order matters because the build
 * itself reads the keys and marks free companions as owned.
 */
#include <gtest/gtest.h>

#include "tests/game/store/StoreTestSupport.h"

namespace game {
namespace {

using GC = GameConfiguration;
using test::Gold;
using test::KeyOf;
using test::LabelOf;
using test::StoreWorld;

Campanion Make(const std::string& name, int index, bool available, bool purchaseable, int price) {
    Campanion c;
    c.name = name;
    c.index = index;
    c.isAvailable = available;
    c.isCampanionPurchaseable = purchaseable;
    c.purchasingAttributes.weaponPrice = price;
    c.campanionHealth = 0.6f;
    return c;
}

// One row for each case: Hidden is unavailable, Ranger and Ghost are sold, and Junior Agent is
// free. Hidden comes first, so the first tile is not simply the first row.
std::vector<Campanion> Table() {
    return {Make("Hidden", 0, false, true, 10), Make("Ranger", 1, true, true, 2500),
            Make("Junior Agent", 2, true, false, 0), Make("Ghost", 3, true, true, 9000)};
}

// Gives null when no tile has the name, which is how the first test proves that Hidden got none.
ItemCampanion* TileOf(StoreWorld& w, const std::string& name) {
    for (auto& t : w.companions->ref_Campanions)
        if (t->Object().name == name) return t.Get();
    return nullptr;
}

TEST(CampanionStore, TilesAreTheAvailableCompanionsInTableOrder) {
    StoreWorld w;
    // The stored choice is Junior Agent, yet Ranger must be on show: the opening view follows tile
    // order, not the selection.
    GC::SetintegerGameValue(GC::gameSelectedCampanion, 2);
    w.BuildCompanionStore(Table());
    ASSERT_EQ(w.companions->ref_Campanions.size(), 3u);
    EXPECT_EQ(TileOf(w, "Hidden"), nullptr);
    // The first tile is shown, owned or not; the free one is owned from now on.
    EXPECT_EQ(w.companions->currentCampanionAttributes.name, "Ranger");
    EXPECT_TRUE(w.companions->btn_Buy->Object().IsOn());
    EXPECT_EQ(LabelOf(w.companions->btn_Buy), "2500");
    EXPECT_EQ(KeyOf("Junior Agent"), 1);
    EXPECT_FALSE(TileOf(w, "Junior Agent")->locked->IsOn());
    EXPECT_TRUE(TileOf(w, "Ghost")->locked->IsOn());
}

TEST(CampanionStore, GoldEqualToThePriceBuysAndLeavesNothing) {
    StoreWorld w;
    GC::SetintegerGameValue(GC::gameGoldKey, 2500);
    w.BuildCompanionStore(Table());
    w.companions->PurchaseByGold();
    w.companions->PurchaseByGold();  // a second press finds it owned
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(KeyOf("Ranger"), 1);
    EXPECT_EQ(w.goldRefreshes, 1);
    EXPECT_EQ(LabelOf(w.companions->btn_Equip), "EQUIP");
    // Buying must not equip. Index 1 is Ranger, and it becomes the selection only after
    // OnEquipCampanion.
    EXPECT_NE(KeyOf(GC::gameSelectedCampanion), 1);
    w.companions->OnEquipCampanion();
    EXPECT_EQ(KeyOf(GC::gameSelectedCampanion), 1);
    EXPECT_EQ(LabelOf(w.companions->btn_Equip), "EQUIPPED");
    EXPECT_FALSE(w.companions->btn_Equip->sensitive);
}

TEST(CampanionStore, NotEnoughGoldOnlyShowsSorry) {
    StoreWorld w;
    GC::SetintegerGameValue(GC::gameGoldKey, 2499);
    w.BuildCompanionStore(Table());
    w.companions->PurchaseByGold();
    EXPECT_EQ(Gold(), 2499);
    EXPECT_NE(KeyOf("Ranger"), 1);
    EXPECT_EQ(w.PopupTitle(), "Sorry!");
}

TEST(CampanionStore, ResetTransformPutsAModelBackWhenItReturnsToTheStage) {
    StoreWorld w;
    w.BuildCompanionStore(Table());
    rv::SceneObject& ranger = *w.companions->currentCampanionAttributes.model;
    const glm::vec3 rest = ranger.localPosition;
    // Moves the model off its rest position, so that a reset can be told from a model that was
    // never touched.
    ranger.localPosition += glm::vec3(0.0f, 0.0f, 1.0f);
    TileOf(w, "Ranger")->OnCampanion();  // already on stage: left where it is
    EXPECT_NE(ranger.localPosition, rest);
    TileOf(w, "Ghost")->OnCampanion();
    EXPECT_FALSE(ranger.IsOn());
    TileOf(w, "Ranger")->OnCampanion();
    EXPECT_TRUE(ranger.IsOn());
    EXPECT_EQ(ranger.localPosition, rest);
}

}  // namespace
}  // namespace game
