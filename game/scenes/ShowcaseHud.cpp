/*
 * Builds two widget trees, a screen canvas holding the panels and crosshair and a world-space
 * plate hung on a scene object, and returns handles to the parts that change later. Each panel
 * function places a rectangle under a parent and then adds a picture or text to that rectangle's
 * object. The functions that make changing parts store pointers to them in the ShowcaseHud passed
 * in, which the builder hands back for the director to drive on each frame.
 */
#include "game/scenes/ShowcaseHud.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/HBoxLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeHints.h"
#include "engine/ui/Text.h"
#include "engine/ui/VBoxLayout.h"
#include "engine/ui/WidgetFactory.h"
#include "engine/ui/WidgetRect.h"
#include "game/art/AvatarArt.h"
#include "game/art/FlagArt.h"
#include "game/art/PictureNames.h"

namespace game {
namespace {

namespace pics = rv::art::pictures;
using rv::SceneObject;
using rv::WidgetRect;

// Anchors, placementPoint and place in one go; `corner` is both the anchor and the
// placementPoint, (0, 1) for the top left.
WidgetRect& Place(SceneObject& parent, const char* name, glm::vec2 corner, glm::vec2 at, glm::vec2 size) {
    // With both anchors on one point the rectangle keeps its given size whatever the parent's
    // size. Offsets run right and up, so {0, 1} with {16, -16} puts the top left corner 16 in and
    // 16 down, and a widget on the right edge needs a negative x to move inwards.
    WidgetRect& r = rv::CreateWidget(parent, name, size);
    r.anchorBottomLeft = r.anchorTopRight = r.placementPoint = corner;
    r.anchoredPosition = at;
    return r;
}

rv::Image& Picture(WidgetRect& r, const char* sprite, rv::ImageType type = rv::ImageType::Stretch,
                   glm::vec4 colour = glm::vec4(1.0f)) {
    auto& image = r.Object().Add<rv::Image>();
    image.sprite = sprite;
    image.type = type;
    image.color = colour;
    return image;
}

// Returns the component so that a caller can keep its address, as the health text does, or change
// one more setting, as the feed lines do with wrap.
rv::Text& Label(WidgetRect& r, std::string text, int size, bool bold, rv::Align alignment = rv::Align::Left,
                glm::vec4 colour = glm::vec4(1.0f)) {
    auto& t = r.Object().Add<rv::Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.bold = bold;
    t.alignment = alignment;
    t.color = colour;
    return t;
}

void TitlePanel(SceneObject& canvas) {
    WidgetRect& panel = Place(canvas, "TitlePanel", {0, 1}, {16, -16}, {340, 196});
    Picture(panel, pics::kPanel, rv::ImageType::NinePatch);
    WidgetRect& header = Place(panel.Object(), "Header", {0, 1}, {0, 0}, {340, 54});
    Picture(header, pics::kPanelHeader, rv::ImageType::NinePatch);
    Label(Place(header.Object(), "Title", {0, 0.5f}, {16, 0}, {220, 50}), "RAVELIN", 34, true,
          rv::Align::Left, {1.0f, 0.8f, 0.3f, 1.0f});
    Label(Place(header.Object(), "Scene", {1, 0.5f}, {-14, 0}, {140, 50}), "Showcase", 18, false,
          rv::Align::Right);
    // The text rows are stacked by hand: this one starts at -62 and is 34 high, so it ends at -96,
    // where the next begins, and that one ends at -122. Changing a height means moving every row
    // below it.
    Label(Place(panel.Object(), "Headline", {0, 1}, {16, -62}, {310, 34}), "Headline 26", 26, true);
    Label(Place(panel.Object(), "Body", {0, 1}, {16, -96}, {310, 26}), "Body text at 18, regular", 18, false);
    Label(Place(panel.Object(), "Small", {0, 1}, {16, -122}, {310, 22}), "Small print at 14: 0123456789 %",
          14, false, rv::Align::Left, {0.75f, 0.85f, 1.0f, 1.0f});
    Label(Place(panel.Object(), "Kills", {0, 1}, {16, -148}, {250, 34}), "Kills 12 / 20", 22, true,
          rv::Align::Left, {0.6f, 1.0f, 0.55f, 1.0f});
    Picture(Place(panel.Object(), "Skull", {0, 1}, {272, -146}, {40, 40}), pics::kSkull);
}

void StatusPanel(SceneObject& canvas, ShowcaseHud& hud) {
    WidgetRect& panel = Place(canvas, "Status", {1, 1}, {-84, -16}, {330, 124});
    Picture(panel, pics::kPanel, rv::ImageType::NinePatch);
    Picture(Place(panel.Object(), "Heart", {0, 1}, {12, -14}, {40, 40}), pics::kHeart);
    WidgetRect& bar = Place(panel.Object(), "HealthBar", {0, 1}, {60, -22}, {200, 24});
    Picture(bar, pics::kBarBack, rv::ImageType::NinePatch);
    // The zero size is only a placeholder, since Stretch makes the fill follow the bar's
    // rectangle. The bar's length is then changed through the fill fraction and not by resizing
    // the widget.
    WidgetRect& fill = Place(bar.Object(), "Fill", {0, 0}, {0, 0}, {0, 0});
    fill.Stretch();
    auto& fillImage = Picture(fill, pics::kBarFill, rv::ImageType::Fill, {0.35f, 0.9f, 0.3f, 1.0f});
    // Agrees with the "80 %" text below; the director overwrites both while it runs.
    fillImage.SetFillFraction(0.8f);
    hud.healthFill = &fillImage;
    hud.healthText = &Label(Place(panel.Object(), "HealthText", {1, 1}, {-10, -14}, {60, 40}), "80 %", 18,
                            true, rv::Align::Right);
    Picture(Place(panel.Object(), "Coin", {0, 1}, {12, -70}, {40, 40}), pics::kCoin);
    Label(Place(panel.Object(), "Coins", {0, 1}, {60, -70}, {120, 40}), "1500", 24, true, rv::Align::Left,
          {1.0f, 0.85f, 0.3f, 1.0f});
    // The power gauge: a dim disc with the charged part filling round over it.
    WidgetRect& gauge = Place(panel.Object(), "Power", {0, 1}, {214, -66}, {48, 48});
    Picture(gauge, pics::kButtonRound, rv::ImageType::Stretch, {0.3f, 0.3f, 0.3f, 0.8f});
    WidgetRect& charge = Place(gauge.Object(), "Charge", {0, 0}, {0, 0}, {0, 0});
    charge.Stretch();
    // Uses the same picture as the dim disc beneath, so the part not yet filled shows that disc in
    // the same outline. No fraction is set here; the director supplies it on each frame.
    auto& powerImage = Picture(charge, pics::kButtonRound, rv::ImageType::Fill);
    powerImage.fillStyle = rv::FillStyle::Radial;
    powerImage.fillFrom = 2;  // from the top
    hud.powerFill = &powerImage;
    Picture(Place(panel.Object(), "MedKit", {1, 1}, {-12, -70}, {40, 40}), pics::kMedKit);
}

void KillFeed(SceneObject& canvas) {
    // The status panel ends 140 below the top edge (16 + 124), so starting at 150 leaves a gap of
    // 10. Both panels share the same offset of 84 from the right.
    WidgetRect& holder = Place(canvas, "KillFeed", {1, 1}, {-84, -150}, {260, 118});
    auto& group = holder.Object().Add<rv::OpacityGroup>();
    group.opacity = 0.9f;
    group.blocksPointer = false;
    Picture(holder, pics::kPanel, rv::ImageType::NinePatch);
    rv::ScrollViewParts view = rv::CreateScrollView(holder.Object(), "Feed", {236, 96});
    auto& list = view.content->Object().Add<rv::VBoxLayout>();
    list.spacing = 4;
    list.sizeChildWidth = true;
    list.sizeChildHeight = true;
    list.padding = {4, 4, 2, 2};
    // The content takes its height from the list, so adding lines needs no new numbers. Six rows
    // of 24 with five gaps of 4 already come to 164 before padding, more than the 96 of the view,
    // which gives it something to scroll.
    auto& fitter = view.content->Object().Add<rv::FitToContent>();
    fitter.verticalFit = rv::FitMode::PreferredSize;
    const char* lines[] = {"Raven  >  Sgt. Dummy", "Ghost  >  Viper",  "You  >  Dummy  (head)",
                           "Falcon  >  Ghost",     "Viper  >  Falcon", "You  >  Raven"};
    int i = 0;
    for (const char* line : lines) {
        WidgetRect& row = rv::CreateWidget(view.content->Object(), "Line" + std::to_string(i++), {228, 24});
        // The list sizes its children's height, so the row states the height it wants here as well
        // as in its initial size.
        row.Object().Add<rv::SizeHints>().heightHint = 24;
        // The name above has already advanced i, so it counts from 1 here. The third and sixth
        // lines are the bold gold ones, and these are two of the lines that begin with "You";
        // reordering the array moves the highlight to other text.
        Label(row, line, 15, i % 3 == 0, rv::Align::Left,
              i % 3 == 0 ? glm::vec4(1.0f, 0.85f, 0.3f, 1.0f) : glm::vec4(0.92f, 0.94f, 1.0f, 1.0f))
            .wrap = false;
    }
}

void PictureRows(SceneObject& canvas) {
    WidgetRect& strip = Place(canvas, "Pictures", {0.5f, 0}, {0, 10}, {540, 98});
    Picture(strip, pics::kPanel, rv::ImageType::NinePatch, {1, 1, 1, 0.9f});
    // Makes an empty row whose layout places the children, so the pictures added to it give only a
    // size. It captures the strip by reference and is used only inside this function.
    const auto row = [&](const char* name, float y, float height) -> SceneObject& {
        WidgetRect& r = Place(strip.Object(), name, {0.5f, 1}, {0, y}, {516, height});
        auto& layout = r.Object().Add<rv::HBoxLayout>();
        layout.spacing = 6;
        layout.childAlign = rv::Align::Center;
        return r.Object();
    };
    SceneObject& avatars = row("Avatars", -8, 46);
    // Ten pictures of 46 with nine gaps of 6 take 514 of the row's 516, so there is no room for an
    // eleventh.
    for (int i = 0; i < 10; ++i)
        Picture(rv::CreateWidget(avatars, "Avatar", {46, 46}), rv::art::AvatarPictureName(i).c_str());
    SceneObject& flags = row("Flags", -60, 28);
    const auto& countries = rv::art::FlagCountries();
    // Takes every third country for variety and wraps at the end of the list: the product is
    // formed first, so i = 7 gives 21, or 1 in a list of 20. The list must not be empty, because
    // the remainder would then divide by zero.
    for (size_t i = 0; i < 12; ++i)
        Picture(rv::CreateWidget(flags, "Flag", {38, 26}),
                rv::art::FlagPictureName(countries[i * 3 % countries.size()]).c_str());
}

void NamePlate(rv::World& world, SceneObject& owner, ShowcaseHud& hud) {
    // As a child of the owner the plate moves with it, and its position is measured from the
    // owner's origin, not from the world's.
    SceneObject& plate = world.CreateObject("NamePlate", &owner);
    plate.localPosition = {0, 2.35f, 0};
    WidgetRect& root = plate.Add<WidgetRect>();
    root.sizeOffset = {150, 44};
    auto& canvas = plate.Add<rv::Canvas>();
    canvas.renderMode = rv::CanvasRenderMode::WorldSpace;
    canvas.worldScale = 0.016f;
    Picture(Place(plate, "Flag", {0, 1}, {0, 0}, {30, 20}), rv::art::FlagPictureName("Canada").c_str());
    Label(Place(plate, "Name", {0, 1}, {36, 2}, {120, 24}), "Sgt. Dummy", 18, true).wrap = false;
    WidgetRect& back = Place(plate, "Bar", {0, 0}, {10, 4}, {130, 12});
    Picture(back, pics::kWhite, rv::ImageType::Stretch, {0.05f, 0.05f, 0.05f, 0.75f});
    WidgetRect& fill = Place(back.Object(), "Fill", {0, 0}, {0, 0}, {0, 0});
    fill.Stretch(2, 2, 2, 2);
    auto& image = Picture(fill, pics::kWhite, rv::ImageType::Fill, {0.35f, 0.85f, 0.3f, 1.0f});
    // Must match the director's own starting value of 0.8, which it lowers from there without
    // reading this image back.
    image.SetFillFraction(0.8f);
    hud.plateFill = &image;
}

}  // namespace

ShowcaseHud BuildShowcaseHud(rv::World& world, SceneObject& plateOwner) {
    ShowcaseHud hud;
    rv::Canvas& canvas = rv::CreateCanvas(world, "Hud");
    SceneObject& root = canvas.Object();
    TitlePanel(root);
    StatusPanel(root, hud);
    KillFeed(root);
    PictureRows(root);
    // Anchor and placement point are both the centre, so the picture's middle, not its corner,
    // lands on the middle of the screen.
    Picture(Place(root, "Crosshair", {0.5f, 0.5f}, {0, 0}, {48, 48}), pics::kCrosshair);
    NamePlate(world, plateOwner, hud);
    return hud;
}

}  // namespace game
