/*
 * Builds the mission result screen in code and hands its changing widgets to a MissionComplete
 * component, which later writes the figures into them. BuildMissionResult creates the dimmed
 * screen and its panel, adds the component, copies the reward rates, then has BuildRows, BuildBank
 * and BuildProfile fill the panel before it lays out the button row. Texts and bars start with
 * placeholder values, and the component reaches them through the references set here. The screen
 * and its bottom buttons are left switched off; MissionComplete turns on the buttons that suit the
 * outcome.
 */
#include "game/mission/GameplayResult.h"

#include "engine/ui/VBoxLayout.h"
#include "game/core/MissionTable.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/MissionComplete.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

namespace {

constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
// Buttons are 106 units on their smaller side: 9 mm on a 6-inch phone of any
// shape, down to 20:9.
constexpr float kThumb = 106.0f;
constexpr int kCaptionFont = 36;
constexpr float kButtonRowY = 66.0f;  // from the panel's foot

// Relies on the button having a child named "Text" that carries an rv::Text; neither lookup is
// checked, so it suits buttons made by the kit's Button.
rv::Text& CaptionOf(rv::Button& button) {
    return *button.Object().FindChild("Text")->Get<rv::Text>();
}

// `x` is the cell's left edge within the row, while Widget takes the centre, hence the added half
// width. "Reward" at 220 and 140 wide is centred on 290 and ends at 360, clear of "Boosted", which
// runs from 380 to 530 in a row of 540.
rv::Text& Cell(rv::SceneObject& row, const std::string& name, float x, float width, const std::string& text,
               int size, rv::Align alignment, const glm::vec4& colour = palette::kText, bool bold = false) {
    return Label(Widget(row, name, {0.0f, 0.5f}, {x + width * 0.5f, 0.0f}, {width, 40.0f}).Object(), text,
                 size, alignment, colour, bold);
}

// The rows in a column from the top: kills, headshots, time, and for a failed
// mission the level's reward the total holds (hidden otherwise, taking no
// room), then the total, so the figures read down to what they add up to.
void BuildRows(rv::SceneObject& panel, MissionComplete& result) {
    // The height has to hold the rows with the level row shown: 40 for the header, four rows of
    // 44, a gap of 2 and the total's 44 make 262, and six spacings of 6 bring it to 298 of the
    // 320.
    rv::SceneObject& column =
        Widget(panel, "pnl_Rows", kTopLeft, {300.0f, -256.0f}, {540.0f, 320.0f}).Object();
    auto& layout = column.Add<rv::VBoxLayout>();
    layout.spacing = 6.0f;
    const auto row = [&column](const std::string& name) -> rv::SceneObject& {
        rv::SceneObject& o = column.CreateChild(name);
        o.Add<rv::WidgetRect>().sizeOffset = {540.0f, 44.0f};
        return o;
    };
    rv::SceneObject& head = row("Header");
    head.Get<rv::WidgetRect>()->sizeOffset.y = 40.0f;
    Cell(head, "Reward", 220.0f, 140.0f, "REWARD", 20, rv::Align::Right, palette::kMuted, true);
    Cell(head, "Boosted", 380.0f, 150.0f, "BOOSTED", 20, rv::Align::Right, kGold, true);
    // Fills one row and points the reward record's two text references at its figures, which is
    // how SetRow finds them later. The row's colour goes to the label alone: the base figure keeps
    // the default colour and the boosted one is gold and two sizes larger.
    const auto fill = [&](rv::SceneObject& o, MissionCompleteReward& r, const std::string& label, int size,
                          const glm::vec4& colour, bool bold) {
        r.name = label;
        Cell(o, "name", 12.0f, 200.0f, label, size, rv::Align::Left, colour, bold);
        r.txt_BaseReward.Reset(&Cell(o, "txt_BaseReward", 220.0f, 140.0f, "0", size, rv::Align::Right));
        r.txt_BoostedReward.Reset(
            &Cell(o, "txt_BoostedReward", 380.0f, 150.0f, "0", size + 2, rv::Align::Right, kGold, true));
    };
    const char* labels[] = {"Kills", "Headshots", "Mission"};
    // The order of the labels is the order of the indices ShowRows writes to, so "Mission" at
    // index 2 receives the amount earned for time. Reordering the labels alone would put figures
    // beside the wrong names.
    for (size_t i = 0; i < 3; ++i)
        fill(row(std::string("Row_") + labels[i]), result.missionCompleteRewards[i], labels[i], 26,
             palette::kText, false);
    rv::SceneObject& level = row("Row_Level");
    fill(level, result.levelReward, "Level reward", 24, palette::kMuted, false);
    level.SetOn(false);
    result.levelRewardRow.Reset(&level);
    row("Gap").Get<rv::WidgetRect>()->sizeOffset.y = 2.0f;
    rv::SceneObject& total = row("Row_Total");
    Frame(total, pictures::kPanel);
    // Index 3 is the total in ShowRows and X2Reward.
    fill(total, result.missionCompleteRewards[3], "Total", 26, palette::kText, true);
}

// The right-hand column: the bank over the profile strip, each a panel of
// its own, the bank's BREAK below its bar and beside the share filled.
constexpr float kColumnX = -300.0f;  // from the panel's right edge
// With the offset above, the column runs from 560 to 40 units off the right edge, or 640 to 1160
// across the 1200-unit panel, while the reward rows end at 570. Down the panel the bank covers 100
// to 360 and the profile 374 to 494, which leaves the button row free below.
constexpr float kColumnWidth = 520.0f;

// Builds the bank's panel and wires it into result.treasureBank. The texts are placeholders until
// InitTreasureBankStats writes the stored balance.
void BuildBank(rv::SceneObject& panel, MissionComplete& result) {
    rv::SceneObject& bank =
        Widget(panel, "TreasureBank", kTopRight, {kColumnX, -230.0f}, {kColumnWidth, 260.0f}).Object();
    Frame(bank, pictures::kPanel);
    Paint(Widget(bank, "Chest", kCentre, {-200.0f, 78.0f}, {72.0f, 72.0f}).Object(), palette::kWhite,
          "spr_Chest");
    Label(Widget(bank, "Caption", kCentre, {30.0f, 96.0f}, {340.0f, 30.0f}).Object(), "TREASURE BANK", 22,
          rv::Align::Left, kGold, true);
    TreasureBank& t = result.treasureBank;
    t.txt_TreasureBankValue.Reset(
        &Label(Widget(bank, "txt_TreasureBankValue", kCentre, {30.0f, 60.0f}, {340.0f, 30.0f}).Object(),
               "0/1000", 24, rv::Align::Left));
    rv::SceneObject& groove = Widget(bank, "Bar", kCentre, {0.0f, 14.0f}, {460.0f, 20.0f}).Object();
    Frame(groove, pictures::kBarBack);
    rv::Image& fill =
        Paint(Filling(groove, "img_TreasureBankFillBar", 3.0f).Object(), kGold, pictures::kBarFill);
    // InitTreasureBankStats drives this bar through SetFillFraction, so it has to be a fill image;
    // the level bar in BuildProfile is set up the same way.
    fill.type = rv::ImageType::Fill;
    t.img_TreasureBankFillBar.Reset(&fill);
    t.txt_TreasureBankFilled.Reset(
        &Label(Widget(bank, "txt_TreasureBankFilled", kCentre, {-120.0f, -64.0f}, {210.0f, 30.0f}).Object(),
               "0% Filled", 20, rv::Align::Left, palette::kMuted));
    rv::Button& breakButton =
        Button(bank, "btn_BreakTreasureBank", "BREAK", kCentre, {125.0f, -64.0f}, {200.0f, kThumb});
    CaptionOf(breakButton).fontSize = kCaptionFont;
    // Off and without a handler: InitTreasureBankStats shows the button and connects it once the
    // bank is full enough.
    breakButton.Object().SetOn(false);
    t.btn_BreakTreasureBank.Reset(&breakButton);
}

// Builds the strip with the avatar, name, level and perk points, and wires it into
// result.playerProfile for InitPlayerProfileStats. The name, the level caption and the bar share a
// left edge at 120: the name's centre of 310 less half its 380 width, the caption's 160 less 40.
void BuildProfile(rv::SceneObject& panel, MissionComplete& result) {
    rv::SceneObject& strip =
        Widget(panel, "PlayerProfile", kTopRight, {kColumnX, -434.0f}, {kColumnWidth, 120.0f}).Object();
    Frame(strip, pictures::kPanel);
    PlayerProfileUIAttributes& p = result.playerProfile;
    p.img_PlayerIcon.Reset(
        &Paint(Widget(strip, "img_PlayerIcon", kLeft, {58.0f, 0.0f}, {84.0f, 84.0f}).Object(),
               palette::kWhite, "spr_Avatar_00"));
    rv::Text& name = Label(Widget(strip, "txt_PlayerName", kLeft, {310.0f, 32.0f}, {380.0f, 32.0f}).Object(),
                           "", 24, rv::Align::Left, palette::kText, true);
    // The name stays on one line, since a second one would run into the level line just below; the
    // scale limit lets a wide name shrink instead.
    name.wrap = false;
    name.smallestScale = 0.6f;  // sixteen letters of any width
    p.txt_PlayerName.Reset(&name);
    Label(Widget(strip, "LevelCaption", kLeft, {160.0f, 0.0f}, {80.0f, 26.0f}).Object(), "LEVEL", 18,
          rv::Align::Left, palette::kMuted);
    p.txt_PlayerLevel.Reset(
        &Label(Widget(strip, "txt_PlayerLevel", kLeft, {250.0f, 0.0f}, {100.0f, 26.0f}).Object(), "1", 22,
               rv::Align::Left, kGold, true));
    rv::SceneObject& groove = Widget(strip, "LevelBar", kLeft, {310.0f, -24.0f}, {380.0f, 14.0f}).Object();
    Frame(groove, pictures::kBarBack);
    rv::Image& fill =
        Paint(Filling(groove, "img_PlayerLevelBar", 2.0f).Object(), palette::kAccent, pictures::kBarFill);
    fill.type = rv::ImageType::Fill;
    p.img_PlayerLevelBar.Reset(&fill);
    p.txt_PlayerPerkPoints.Reset(
        &Label(Widget(strip, "txt_PlayerPerkPoints", kLeft, {310.0f, -46.0f}, {380.0f, 22.0f}).Object(),
               "0/100", 16, rv::Align::Center, palette::kMuted));
}

}  // namespace

// The returned reference belongs to the screen object. The button handlers keep references to the
// result and to the controller, so the controller has to outlive this screen.
MissionComplete& BuildMissionResult(rv::SceneObject& canvas, GamePlayController& c,
                                    const MissionTable& tuning) {
    rv::SceneObject& screen = Filling(canvas, "scrnMissionComplete").Object();
    Paint(screen, palette::kShade);
    rv::SceneObject& panel = Widget(screen, "Panel", kCentre, {0.0f, 0.0f}, {1200.0f, 660.0f}).Object();
    Frame(panel, pictures::kPanel);
    rv::Text& title = Label(Widget(panel, "Title", {0.5f, 1.0f}, {0.0f, -44.0f}, {900.0f, 60.0f}).Object(),
                            MissionComplete::kCompletedTitle, 44, rv::Align::Center, palette::kAccent, true);

    auto& result = screen.Add<MissionComplete>();
    result.txt_Title.Reset(&title);
    // The rates default to 0 in the component, and without these copies kills, headshots and time
    // would earn nothing and the boost would add nothing.
    result.offSetPerKill = tuning.result.offSetPerKill;
    result.offsetPerHeadShot = tuning.result.offsetPerHeadShot;
    result.offsetForTime = tuning.result.offsetForTime;
    result.offsetForBoost = tuning.result.offsetForBoost;
    BuildRows(panel, result);
    BuildBank(panel, result);
    BuildProfile(panel, result);

    // Bottom row: next after a victory; restart and main menu after a defeat.
    const auto button = [&](const std::string& name, const std::string& caption, float x, float width,
                            const char* face) -> rv::Button& {
        // `x` is measured from the panel's middle to the button's centre. The victory and defeat
        // sets share this space: NEXT covers 170 to 430 and MAIN MENU 175 to 465, so the two sets
        // are to be shown one at a time.
        rv::Button& b = Button(panel, name, caption, {0.5f, 0.0f}, {x, kButtonRowY}, {width, kThumb}, face);
        CaptionOf(b).fontSize = kCaptionFont;
        // Room at the face's rounded ends, which a larger text size would reach.
        CaptionOf(b).Object().Get<rv::WidgetRect>()->Stretch(20.0f, 20.0f, 6.0f, 6.0f);
        b.Object().SetOn(false);
        return b;
    };
    rv::Button& next = button("btn_Next", "NEXT", 300.0f, 260.0f, pictures::kButton);
    next.clicked.Connect([&result] { result.OnNext(); });
    // The reference is to the button's object rather than the button, because MissionComplete
    // switches it on and off as a whole.
    result.btn_Next.Reset(&next.Object());
    rv::Button& restart = button("btn_Restart", "RESTART", 40.0f, 240.0f, pictures::kButtonGrey);
    restart.clicked.Connect([&c] { c.OnReplay(); });
    result.btn_Restart.Reset(&restart.Object());
    rv::Button& menu = button("btn_MainMenu", "MAIN MENU", 320.0f, 290.0f, pictures::kButtonGrey);
    menu.clicked.Connect([&c] { c.OnHome(); });
    result.btn_MainMenu.Reset(&menu.Object());
    // The double reward's holder; its first child is the button, whose
    // caption keeps clear of the video's icon.
    constexpr glm::vec2 kTwice{340.0f, kThumb};
    rv::SceneObject& holder =
        Widget(panel, "btn_DoubleReward", {0.5f, 0.0f}, {-230.0f, kButtonRowY}, kTwice).Object();
    // No handler is connected here. MissionComplete::OnCreated takes the holder's first child and
    // connects OnDoubleReward to it, so this button must stay the first child, and a second
    // connection here would ask for the video twice per press.
    rv::Button& twice = Button(holder, "btn_DR", "x2 REWARD", kCentre, {0.0f, 0.0f}, kTwice);
    constexpr float kIcon = 44.0f, kIconAt = 16.0f;
    Paint(Widget(twice.Object(), "Video", kLeft, {kIconAt + kIcon * 0.5f, 0.0f}, {kIcon, kIcon}).Object(),
          palette::kWhite, "spr_Video");
    rv::Text& caption = CaptionOf(twice);
    caption.fontSize = kCaptionFont;
    // The caption starts past the icon: 16 of margin, 44 of icon and 10 of space make 70, which
    // with 20 at the other end leaves 250 of the 340 units for the text.
    caption.Object().Get<rv::WidgetRect>()->Stretch(kIconAt + kIcon + 10.0f, 20.0f, 6.0f, 6.0f);
    holder.SetOn(false);
    result.btn_DoubleReward.Reset(&holder);

    screen.SetOn(false);
    return result;
}

}  // namespace game
