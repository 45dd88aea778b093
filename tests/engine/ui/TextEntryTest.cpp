/*
 * Drives a text field the way a player does: a tap gives it the focus, then typed text and keys go
 * through the UI system to whichever field is focused. The fixture logs finished edits, changes of
 * the text and requests to turn text input on or off. Tests compare these logs in full, so an
 * extra or missing signal fails as well as a wrong text.
 */
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"
#include "tests/engine/ui/UITestSupport.h"

namespace rv::test {
namespace {

using Texts = std::vector<std::string>;

// The listeners write into the fixture's own lists, which outlive the field when a test switches
// it off or loads another scene.
struct TextEntryFixture : UIFixture {
    Canvas& canvas = MakeCanvas();
    TextEntry* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    Texts ended, changed, focusWanted;

    TextEntryFixture() {
        world.BeginBatch();
        WidgetRect& rect = MakePanel(canvas.Object(), "Name", {0, 100}, {400, 60});
        field = &rect.Object().Add<TextEntry>();
        label = &CreateWidget(rect.Object(), "Text").Object().Add<Text>();
        hint = &CreateWidget(rect.Object(), "Placeholder").Object().Add<Text>();
        field->textComponent.Reset(label);
        field->placeholder.Reset(hint);
        field->editingFinished.Connect([this](const std::string& t) { ended.push_back(t); });
        field->valueChanged.Connect([this](const std::string& t) { changed.push_back(t); });
        ui.onTextInputWanted.Connect([this](bool on) { focusWanted.push_back(on ? "on" : "off"); });
        world.EndBatch();
        StepFrames(1);
    }
    // The whole string goes in as one input, and a frame is stepped so the result can be read on
    // return.
    void Type(const std::string& s) {
        ui.TextInput(s);
        StepFrames(1);
    }
    void Press(UIKey key) {
        ui.Key(key);
        StepFrames(1);
    }
    glm::vec2 FieldPoint() const { return CenterOf(*field); }
};

TEST_F(TextEntryFixture, TypingNeedsTheFocusAClickGives) {
    // Text that arrives before the focus is dropped, not kept for later: the field reads "Anna" in
    // the end, with no "lost" in front. Each input counts as one change however many characters it
    // brings.
    Type("lost");
    EXPECT_EQ(field->GetText(), "");
    Tap(FieldPoint());
    EXPECT_TRUE(field->IsFocused());
    Type("Ann");
    Type("a");
    EXPECT_EQ(field->GetText(), "Anna");
    EXPECT_EQ(label->text, "Anna");
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ(changed, (Texts{"Ann", "Anna"}));
    EXPECT_EQ(focusWanted, (Texts{"on"}));
}

TEST_F(TextEntryFixture, TheLimitCountsCharactersNotBytes) {
    field->SetMaxLength(5);
    Tap(FieldPoint());
    // Cut after five characters, which are six bytes because é takes two. The four Backspaces
    // below remove o, l, l and é.
    Type("Héllo wörld");
    EXPECT_EQ(field->GetText(), "Héllo");
    Type("x");
    EXPECT_EQ(field->GetText(), "Héllo");
    Press(UIKey::Backspace);
    Press(UIKey::Backspace);
    Press(UIKey::Backspace);
    Press(UIKey::Backspace);
    EXPECT_EQ(field->GetText(), "H");  // the two-byte é went as one character
    // Four places are free after "H", so the second exclamation mark is dropped.
    Type("ü€🙂!!");
    EXPECT_EQ(field->GetText(), "Hü€🙂!");
    // A lower limit shortens what is there.
    field->SetMaxLength(2);
    EXPECT_EQ(field->GetText(), "Hü");
}

TEST_F(TextEntryFixture, OneLineOnlyAndNoBrokenText) {
    Tap(FieldPoint());
    // The newline, the tab and the control character are left out and the letters around them
    // kept. SetText filters line breaks too, and puts no space in their place.
    Type("a\nb\tc\x01");
    Type(std::string("d\xff\xc3"));  // a stray byte and a cut-off sequence
    EXPECT_EQ(field->GetText(), "abcd");
    field->SetText("line one\r\nline two");
    EXPECT_EQ(field->GetText(), "line oneline two");
}

TEST_F(TextEntryFixture, EnterEndsTheEditWithTheText) {
    Tap(FieldPoint());
    Type("Zed");
    Press(UIKey::Enter);
    EXPECT_EQ(ended, (Texts{"Zed"}));
    EXPECT_FALSE(field->IsFocused());
    Type("more");  // no focus, nothing typed
    EXPECT_EQ(field->GetText(), "Zed");
    EXPECT_EQ(focusWanted, (Texts{"on", "off"}));
}

TEST_F(TextEntryFixture, LeavingTheFieldEndsTheEdit) {
    Tap(FieldPoint());
    Tap(FieldPoint());  // pressing the field again keeps editing
    EXPECT_TRUE(ended.empty());
    Press(UIKey::Backspace);        // on an empty field: nothing happens
    Tap({20, 20});                  // anywhere else, even on nothing
    EXPECT_EQ(ended, (Texts{""}));  // an emptied field hands over the empty text

    Tap(FieldPoint());
    Type("B");
    // Escape ends the edit but keeps the text: "B" is handed over, and the next edit appends to
    // it, giving "BC".
    Press(UIKey::Escape);
    Tap(FieldPoint());
    Type("C");
    // Switching the object off ends the edit at once; no frame is stepped before the checks.
    field->Object().SetOn(false);  // the screen goes away under the field
    EXPECT_EQ(ended, (Texts{"", "B", "BC"}));
    EXPECT_EQ(ui.FocusedField(), nullptr);
}

TEST_F(TextEntryFixture, LoadingAnotherSceneHandsTheTextOver) {
    world.RegisterScene("Next", 1, [](World&) {});
    Tap(FieldPoint());
    Type("Kim");
    // Only the fixture's list is read after the load, since the field belongs to the scene being
    // left.
    world.LoadScene("Next");
    StepFrames(1);
    EXPECT_EQ(ended, (Texts{"Kim"}));
}

TEST_F(TextEntryFixture, ANonInteractableFieldTakesNoFocus) {
    field->sensitive = false;
    Tap(FieldPoint());
    Type("x");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->GetText(), "");
}

TEST_F(TextEntryFixture, ThePlaceholderShowsWhileTheFieldIsEmpty) {
    field->SetPlaceholderText("Player");
    EXPECT_EQ(hint->text, "Player");
    // The same word as the hint, so the hint is hidden because the field has text, not because the
    // two differ.
    field->SetText("Player");
    EXPECT_FALSE(hint->enabled());
    // The quiet setter still brings the hint back but announces nothing, so the change log keeps
    // one entry.
    field->SetTextQuietly("");
    EXPECT_TRUE(hint->enabled());
    EXPECT_EQ(changed, (Texts{"Player"}));
}

}  // namespace
}  // namespace rv::test
