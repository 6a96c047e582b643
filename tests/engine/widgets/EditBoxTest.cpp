/*
 * Drives edit boxes through taps, keys, typed text and text still being composed, and compares
 * what the box holds, shows and reports. The callbacks write short notes into a shared list of
 * events, and heard() returns them joined by blanks in the order they came. Asking also empties
 * the list, so a later check sees only what happened since.
 */
#include "engine/widgets/WidgetFixture.h"

using namespace engine;

namespace {

class EditBoxTest : public WidgetFixture {
protected:
    EditBox* addBox(const std::string& name, Vec2 at, Size size = {300, 50})
    {
        auto* made = scene->add<EditBox>({.at = at}, size);
        made->onBegin(note(name + ".begin"));
        made->onEnd(note(name + ".end"));
        made->onReturn(note(name + ".return"));
        return made;
    }
    // Takes the first ColorLayer found inside the box to be the caret.
    static Rect caretOf(const EditBox& box)
    {
        return box.findIf<ColorLayer>([](Node&) { return true; })->worldBounds();
    }

    // Initialised after the base fixture, whose scene it needs, so each test starts with a box "a"
    // already in place.
    EditBox* box = addBox("a", {300, 300});
};

TEST_F(EditBoxTest, EditsByCharacterAtTheCaret)
{
    box->onChange([&](const std::string& text) { events.push_back(text); });
    box->setText("Việt");
    box->setMaxLength(6);
    // Nothing was heard for the text set by code above: the first note is a.begin. The tap leaves
    // the caret at the end, so Left and Backspace take out the third letter and give "Vit".
    tap(box);
    pressKey(EditKey::Left);
    pressKey(EditKey::Backspace);
    // Three characters are there and six are allowed, so three of the five typed go in, between i
    // and t. The x then finds no room and causes no event.
    type("ếếếếế");
    type("x");
    pressKey(EditKey::Home);
    // Backspace at the start and, further down, Delete at the end have nothing to remove and
    // report no change.
    pressKey(EditKey::Backspace);
    pressKey(EditKey::Delete);
    pressKey(EditKey::End);
    pressKey(EditKey::Delete);
    // Close to the left end of the box, so the caret lands before the first letter.
    tapAt({161, 300});
    type("T");
    EXPECT_EQ(heard(), "a.begin Vit Viếếết iếếết Tiếếết");
}

TEST_F(EditBoxTest, FiltersWhatIsPasted)
{
    // In the first case the line break becomes one blank, the control character and the final line
    // break vanish, and the stray byte turns into the replacement character.
    const struct {
        EditBox::Accepts accepts;
        const char* pasted;
        const char* expected;
    } cases[] = {
        {EditBox::Accepts::Anything, "a\r\nb\x01\xff\n", "a b\uFFFD"},
        {EditBox::Accepts::Digits, "-1.000đ", "1000"},
        {EditBox::Accepts::PhoneNumber, "+84 (90)", "+8490"},
    };
    tap(box);
    for (const auto& [accepts, pasted, expected] : cases) {
        box->setText("");
        box->setAccepts(accepts);
        type(pasted);
        EXPECT_EQ(box->text(), expected);
    }
}

TEST_F(EditBoxTest, ShowsThePlaceholderOrAMaskAndNeverThePassword)
{
    box->setPlaceholder("Mật khẩu");
    box->setPassword(true);
    tapText("Mật khẩu");
    type("bí");
    input().compose("m");
    // Two finished characters and one still being composed make three dots. It is the one text on
    // show, so the placeholder has gone too.
    EXPECT_THAT(shownTexts(), testing::ElementsAre("•••"));
}

TEST_F(EditBoxTest, ComposedTextIsShownAndCountsOnceFinished)
{
    tap(box);
    input().compose("vie");
    // Replaces the earlier composition instead of adding to it.
    input().compose("việ");
    EXPECT_TRUE(findText("việ"));
    EXPECT_EQ(box->text(), "");
    type("việt");
    input().compose(" nam");
    // Leaving the box keeps what was still being composed, so " nam" joins the text.
    tapAt({900, 100});
    EXPECT_EQ(box->text(), "việt nam");
}

TEST_F(EditBoxTest, EveryEditEndsWithEndedAndThenReturn)
{
    auto* other = addBox("b", {300, 100});
    scene->add<Button>({.at = {800, 300}}, "red")->onClick(note("click"));
    // The button's click comes after both notes, so its handler already sees the edit finished.
    // Hiding the box takes effect once a frame has run, hence advance(). That case stays last,
    // because the box is not shown again.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { pressKey(EditKey::Enter); }, "a.end a.return"},
        {[&] { pressBack(); }, "a.end a.return"},
        {[&] {
             tapAt({800, 300});
         },
         "a.end a.return click"},
        {[&] { other->beginEditing(); }, "a.end a.return b.begin"},
        {[&] { box->setVisible(false), advance(1); }, "a.end a.return"},
    };
    for (const auto& [leave, expected] : cases) {
        box->beginEditing();
        // Throws away the a.begin, so that the next call returns just what leaving caused.
        heard();
        leave();
        EXPECT_EQ(heard(), expected);
        EXPECT_FALSE(box->isEditing());
    }
}

TEST_F(EditBoxTest, ARemovedBoxLetsGoOfTheKeyboard)
{
    tap(box);
    box->removeFromParent();
    stepFrame();
    EXPECT_EQ(input().focused(), nullptr);

    auto* closing = addBox("b", {300, 100});
    // Replaces the handler that addBox() set, which is why no b.end is heard. The box removes
    // itself in the middle of ending its edit, and its return still has to arrive.
    closing->onEnd([closing] { closing->removeFromParent(); });
    tap(closing);
    pressKey(EditKey::Enter);
    EXPECT_EQ(heard(), "a.begin b.begin b.return");
}

TEST_F(EditBoxTest, TheCaretStaysInViewInLongText)
{
    auto* tall = addBox("b", {700, 300}, {300, 120});
    tall->setAlignment(Align::Left, VerticalAlign::Top);
    for (EditBox* edited : {box, tall}) {
        tap(edited);
        for (int i = 0; i < 8; ++i)
            type("chúc mừng năm mới ");
        for (const EditKey key : {EditKey::End, EditKey::Up, EditKey::Home}) {
            pressKey(key);
            EXPECT_TRUE(edited->worldBounds().contains(caretOf(*edited).center()));
        }
    }
    pressKey(EditKey::Down);
    type("|");
    // find() counts bytes, so accented letters count more than once. Home went to the start of the
    // whole text and Down to its second line, and the mark has to be there rather than near the
    // end.
    EXPECT_GT(tall->text().find('|'), 10U);
    EXPECT_LT(tall->text().find('|'), 45U);
}

} // namespace
