/*
 * Builds the team matches' widgets in code and hands them to the mission through its wiring.
 * BuildTeamHud looks up the two canvases, hangs the bars, countdown, kill feed and scoreboard on
 * one and the result screen on the other, and stores references to the parts that change during
 * play. Rows that come and go are stored as templates instead, to be spawned later. Each top-level
 * piece starts switched off, and the returned parts let the caller reach the bars, feed and
 * scoreboard. Positions are the centre of a widget measured from its anchor, so left edges get
 * half a width added.
 */
#include "game/mission/TeamHud.h"

#include "engine/ui/ClipArea.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/VBoxLayout.h"
#include "game/core/TeamTable.h"
#include "game/mission/GamePlayController.h"
#include "game/teams/KillInfoItem.h"
#include "game/teams/MemberItem.h"
#include "game/teams/TDMCompleteScreen.h"
#include "game/teams/UITDMMemberStats.h"
#include "game/ui/UIElementAnimationController.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

namespace {

constexpr glm::vec4 kTeamA{0.35f, 0.62f, 1.0f, 1.0f};
constexpr glm::vec4 kTeamB{1.0f, 0.42f, 0.36f, 1.0f};
constexpr glm::vec4 kTeamAShade{0.08f, 0.16f, 0.32f, 0.82f};
constexpr glm::vec4 kTeamBShade{0.32f, 0.09f, 0.08f, 0.82f};
constexpr glm::vec4 kRowShade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
// A name of any length (a rank and a surname, a player's sixteen letters)
// keeps to its column, drawn smaller where it must.
constexpr float kNameSmallest = 0.5f;

// The shaded box takes the name with "Box" added, and the text inside it takes the plain name, so
// a lookup by the plain name finds the text's object.
rv::Text& Score(rv::SceneObject& bar, const std::string& name, float x, const glm::vec4& shade) {
    rv::SceneObject& box = Widget(bar, name + "Box", kCentre, {x, 0.0f}, {84.0f, 54.0f}).Object();
    Paint(box, shade);
    rv::Text& t = Label(Filling(box, name).Object(), "0", 34, rv::Align::Center, palette::kText, true);
    t.wrap = false;
    return t;
}

// A bar at the top centre: team A's figure, a clock, team B's figure.
rv::SceneObject& Bar(rv::SceneObject& hud, const std::string& name, rv::Text*& a, rv::Text*& clock,
                     rv::Text*& b) {
    // The three references are outputs, overwritten on each call. The score boxes span 70 to 154
    // units either side of the middle, which clears the clock's 65 and stays inside the bar's half
    // width of 160.
    rv::SceneObject& bar = Widget(hud, name, kTop, {0.0f, -42.0f}, {320.0f, 58.0f}).Object();
    Frame(bar, pictures::kPanel);
    a = &Score(bar, "txt_TeamA", -112.0f, kTeamAShade);
    b = &Score(bar, "txt_TeamB", 112.0f, kTeamBShade);
    clock = &Label(Widget(bar, "Clock", kCentre, {0.0f, 0.0f}, {130.0f, 50.0f}).Object(), "00:00", 32,
                   rv::Align::Center, palette::kText, true);
    clock->wrap = false;
    bar.SetOn(false);
    return bar;
}

constexpr glm::vec2 kKillEntry{380.0f, 30.0f};
constexpr float kFeedGap = 4.0f;

rv::Template KillEntryTemplate() {
    return {
        "KillInfoItem", [](rv::SceneObject& root) {
            // The root carries its size and the KillInfoItem, while the visible part is the panel
            // inside it. Only the panel starts switched off, so the component's own object stays
            // on.
            root.Add<rv::WidgetRect>().sizeOffset = kKillEntry;
            auto& item = root.Add<KillInfoItem>();
            rv::SceneObject& panel = Filling(root, "pnl_Item").Object();
            Paint(panel, kRowShade);
            // Here x is the left edge of one half of the entry. The flag covers x + 1 to x + 31
            // and the name x + 35 to x + 157. With halves at 4 and 218, the first name ends at
            // 161, the skull covers 187 to 209, and the second name ends at 375 of 380.
            auto side = [&](float x, const glm::vec4& colour, rv::Ref<rv::Image>& flag,
                            rv::Ref<rv::Text>& name) {
                flag.Reset(&Paint(Widget(panel, "Flag", kLeft, {x + 16.0f, 0.0f}, {30.0f, 20.0f}).Object(),
                                  palette::kWhite));
                rv::Text& t = Label(Widget(panel, "Name", kLeft, {x + 96.0f, 0.0f}, {122.0f, 30.0f}).Object(),
                                    "", 18, rv::Align::Left, colour, true);
                t.wrap = false;
                t.smallestScale = kNameSmallest;
                name.Reset(&t);
            };
            side(4.0f, kTeamA, item.img_FlagKiller, item.txt_NameKiller);
            Paint(Widget(panel, "Shot", kLeft, {198.0f, 0.0f}, {22.0f, 22.0f}).Object(), palette::kWhite,
                  "spr_Skull")
                .takesPointer = false;
            side(218.0f, kTeamB, item.img_FlagKilled, item.txt_NameKilled);
            item.pnl_Item.Reset(&panel);
            panel.SetOn(false);
        }};
}

// One member on the scoreboard: the avatar with the flag in its corner
// (struck through with a skull once dead) and the name beside it. Both
// teams' columns sit under the match bar, where a team match shows no
// briefing: the screen's sides belong to the thumbs.
constexpr glm::vec2 kCell{176.0f, 20.0f};
constexpr float kCellGap = 2.0f;

rv::Template ScoreboardCellTemplate(const glm::vec4& shade) {
    // The shade is captured by value because the template is kept in the wiring and builds cells
    // long after this call's argument is gone.
    return {"MemberItem", [shade](rv::SceneObject& root) {
                root.Add<rv::WidgetRect>().sizeOffset = kCell;
                Paint(root, shade);
                auto& item = root.Add<MemberItem>();
                // From left to right the cell holds the avatar at 2 to 20, the flag at 24 to 42
                // and the name at 48 to 172, within a width of 176.
                item.avatar.Reset(&Paint(
                    Widget(root, "avatar", kLeft, {11.0f, 0.0f}, {18.0f, 18.0f}).Object(), palette::kWhite));
                item.flag.Reset(&Paint(Widget(root, "flag", kLeft, {33.0f, 0.0f}, {18.0f, 12.0f}).Object(),
                                       palette::kWhite));
                rv::Text& name = Label(Widget(root, "name", kLeft, {110.0f, 0.0f}, {124.0f, 20.0f}).Object(),
                                       "", 14, rv::Align::Left, palette::kText, true);
                name.wrap = false;
                name.smallestScale = kNameSmallest;
                item.name.Reset(&name);
                // The skull has the avatar's exact place and size and stays off until the member
                // dies; MemberItem gets the reference for that.
                rv::SceneObject& dead = Widget(root, "dead", kLeft, {11.0f, 0.0f}, {18.0f, 18.0f}).Object();
                Paint(dead, {0.9f, 0.2f, 0.2f, 1.0f}, "spr_Skull");
                dead.SetOn(false);
                item.dead.Reset(&dead);
            }};
}

// The layout places the children, so callers add rows without positions; the column's size is
// fixed here and must leave room for the rows and the spacing between them.
rv::SceneObject& Column(rv::SceneObject& parent, const std::string& name, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size, float spacing) {
    rv::SceneObject& column = Widget(parent, name, anchor, position, size).Object();
    auto& layout = column.Add<rv::VBoxLayout>();
    layout.spacing = spacing;
    return column;
}

// One result row: flag, name, gold, kills, assists, deaths, ratio. The name
// gets the room a rank and a surname take ("Corporal Brandt").
// The ratio gets the room of seven digits ("0.6666667").
constexpr float kColumnX[] = {40.0f, 240.0f, 304.0f, 348.0f, 392.0f, 436.0f};
// Widths pair with kColumnX by index, and each column starts where the one before it ends: 40 +
// 200 = 240, 240 + 64 = 304, and so on to 436 + 100 = 536, inside the row's 540. Changing one
// width means moving the starts after it.
constexpr float kColumnW[] = {200.0f, 64.0f, 44.0f, 44.0f, 44.0f, 100.0f};

rv::Text& RowCell(rv::SceneObject& row, const std::string& name, int column, const std::string& text,
                  const glm::vec4& colour, bool bold, int size = 20) {
    // Header and rows both go through here, which keeps captions above their figures. The table
    // holds left edges, so the centre is x plus half the width: column 1 sits at 240 + 32 = 272.
    // The column must be 0 to 5, as nothing checks it.
    const float x = kColumnX[column];
    const float w = kColumnW[column];
    rv::Text& t = Label(Widget(row, name, kLeft, {x + w * 0.5f, 0.0f}, {w, 36.0f}).Object(), text, size,
                        column == 0 ? rv::Align::Left : rv::Align::Center, colour, bold);
    t.wrap = false;
    return t;
}

rv::Template ResultRowTemplate() {
    return {
        "UITDMMemberStats", [](rv::SceneObject& root) {
            // The root keeps the full row size and never slides, so the layout's cell stays put
            // while the body inside it travels.
            root.Add<rv::WidgetRect>().sizeOffset = {540.0f, 44.0f};
            auto& stats = root.Add<UITDMMemberStats>();
            // The body slides in from the left inside its layout cell.
            rv::WidgetRect& body = Widget(root, "pnlItem", kCentre, {0.0f, 0.0f}, {540.0f, 44.0f});
            Paint(body.Object(), kRowShade);
            stats.img_Flag.Reset(
                &Paint(Widget(body.Object(), "img_Flag", kLeft, {20.0f, 0.0f}, {30.0f, 20.0f}).Object(),
                       palette::kWhite));
            stats.txt_name.Reset(&RowCell(body.Object(), "txt_name", 0, "", palette::kText, true));
            stats.txt_name->smallestScale = kNameSmallest;
            stats.txt_Gold.Reset(&RowCell(body.Object(), "txt_Gold", 1, "0", kGold, true));
            stats.txt_Kills.Reset(&RowCell(body.Object(), "txt_Kills", 2, "0", palette::kText, false));
            stats.txt_Assist.Reset(&RowCell(body.Object(), "txt_Assist", 3, "0", palette::kText, false));
            stats.txt_Deaths.Reset(&RowCell(body.Object(), "txt_Deaths", 4, "0", palette::kText, false));
            // A smaller font than the other figures, and leave to shrink to 0.7 of it, keep a long
            // ratio inside its 100 units.
            stats.txt_Ratio.Reset(&RowCell(body.Object(), "txt_Ratio", 5, "0", palette::kText, false, 18));
            stats.txt_Ratio->smallestScale = 0.7f;
            auto& slide = body.Object().Add<UIElementAnimationController>();
            slide.startPos = {-1400.0f, 0.0f, 0.0f};  // off the screen until its turn
            slide.moveToPos = {0.0f, 0.0f, 0.0f};
            slide.speed = 0.35f;
            // Matches the slide's startPos, so the body is already out of sight before the
            // animation first moves it.
            body.anchoredPosition = {-1400.0f, 0.0f};
            stats.uiController.Reset(&slide);
            stats.pnlItem.Reset(&body.Object());
            // Only the body is off; the root still holds its place in the column, and the stats
            // component has both the body and its slide controller to bring it in.
            body.Object().SetOn(false);
        }};
}

void ResultHeader(rv::SceneObject& column, const std::string& team, const glm::vec4& colour) {
    rv::SceneObject& head = column.CreateChild("Header");
    head.Add<rv::WidgetRect>().sizeOffset = {540.0f, 36.0f};
    // The first caption is empty because column 0 shows the team's name; the loop therefore starts
    // at 1. The other captions double as the names of their objects.
    const char* captions[] = {"", "GOLD", "K", "A", "D", "K/D"};
    RowCell(head, "Team", 0, team, colour, true, 19);
    for (int i = 1; i < 6; ++i) RowCell(head, captions[i], i, captions[i], palette::kMuted, true, 18);
}

TDMCompleteScreen& BuildResultScreen(rv::SceneObject& screens, GamePlayController& c) {
    rv::SceneObject& root = Filling(screens, "screen_TDMCompleted").Object();
    Paint(root, palette::kShade);
    auto& screen = root.Add<TDMCompleteScreen>();
    rv::SceneObject& body = Widget(root, "pnl_Screen", kCentre, {0.0f, 0.0f}, {1180.0f, 640.0f}).Object();
    Frame(body, pictures::kPanel);
    screen.txt_Result.Reset(
        &Headline(body, "txt_Result", "", 56, kTop, {0.0f, -50.0f}, {600.0f, 70.0f}, rv::Align::Center));
    // This call creates "Scores", and the next two look it up by name and dereference the result,
    // so it has to come first. The boxes reach from 38 to 122 units either side of the middle,
    // leaving 76 for the colon's 40.
    screen.txt_TeamAScore.Reset(
        &Score(Widget(body, "Scores", kTop, {0.0f, -118.0f}, {320.0f, 56.0f}).Object(), "txt_TeamAScore",
               -80.0f, kTeamAShade));
    screen.txt_TeamBScore.Reset(&Score(*body.FindChild("Scores"), "txt_TeamBScore", 80.0f, kTeamBShade));
    Label(Widget(*body.FindChild("Scores"), "Colon", kCentre, {0.0f, 0.0f}, {40.0f, 50.0f}).Object(), ":", 36,
          rv::Align::Center, palette::kText, true);

    // The columns mirror each other in the 1180-wide body: the left one covers 25 to 565 and the
    // right one 615 to 1155, with 50 units between them.
    rv::SceneObject& a = Column(body, "pnlStatsTeamA", kTopLeft, {295.0f, -360.0f}, {540.0f, 330.0f}, 6.0f);
    rv::SceneObject& b = Column(body, "pnlStatsTeamB", kTopRight, {-295.0f, -360.0f}, {540.0f, 330.0f}, 6.0f);
    ResultHeader(a, "YOUR TEAM", kTeamA);
    ResultHeader(b, "ENEMY TEAM", kTeamB);
    screen.pnlStatsTeamA.Reset(&a);
    screen.pnlStatsTeamB.Reset(&b);
    screen.item_MemberStats = ResultRowTemplate();
    // 106 units tall: 9 mm on a 6-inch phone of any shape, down to 20:9.
    rv::Button& next = Button(body, "btn_Next", "NEXT", {0.5f, 0.0f}, {0.0f, 66.0f}, {280.0f, 106.0f});
    // Relies on the button's label being a child named "Text"; the result is used without a check.
    next.Object().FindChild("Text")->Get<rv::Text>()->fontSize = 36;
    screen.btn_Next.Reset(&next);
    // The controller is captured by reference, so it must still exist whenever the button can be
    // pressed.
    screen.onNext = [&c] { c.OnHome(); };
    screen.pnl_Screen.Reset(&body);
    // Body and root are switched off separately, so both have to be switched on before the panel
    // shows.
    body.SetOn(false);
    root.SetOn(false);
    return screen;
}

}  // namespace

TeamHudParts BuildTeamHud(rv::World& world, GamePlayController& c) {
    MissionWiring& w = c.Wiring();
    TeamHudParts parts;
    // Both lookups include objects that are off, since a canvas may be hidden while the scene is
    // built. If either is absent, the parts come back all null and the wiring is left untouched,
    // so callers must expect null pointers.
    rv::SceneObject* hud = world.FindObject("Play", /*includeOff=*/true);
    rv::SceneObject* screens = world.FindObject("MissionScreens", /*includeOff=*/true);
    if (!hud || !screens) return parts;

    rv::Text *a = nullptr, *clock = nullptr, *b = nullptr;
    parts.tdmBar = &Bar(*hud, "TDMBar", a, clock, b);
    w.txt_TeamAScoreTDM.Reset(a);
    w.txt_TimerTDM.Reset(clock);
    w.txt_TeamBScoreTDM.Reset(b);

    // The same three pointers are filled again here, so the first bar's texts must already be in
    // the wiring.
    parts.teamsUpBar = &Bar(*hud, "TeamsUpBar", a, clock, b);
    w.txt_TeamARoundScore.Reset(a);
    w.txt_TimerTeams.Reset(clock);
    w.txt_TeamBRoundScore.Reset(b);
    rv::Text& start =
        Headline(*hud, "txt_StartTime", "", 44, kCentre, {0.0f, 120.0f}, {700.0f, 60.0f}, rv::Align::Center);
    start.Object().SetOn(false);
    w.txt_StartTime.Reset(&start);

    // The feed under the ammunition panel, the newest entry on top; three at
    // most, clipped, so a busy match never runs it down onto the move stick.
    constexpr float kFeedRows = 3.0f;
    // Three rows of 30 and two gaps of 4 make 98 units. The feed then starts 20 from the left edge
    // and 118 below the top, and ends at 216.
    const glm::vec2 feedSize{kKillEntry.x, kFeedRows * kKillEntry.y + (kFeedRows - 1.0f) * kFeedGap};
    rv::SceneObject& feed =
        Column(*hud, "pnl_KillInfoShowcase", kTopLeft,
               {20.0f + feedSize.x * 0.5f, -118.0f - feedSize.y * 0.5f}, feedSize, kFeedGap);
    feed.Add<rv::ClipArea>().showClipPicture = false;
    feed.SetOn(false);
    w.pnl_KillInfoShowcase.Reset(&feed);
    w.itemKillInfo = KillEntryTemplate();
    parts.killFeed = &feed;

    // The scoreboard under the match bar: team A left of the middle, team B right.
    rv::SceneObject& board = Filling(*hud, "Scoreboard").Object();
    board.SetOn(false);
    // A column has one gap fewer than it has cells; five members, for instance, would need 5 * 20
    // + 4 * 2 = 108 units.
    const glm::vec2 columnSize{kCell.x, kTeamSize * kCell.y + (kTeamSize - 1) * kCellGap};
    // Half a cell plus 4 gives 92, so the two columns stand 8 units apart around the middle. Their
    // top edge is 76 below the screen's top, just under the match bar, which ends at 71.
    const float x = kCell.x * 0.5f + 4.0f, y = -76.0f - columnSize.y * 0.5f;
    w.pnl_TeamAMembersShowcase.Reset(&Column(board, "TeamA", kTop, {-x, y}, columnSize, kCellGap));
    w.pnl_TeamBMembersShowcase.Reset(&Column(board, "TeamB", kTop, {x, y}, columnSize, kCellGap));
    w.itemTeamMember = ScoreboardCellTemplate(kRowShade);
    parts.scoreboard = &board;

    w.screen_TDMCompleted.Reset(&BuildResultScreen(*screens, c));
    return parts;
}

}  // namespace game
