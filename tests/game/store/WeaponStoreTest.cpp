/*
 * Covers the weapon store's ownership, purchase and equip rules, and the way its panel follows the
 * weapon being viewed. OpenStore writes gold and keys and then builds the store, ViewTile presses
 * a tile to make its weapon the current one, and the purchase or equip handlers act on that
 * current weapon. A test therefore has to view a weapon before it buys or equips it. Outcomes are
 * read from the saved keys first and from labels, popups and tiles second.
 */
#include <gtest/gtest.h>

#include "tests/game/store/StoreTestSupport.h"

namespace game {
namespace {

using GC = GameConfiguration;
using test::Gold;
using test::KeyOf;
using test::LabelOf;
using test::MakeWeapon;
using test::StoreWorld;

// Pistol and MP-5 are free, the rest sold; the stored choice is weapon 1.
std::vector<Weapon> Table() {
    // Each index equals the row's position, so it also finds the weapon's model in weaponModels.
    // The rows include a sold weapon priced at 0 and one sold for cash, both of which take their
    // own turn in the purchase tests.
    return {MakeWeapon("Pistol", WeaponType::pistol, 0, false, 0),
            MakeWeapon("AK-47", WeaponType::assault, 1, true, 1200),
            MakeWeapon("MP-5", WeaponType::assault, 2, false, 0),
            MakeWeapon("Blaser", WeaponType::sniper, 3, true, 1000),
            MakeWeapon("Gift", WeaponType::heavy, 4, true, 0),
            MakeWeapon("TAC-50", WeaponType::sniper, 5, true, 900, PurchaseType::Cash)};
}

// The keys are written before the store is built, because the build reads them to order the tiles
// and to pick the weapon shown first.
void OpenStore(StoreWorld& w, int gold) {
    GC::SetintegerGameValue(GC::gameGoldKey, gold);
    GC::SetintegerGameValue("Pistol", 1);  // as the first run leaves it
    GC::SetintegerGameValue(GC::gameSelectedWeapon, 0);
    w.BuildWeaponStore(Table());
}

// Returns void because ASSERT_NE needs that. A failed assertion leaves only this helper, and the
// calling test goes on.
void ViewTile(StoreWorld& w, const std::string& name) {
    WeaponItem* tile = w.Tile(name);
    ASSERT_NE(tile, nullptr) << name;
    tile->OnWeapon();
}

struct WeaponStoreTest : ::testing::Test {
    StoreWorld w;
    void Open(int gold) { OpenStore(w, gold); }
    void View(const std::string& name) { ViewTile(w, name); }
};

TEST_F(WeaponStoreTest, OwnedWeaponsLeadAndFreeOnesBecomeOwned) {
    Open(0);
    std::vector<std::string> order;
    for (auto& t : w.weapons->ref_Weapons) order.push_back(t->Object().name);
    // MP-5's key was unset at the first build, so it still came second-group.
    EXPECT_EQ(order, (std::vector<std::string>{"Pistol", "AK-47", "MP-5", "Blaser", "Gift", "TAC-50"}));
    // The build itself wrote this key: MP-5 is free, so it is owned from now on and its tile is
    // unlocked, though its place in the order was already settled.
    EXPECT_EQ(KeyOf("MP-5"), 1);
    EXPECT_EQ(w.weapons->currentWeaponAttributes.weaponName, "Pistol");
    EXPECT_EQ(LabelOf(w.weapons->btn_SelectWeapon), "EQUIPPED");
    EXPECT_FALSE(w.weapons->btn_SelectWeapon->sensitive);
    EXPECT_FALSE(w.weapons->btn_Buy->Object().IsOn());
    EXPECT_TRUE(w.Tile("Pistol")->selected->IsOn());
    EXPECT_FALSE(w.Tile("MP-5")->locked->IsOn());
    EXPECT_TRUE(w.Tile("AK-47")->locked->IsOn());
    EXPECT_TRUE(w.weaponModels[0]->IsOn());
    EXPECT_FALSE(w.weaponModels[1]->IsOn());
}

TEST_F(WeaponStoreTest, DetailPanelShowsTypePriceAndTheRightButton) {
    Open(0);
    View("Blaser");
    EXPECT_EQ(w.weapons->txt_Weapontype->text, "SNIPER");
    // The highlighters are indexed by type, and index 2 belongs to the sniper type.
    EXPECT_TRUE(w.weapons->weaponTypeHighlighters[2]->IsOn());
    EXPECT_FALSE(w.weapons->weaponTypeHighlighters[0]->IsOn());
    EXPECT_TRUE(w.weapons->btn_Buy->Object().IsOn());
    EXPECT_FALSE(w.weapons->btn_SelectWeapon->Object().IsOn());
    EXPECT_EQ(LabelOf(w.weapons->btn_Buy), "1000");
    EXPECT_TRUE(w.weaponModels[3]->IsOn());
    EXPECT_FALSE(w.weaponModels[0]->IsOn());
    // The highlight follows the weapon being viewed, not the equipped one.
    EXPECT_TRUE(w.Tile("Blaser")->selected->IsOn());
    EXPECT_FALSE(w.Tile("Pistol")->selected->IsOn());
}

// One purchase attempt and the balance it must leave; when bought is false, goldAfter equals gold.
struct PurchaseCase {
    const char* weapon;
    int gold;
    bool bought;
    int goldAfter;
};

TEST(WeaponStorePurchase, PurchaseRules) {
    const PurchaseCase cases[] = {
        {"Blaser", 1000, true, 0},    // a balance equal to the price is enough
        {"Gift", 0, true, 0},         // a price of 0 always succeeds
        {"Blaser", 999, false, 999},  // one short: nothing changes
        {"AK-47", 5000, true, 3800},
    };
    for (const PurchaseCase& c : cases) {
        // Each row gets a world of its own. Blaser is bought in the first row and must be unowned
        // again in the third.
        StoreWorld w;
        OpenStore(w, c.gold);
        ViewTile(w, c.weapon);
        w.weapons->PurchaseByGold();
        SCOPED_TRACE(c.weapon + std::string(" with ") + std::to_string(c.gold));
        EXPECT_EQ(Gold(), c.goldAfter);
        EXPECT_EQ(KeyOf(c.weapon), c.bought ? 1 : 0);
        EXPECT_EQ(w.PopupTitle(), c.bought ? "Congratulatins!" : "Sorry!");
        EXPECT_EQ(w.goldRefreshes, c.bought ? 1 : 0);
        // Bought is not equipped: the button offers EQUIP until pressed.
        EXPECT_EQ(KeyOf(GC::gameSelectedWeapon), 0);
        if (c.bought) {
            EXPECT_EQ(LabelOf(w.weapons->btn_SelectWeapon), "EQUIP");
            EXPECT_TRUE(w.weapons->btn_SelectWeapon->Object().IsOn());
            EXPECT_FALSE(w.weapons->btn_Buy->Object().IsOn());
        }
    }
}

// Presses that all land before the buy button hides pay once.
TEST_F(WeaponStoreTest, APurchaseIsOneDecisionHoweverFastTheButtonIsPressed) {
    // 2500 would cover two purchases at 1200, so a second payment would show as 100 instead of
    // 1300 and could not be hidden by a lack of gold.
    Open(2500);
    View("AK-47");
    // The position is taken once, while the button is still shown. The three taps then land with
    // no frame between them, and the two direct calls come after the purchase is complete.
    const glm::vec2 at = w.weapons->btn_Buy->Object().Get<rv::WidgetRect>()->ScreenRect().Center();
    for (int i = 0; i < 3; ++i) w.ui.Tap(at);
    w.StepFrames(1);
    w.weapons->PurchaseByGold();
    w.weapons->BuyWeapon();
    EXPECT_EQ(Gold(), 1300);
    EXPECT_EQ(KeyOf("AK-47"), 1);
}

TEST_F(WeaponStoreTest, EquippingTakesOnlyAnOwnedWeapon) {
    Open(0);
    View("Blaser");
    w.weapons->OnSelectWeapon();  // not owned: the hidden button changes nothing
    EXPECT_EQ(KeyOf(GC::gameSelectedWeapon), 0);
    View("MP-5");
    EXPECT_EQ(LabelOf(w.weapons->btn_SelectWeapon), "EQUIP");
    w.weapons->OnSelectWeapon();
    // The selection stores the weapon's index, and MP-5 is row 2.
    EXPECT_EQ(KeyOf(GC::gameSelectedWeapon), 2);
    EXPECT_EQ(LabelOf(w.weapons->btn_SelectWeapon), "EQUIPPED");
    EXPECT_FALSE(w.weapons->btn_SelectWeapon->sensitive);
}

// Both paths spend the one stored balance; only gold refreshes the label.
TEST_F(WeaponStoreTest, CashAndGoldSpendTheSameBalance) {
    // Exactly the price of TAC-50, so the cash path must bring the shared balance to 0.
    Open(900);
    View("TAC-50");
    w.weapons->BuyWeapon();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(KeyOf("TAC-50"), 1);
    EXPECT_EQ(w.goldRefreshes, 0);
}

TEST_F(WeaponStoreTest, NextLeavesForTheLineUpOnlyInATeamMatch) {
    Open(0);
    int lineUps = 0;
    w.weapons->startLineUp = [&] { ++lineUps; };
    w.weapons->OnNext();
    w.Step(0.5f);
    EXPECT_EQ(w.menu.manager->GetActiveScreen()->screenID, UIScreenType::Loading);
    // The first press ran without this flag and went to the loading screen. Only the second may
    // call startLineUp, hence the count of 1.
    GC::isTDM = true;
    w.weapons->OnNext();
    w.Step(0.5f);
    EXPECT_EQ(w.menu.manager->GetActiveScreen()->screenID, UIScreenType::OpenentSelection);
    EXPECT_EQ(lineUps, 1);
}

TEST_F(WeaponStoreTest, StatBarsEaseTowardTheShownWeaponAndSettle) {
    Open(0);
    rv::Image& bar = *w.weapons->img_WeaponDamage;
    // Starts the bar from empty. With a target of 0.5, one frame brings it to 0.05, a tenth of the
    // way.
    bar.SetFillFraction(0.0f);
    w.StepFrames(1);
    EXPECT_NEAR(bar.GetFillFraction(), 0.05f, 1e-4f);
    w.StepFrames(200);
    // Compared for exact equality, because the bar has to land on the target and not just come
    // close to it.
    EXPECT_EQ(bar.GetFillFraction(), 0.5f);
}

}  // namespace
}  // namespace game
