/*
 * Feeds small JSON layouts to the Layout widget and checks where nodes land, how styles,
 * translations and includes combine, how timelines move nodes and what happens with absent nodes
 * and bad files. show() registers the JSON as an asset and builds the layout from it in one step.
 * Parsed layouts are kept by name, so a test that needs different content has to use a different
 * name.
 */
#include "engine/services/MissingAssets.h"
#include "engine/widgets/WidgetFixture.h"
#include "fixtures/LogCapture.h"

using namespace engine;

namespace {

class LayoutTest : public WidgetFixture {
protected:
    Layout* show(const std::string& name, std::string_view json)
    {
        home().addAsset("layouts/" + name + ".json", json);
        // Asks for a .csb name although the asset is a .json, so the lookup has to ignore the
        // ending.
        return scene->add<Layout>(name + ".csb");
    }
};

TEST_F(LayoutTest, PlacesByPercentAndPinAndAgainWhenResized)
{
    auto* layout = show("Frame", R"({"children": [
        {"panel": "Bar", "pin": "top", "size": ["100% - 36", 60], "children": [
            {"button": "Close", "pin": "right", "at": [-10, 0], "picture": "red"}]},
        {"image": "Fixed", "at": [5, 6], "picture": "red"}]})");
    EXPECT_EQ(layout->get("Close")->worldBounds(), Rect(1008, 589, 100, 40));

    layout->get("Fixed")->setPosition(7, 8);
    layout->setSize({536, 300});
    // The bar is now 536 - 36 = 500 wide and centred, so it ends at 518. The button stops 10
    // before that, at 508, and its width of 100 puts its left edge at 408. The bar's middle is at
    // 300 - 30 = 270, and half the button's height below that is 250.
    EXPECT_EQ(layout->get("Close")->worldBounds(), Rect(408, 250, 100, 40));
    // Code moved this node after it was laid out, so the resize must leave it where it is.
    EXPECT_EQ(layout->get("Fixed")->position(), Vec2(7, 8));
    EXPECT_EQ(layout->get("Close")->tag(), kNoTag);

    layout->get("Bar")->removeFromParent();
    stepFrame();
    // The layout placed Bar and Close earlier, and both are gone by now. Laying out again must
    // cope with that; getting through the call is the whole check.
    layout->setSize({100, 100});
}

TEST_F(LayoutTest, MixesInStylesTranslationsAndIncludes)
{
    home().addAsset("layouts/styles.json", R"({"gold": {"color": "#ffd866", "fontSize": 40}})");
    home().addAsset("layouts/Part.json",
                    R"({"size": [50, 50], "children": [{"label": "Text", "pin": "topRight", "text": "2"}]})");
    // Has to be set before the layout is built, which is when the key becomes text.
    Layouts::getInstance()->setTranslator([](const std::string& key) { return "<" + key + ">"; });
    auto* layout = show("Whole", R"({"children": [
        {"label": "Text", "style": "gold", "fontSize": 20, "key": "hello"},
        {"include": "Inner", "file": "Part", "size": [200, 100]}]})");

    const Label* label = layout->get<Label>("Text");
    EXPECT_EQ(label->text(), "<hello>");
    // The colour comes from the style, but the label's own size of 20 beats the style's 40.
    EXPECT_EQ(label->style(), (TextStyle{.size = 20, .color = Color::hex(0xffd866)}));
    // The include's size replaces the part's own 50 by 50, so the top right corner is at 200, 100.
    EXPECT_EQ(layout->get<Label>("Inner/Text")->position(), Vec2(200, 100));

    EXPECT_TRUE(show("Whole", "parsed once, so never read")->find("Inner"));
}

TEST_F(LayoutTest, AnAbsentNodeIsReportedAndHarmless)
{
    allowMissing("Small");
    auto* layout = show("Small", R"({"children": [{"panel": "Panel"}]})");
    // The node exists but is no Button, which counts as absent too. The call still needs something
    // to act on, so get() hands back a usable widget that is not on show.
    layout->get<Button>("Panel")->setTitle("x");
    layout->get<EditBox>("Nowhere/Box")->setText("x");
    EXPECT_THAT(MissingAssets::getInstance()->reported(), testing::Contains("layout \"Small: Panel\""));
    EXPECT_FALSE(showsText("x"));
}

TEST_F(LayoutTest, ABadFileIsNamedInTheLogAndShowsNothing)
{
    // The place in this list becomes the file's name, so the first entry has to stay first: it is
    // Bad0 and includes itself.
    const char* files[] = {
        R"({"children": [{"include": "", "file": "Bad0"}]})",
        R"({"children": [{"panel": "P")",
        R"([])",
        R"({"children": [7]})",
        R"({"children": [{"window": "P"}]})",
        R"({"children": [{"panel": "P", "colour": "#ffffff"}]})",
        R"({"children": [{"panel": "P", "style": "absent"}]})",
        R"({"children": [{"panel": "P", "at": ["nan%", 0]}]})",
        R"({"children": [{"panel": "P", "size": ["50", 0]}]})",
        R"({"children": [{"panel": "P", "opacity": 128}]})",
        R"({"children": [{"label": "P", "fontSize": 1e300}]})",
        R"({"children": [{"panel": "P"}], "timeline": {"duration": 1, "tracks": {"P": {"x": []}}}})",
    };
    allowMissing("Bad");
    for (std::size_t i = 0; i < std::size(files); ++i) {
        const LogCapture log;
        auto* layout = show(fmt::format("Bad{}", i), files[i]);
        // Code that uses a layout does not know that its file was bad, so playing and asking for
        // nodes have to work on the empty layout.
        layout->playTimeline();
        layout->get<Panel>("P")->setVisible(true);
        EXPECT_TRUE(layout->children().empty()) << files[i];
        EXPECT_TRUE(log.contains(fmt::format("layouts/Bad{}.json", i))) << files[i];
    }
}

TEST_F(LayoutTest, ATimelineMovesNodesFromWhereTheyAreLaidOut)
{
    auto* layout = show("Drop", R"({"size": [200, 200], "children": [{"image": "Box", "pin": "center"}], "timeline":
        {"duration": 1, "tracks": {"Box": {"y": [[0, 80], [1, 0]], "opacity": [[0, 0], [1, 1]], "picture": [[1, "red"]]}}}})");
    auto* box = layout->get<ImageView>("Box");
    layout->playTimeline();
    // The first key applies as soon as the timeline starts, before a frame has passed.
    EXPECT_EQ(box->opacity(), 0);
    advance(0.5F);
    layout->setSize({400, 400});
    // Values for y are offsets from the laid out place. The new centre is 200 and half of the way
    // from 80 to 0 is 40, so the resize in mid-play gives 240.
    EXPECT_NEAR(box->y(), 240, 2);
    advance(2);
    EXPECT_NEAR(box->y(), 200, 0.01);
    // A 1 in the file is 255 on the node.
    EXPECT_EQ(box->opacity(), 255);
    EXPECT_EQ(box->picture(), Picture("red"));

    layout->loopTimeline();
    advance(2.25F);
    // 2.25 seconds are a quarter into the third round: 80 * 0.75 = 60 above the centre at 200.
    EXPECT_NEAR(box->y(), 260, 2);
}

} // namespace
