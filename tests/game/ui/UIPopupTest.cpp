/*
 * Exercises one popup through the manager that shows and dismisses it, on a menu with two screens.
 * The tests send requests, click buttons or step frames, then read the popup's public parts:
 * texts, button visibility, scale, opacity and position. Actions made by Note append to the shared
 * list ran, so the clicks that reached an action can be compared in order. Timing rests on the
 * fixed step of 1/60 s.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/runtime/Log.h"
#include "tests/game/ui/UiTestSupport.h"

namespace game {
namespace {

using test::BuildMenu;

struct UIPopupTest : test::UiWorld, ::testing::Test {
    // Must stay above popup and manager, whose references are bound from its pointers in
    // declaration order; the world comes from the base class and exists before all three.
    test::Menu menu = BuildMenu(world, {UIScreenType::MainMenu, UIScreenType::Settings});
    UIPopup& popup = *menu.popup;
    UIManager& manager = *menu.manager;
    std::vector<std::string> ran;

    std::function<void()> Note(std::string what) {
        return [this, what] { ran.push_back(what); };
    }
    bool Shown(const rv::Ref<rv::Button>& b) const { return b->Object().IsOnInTree(); }
};

TEST_F(UIPopupTest, FindsItsPartsByName) {
    EXPECT_EQ(popup.title->Object().name, "Title");
    EXPECT_EQ(popup.description->Object().name, "Description");
    EXPECT_EQ(popup.buttons->name, "Buttons");
    EXPECT_EQ(popup.button3->Object().name, "Button3");
    EXPECT_EQ(popup.button2Text->Object().Parent(), &popup.button2->Object());
    EXPECT_TRUE(popup.uiCom);
}

TEST_F(UIPopupTest, ButtonsRunOnlyTheLatestRequest) {
    manager.ShowPopup(UIPopupType::TwoButtonPopup, "First", "one", {{"A", Note("A")}, {"B", Note("B")}});
    StepFrames(2);
    manager.ShowPopup(UIPopupType::TwoButtonPopup, "Second", "two", {{"C", Note("C")}, {"D", Note("D")}});
    popup.button1->Click();
    popup.button2->Click();
    EXPECT_EQ(ran, (std::vector<std::string>{"C", "D"}));
    EXPECT_EQ(popup.title->text, "Second");
    EXPECT_EQ(popup.button1Text->text, "C");
    // Buttons never close the popup by themselves.
    EXPECT_EQ(popup.Object().localScale.x, 1.0f);
    EXPECT_TRUE(menu.fader->IsOn());
}

TEST_F(UIPopupTest, LayoutsShowTheirButtonsEvenAfterALargerOne) {
    struct Case {
        UIPopupType type;
        bool row, b1, b2, b3;
    };
    // Starts with all three buttons on, so that a smaller layout which left one over would be
    // caught. Each later request brings three pairs as well, which shows that the type, not the
    // number of pairs, decides what is visible.
    manager.ShowPopup(UIPopupType::ThreeButtonPopup, "t", "d", {{"1", {}}, {"2", {}}, {"3", {}}});
    for (Case c : {Case{UIPopupType::OneButtonPopup, true, true, false, false},
                   Case{UIPopupType::LoadingPopup, false, false, false, false},
                   Case{UIPopupType::TwoButtonPopup, true, true, true, false},
                   Case{UIPopupType::ThreeButtonPopup, true, true, true, true}}) {
        manager.ShowPopup(c.type, "t", "d", {{"1", Note("1")}, {"2", Note("2")}, {"3", Note("3")}});
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(popup.buttons->IsOn(), c.row);
        EXPECT_EQ(Shown(popup.button1), c.b1);
        EXPECT_EQ(Shown(popup.button2), c.b2);
        EXPECT_EQ(Shown(popup.button3), c.b3);
    }
}

TEST_F(UIPopupTest, DismissShrinksToExactlyNothingAndResets) {
    manager.ShowPopup(UIPopupType::OneButtonPopup, "t", "d", {{"OK", Note("OK")}});
    StepFrames(30);
    manager.DismissPopup();
    EXPECT_FALSE(menu.fader->IsOn());
    EXPECT_FALSE(popup.uiCom->enabled());
    // Three frames are 0.05 s, early enough to catch the shrink between full size and nothing; the
    // 36 frames below then let it finish.
    StepFrames(3);
    const float midway = popup.Object().localScale.x;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    EXPECT_EQ(popup.canvasGroup->opacity, midway);  // shrinking and fading together
    Step(0.6f);
    EXPECT_FALSE(popup.isScaling);
    EXPECT_EQ(popup.Object().localScale, glm::vec3(0.0f));
    EXPECT_EQ(popup.canvasGroup->opacity, 0.0f);
    EXPECT_EQ(popup.button1->clicked.ConnectionCount(), 0u);
    EXPECT_TRUE(popup.buttons->IsOn());
    EXPECT_TRUE(Shown(popup.button3));
}

TEST_F(UIPopupTest, AShowDuringTheShrinkTakesOver) {
    manager.ShowPopup(UIPopupType::OneButtonPopup, "t", "d", {{"OK", Note("old")}});
    StepFrames(30);
    manager.DismissPopup();
    StepFrames(3);
    manager.ShowPopup(UIPopupType::OneButtonPopup, "t", "d", {{"OK", Note("new")}});
    // A full second is longer than the shrink would have needed, so one still running underneath
    // would show up as a scale or opacity below 1.
    Step(1.0f);
    EXPECT_EQ(popup.Object().localScale.x, 1.0f);
    EXPECT_EQ(popup.canvasGroup->opacity, 1.0f);
    popup.button1->Click();
    EXPECT_EQ(ran, std::vector<std::string>{"new"});
}

TEST_F(UIPopupTest, EveryEntryEdgeOccursAndStartsOneSurfaceAway) {
    std::set<PopupInEffects> seen;
    rv::WidgetRect* rect = popup.Get<rv::WidgetRect>();
    // The random generator starts from a fixed seed, so the edges come in the same order on each
    // run. Were the four equally likely, 40 rounds would miss one of them with a chance of about 4
    // x 0.75^40, or 0.00004.
    for (int i = 0; i < 40; ++i) {
        manager.ShowPopup(UIPopupType::OneButtonPopup, "t", "d", {{"OK", {}}});
        // Read before a frame runs, while the popup still stands at its starting point: one
        // surface width of 1280 to the side, or one height of 720 above or below, with y growing
        // upwards.
        const glm::vec2 start = rect->anchoredPosition;
        switch (popup.LastEntryEdge()) {
            case PopupInEffects::Left:
                EXPECT_EQ(start, glm::vec2(-1280.0f, 0.0f));
                break;
            case PopupInEffects::Right:
                EXPECT_EQ(start, glm::vec2(1280.0f, 0.0f));
                break;
            case PopupInEffects::Top:
                EXPECT_EQ(start, glm::vec2(0.0f, 720.0f));
                break;
            case PopupInEffects::Bottom:
                EXPECT_EQ(start, glm::vec2(0.0f, -720.0f));
                break;
        }
        seen.insert(popup.LastEntryEdge());
        Step(0.3f);
        EXPECT_EQ(rect->anchoredPosition, glm::vec2(0.0f));  // slid in to its resting place
        manager.DismissPopup();
        // Lets the shrink end, so the next round opens from a closed popup and slides in again;
        // one that is still open would be changed in place.
        Step(0.6f);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(UIPopupTest, AReplacingPopupChangesInPlaceWithoutASlide) {
    manager.ShowPopup(UIPopupType::OneButtonPopup, "t", "d", {{"OK", {}}});
    Step(0.3f);
    manager.ShowPopup(UIPopupType::OneButtonPopup, "t2", "d2", {{"OK", {}}});
    StepFrames(1);
    EXPECT_EQ(popup.Get<rv::WidgetRect>()->anchoredPosition, glm::vec2(0.0f));
}

TEST_F(UIPopupTest, AnActionMayOpenTheNextPopup) {
    manager.ShowPopup(
        UIPopupType::OneButtonPopup, "t", "d",
        {{"Next", [this] {
              manager.ShowPopup(UIPopupType::OneButtonPopup, "second", "d", {{"Done", Note("done")}});
              // Runs after ShowPopup has given this same button a new action, so the closure being
              // executed must outlive its own replacement for the captured pointer to stay usable.
              ran.push_back("next");
          }}});
    popup.button1->Click();
    EXPECT_EQ(popup.title->text, "second");
    popup.button1->Click();
    EXPECT_EQ(ran, (std::vector<std::string>{"next", "done"}));
}

TEST_F(UIPopupTest, TooFewPairsLeaveTheExtraButtonsBlankAndHarmless) {
    rv::LogCapture log;
    manager.ShowPopup(UIPopupType::ThreeButtonPopup, "Short", "d", {{"Only", Note("only")}});
    EXPECT_TRUE(log.Contains("\"Short\" asks for 3 buttons but brings 1"));
    EXPECT_EQ(popup.button2Text->text, "");
    popup.button2->Click();
    popup.button3->Click();
    popup.button1->Click();
    EXPECT_EQ(ran, std::vector<std::string>{"only"});
}

TEST_F(UIPopupTest, TheBackKeyReplacesAPopupWithTheExitOffer) {
    manager.ShowPopup(UIPopupType::OneButtonPopup, "Message", "d", {{"OK", Note("OK")}});
    manager.GoBack();
    EXPECT_EQ(popup.title->text, "Confirmation");
    EXPECT_EQ(popup.button1Text->text, "Yes");
    EXPECT_TRUE(Shown(popup.button2));
}

TEST_F(UIPopupTest, TheVisibleFlagScalesTheWholePopup) {
    manager.ShowPopup(UIPopupType::OneButtonPopup, "t", "d", {{"OK", Note("OK")}});
    popup.isVisible(false);
    // The flag changes the scale over time, so a second of frames, 60 in all, passes before the
    // scale is compared.
    Step(1.0f);
    EXPECT_EQ(popup.Object().localScale.x, 0.0f);
    EXPECT_FALSE(popup.isVisible());
    popup.isVisible(true);
    Step(1.0f);
    EXPECT_EQ(popup.Object().localScale.x, 1.0f);
}

}  // namespace
}  // namespace game
