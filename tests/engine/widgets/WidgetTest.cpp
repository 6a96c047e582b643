/*
 * Puts single widgets into an empty scene, touches them at known points and checks their events,
 * colours and sizes. The pictures are 100 x 40 and lie centred on their place, so one at kSpot
 * covers x 150 to 250 and y 180 to 220. Handlers add words to `events`, and heard() joins and
 * removes them. A value set from code must stay silent, which shows as a word that is missing from
 * the next heard().
 */
#include "engine/widgets/WidgetFixture.h"

using namespace engine;

namespace {

using WidgetTest = WidgetFixture;
constexpr Vec2 kSpot{200, 200};

TEST_F(WidgetTest, ReportsThePhasesOfATouch)
{
    scene->add<Button>({.at = kSpot}, "red")->onTouch([&](TouchPhase phase) {
        // The words are picked by the number of the phase, so they have to stand in the order of
        // TouchPhase.
        events.push_back(std::array{"began", "moved", "ended", "cancelled"}[static_cast<int>(phase)]);
    });
    tapAt(kSpot);
    EXPECT_EQ(heard(), "began ended");

    input().press(kSpot);
    // Letting go elsewhere counts as a move there first. Where the finger is lifted decides
    // between ended and cancelled: below it leaves the button, comes back and still ends.
    input().release({400, 200});
    EXPECT_EQ(heard(), "began moved cancelled");

    input().press(kSpot);
    input().move({400, 200});
    input().release(kSpot);
    EXPECT_EQ(heard(), "began moved moved ended");
}

TEST_F(WidgetTest, ReactsOnlyWhileEnabledAndVisibleWithItsAncestors)
{
    const struct {
        const char* what;
        std::function<void(Menu&, Button&)> change;
        const char* expected;
    } cases[] = {
        {"transparent", [](Menu&, Button& button) { button.setOpacity(0); }, "front"},
        {"not swallowing", [](Menu&, Button& button) { button.setSwallows(false); }, "front back"},
        {"disabled", [](Menu&, Button& button) { button.setEnabled(false); }, "back"},
        {"not touchable", [](Menu&, Button& button) { button.setTouchable(false); }, "back"},
        {"parent hidden", [](Menu& menu, Button&) { menu.setVisible(false); }, "back"},
        {"parent disabled", [](Menu& menu, Button&) { menu.setEnabled(false); }, "back"},
        {"parent at scale 0", [](Menu& menu, Button&) { menu.setScale(0); }, "back"},
    };
    // Added before the menus, so it lies behind them and hears a tap that they let through.
    scene->add<Text>({.at = kSpot}, "Phía sau")->onClick(note("back"));
    for (const auto& [what, change, expected] : cases) {
        auto* menu = scene->add<Menu>();
        // The item is made before `change` runs, as it is an argument of it.
        change(*menu, *menu->addItem({.at = kSpot}, "red", note("front")));
        tapAt(kSpot);
        EXPECT_EQ(heard(), expected) << what;
        // Without this the next case would find two buttons at the spot.
        menu->removeFromParent();
    }
}

TEST_F(WidgetTest, AButtonHiddenUnderTheFingerIsNotClicked)
{
    auto* button = scene->add<Button>({.at = kSpot}, "red");
    button->onClick(note("click"));
    input().press(kSpot);
    button->setVisible(false);
    input().release(kSpot);
    EXPECT_EQ(heard(), "");
    EXPECT_FALSE(button->isPressed());
}

TEST_F(WidgetTest, AHandlerMayReplaceItselfAndRemoveItsWidget)
{
    const WeakPtr<Button> button = scene->add<Button>({.at = kSpot}, "red");
    // Forty letters do not fit inside a string object, so `word` has memory of its own. The
    // handler reads it after replacing itself and removing the button, which works only if the
    // running handler is kept alive until it returns.
    button->onClick([&, word = std::string(40, 'x')] {
        button->onClick({});
        button->removeFromParent();
        events.push_back(word);
    });
    stepFrame();
    tapAt(kSpot);
    EXPECT_EQ(events.size(), 1U);
    EXPECT_FALSE(button);
}

TEST_F(WidgetTest, AButtonShowsItsStateAndFitsItsTitle)
{
    auto* button = scene->add<Button>({.at = kSpot}, "red", "green", "blue");
    // Half the width is 50 at rest and 50 * 1.2 = 60 while pressed, so a point 55 to the side is
    // covered only during the press.
    const Vec2 justOutside = kSpot + Vec2(55, 0);
    button->setPressZoom(1.2F);
    EXPECT_EQ(pixelAt(kSpot), colors::kRed);
    EXPECT_NE(pixelAt(justOutside), colors::kRed);
    input().press(kSpot);
    EXPECT_EQ(pixelAt(justOutside), colors::kGreen);
    input().release(kSpot);
    button->setEnabled(false);
    EXPECT_EQ(pixelAt(kSpot), colors::kBlue);

    button->setTitle("Một dòng chữ rất dài");
    EXPECT_LE(findText("Một dòng chữ rất dài")->bounds().size.width, button->width());
}

TEST_F(WidgetTest, AnImageFollowsItsPictureUntilItIsGivenASize)
{
    auto* image = scene->add<ImageView>();
    image->setPicture("red");
    EXPECT_EQ(image->size(), Size(100, 40));
    // From here on the given size stays, although the next picture is 100 x 40.
    image->setSize({30, 30});
    image->setPicture("green");
    EXPECT_EQ(image->size(), Size(30, 30));
}

TEST_F(WidgetTest, CheckBoxesToggleBeforeTheirHandlerAndSilentlyFromCode)
{
    auto* box = scene->add<CheckBox>({.at = kSpot}, "red", "green");
    box->onChange([&](bool checked) { events.push_back(fmt::format("{}={}", checked, box->isChecked())); });
    box->setChecked(true);
    EXPECT_EQ(pixelAt(kSpot), colors::kGreen);
    tap(box);
    EXPECT_EQ(pixelAt(kSpot), colors::kRed);
    tap(box);
    // Both numbers agree, so the box has already changed when its handler asks. setChecked() left
    // no word.
    EXPECT_EQ(heard(), "false=false true=true");
}

TEST_F(WidgetTest, ARadioGroupKeepsExactlyOneChoice)
{
    auto* group = scene->add<RadioGroup>();
    auto* first = group->addOption({.at = {100, 100}}, "red", "green");
    auto* second = group->addOption({.at = {300, 100}}, "red", "green");
    group->onChange([&](int index) { events.push_back(std::to_string(index)); });
    tap(second);
    // A tap on the chosen option neither clears it nor reports it again, and select() is silent
    // too, so one word is heard.
    tap(second);
    EXPECT_TRUE(second->isChecked() && !first->isChecked());
    group->select(0);
    EXPECT_TRUE(first->isChecked() && !second->isChecked());
    EXPECT_EQ(heard(), "1");
}

TEST_F(WidgetTest, ASliderFollowsTheFingerEvenInsideAList)
{
    auto* list = scene->add<ScrollView>(Size(600, 400), Direction::Horizontal);
    list->setContentSize({2000, 400});
    auto* slider = list->content()->add<Slider>({.at = kSpot}, "red", "green", "blue");
    slider->setSize({200, 10});
    slider->onChange([&](int percent) { events.push_back(std::to_string(percent)); });
    // Held to 100, which puts the knob at the track's right end, x 300. The track runs from x 100
    // to 300.
    slider->setPercent(150);

    input().press({320, 215}); // on the knob, beside the track
    // (150 - 100) / 200 = 25 percent: the knob goes to the finger's own x, not keeping the 20
    // between them at the press. The height does not matter, and the release left of the track
    // gives 0.
    input().move({150, 300});
    input().release({0, 0});
    EXPECT_EQ(heard(), "25 0");
    EXPECT_EQ(list->scrolled(), 0);
}

TEST_F(WidgetTest, ALoadingBarFillsFromTheLeft)
{
    scene->add<Panel>(screenSize())->setFill(colors::kBlue);
    // The bar runs from x 100 to 300, so a quarter ends at x 150, and the two checks lie 3 to
    // either side.
    scene->add<LoadingBar>({.at = kSpot}, "red", Size(200, 20))->setPercent(25);
    EXPECT_EQ(pixelAt({147, 200}), colors::kRed);
    EXPECT_EQ(pixelAt({153, 200}), colors::kBlue);
}

} // namespace
