/*
 * Builds two crowded screens, one from a JSON layout and one in code, and asks for a screenshot of
 * each. The first adds a layout as an asset, creates it by name and then completes it with widgets
 * that are put into its named nodes. The second hangs menus, progress pictures, rich text,
 * clipping, masks and particles on one frame. A few checks on text, state and taps show that the
 * widgets work as well as draw.
 */
#include "engine/widgets/WidgetFixture.h"

using namespace engine;

namespace {

using GalleryTest = WidgetFixture;

// An entry's first key is the kind of widget, and its value is the name by which the tests find
// it; it is empty where they never ask. A style gives the defaults and the entry's own keys win:
// Message takes its picture from "field" but is 130 high instead of 56. Sizes such as "100%-20"
// are measured against the parent.
constexpr std::string_view kGallery = R"({
  "styles": {
    "button": {"picture": "ui/button_gold.png", "slice": true, "size": [200, 64], "font": "bold", "color": "#4a1c00"},
    "field": {"picture": "ui/field.png", "size": [320, 56], "fontSize": 26}
  },
  "children": [
    {"panel": "", "fill": "#12050a"},
    {"panel": "Frame", "pin": "center", "size": "100%-20", "picture": "ui/panel.png", "children": [
      {"label": "Title", "pin": "top", "at": [0, -24], "text": "Sảnh trò chơi", "font": "bold", "fontSize": 36,
       "color": "#ffd866", "outline": ["#000000", 2]},
      {"button": "", "style": "button", "at": [150, 500], "text": "Đánh", "zoom": 1.08},
      {"button": "", "style": "button", "at": [150, 420], "text": "Một nhãn dài hơn cả nút"},
      {"button": "Disabled", "style": "button", "at": [150, 340], "text": "Bỏ lượt", "enabled": false},
      {"check": "", "at": [80, 260], "picture": "ui/check_off.png", "mark": "ui/check_on.png"},
      {"check": "Checked", "at": [150, 260], "picture": "ui/check_off.png", "mark": "ui/check_on.png", "checked": true},
      {"sprite": "", "at": [220, 260], "picture": "ui/coin.png"},
      {"slider": "Slider", "at": [170, 120], "size": [240, 16], "slice": true, "percent": 40,
       "picture": "ui/slider_track.png", "progress": "ui/slider_fill.png", "knob": "ui/slider_thumb.png"},
      {"bar": "Bar", "at": [170, 60], "size": [240, 16], "picture": "loading/processbar.png", "percent": 70},
      {"edit": "", "style": "field", "at": [480, 500], "text": "Tên đăng nhập"},
      {"edit": "Password", "style": "field", "at": [480, 435], "password": true, "align": "center"},
      {"edit": "Message", "style": "field", "at": [480, 330], "size": [320, 130], "valign": "top"},
      {"scroll": "Scroll", "at": [320, 140], "size": [320, 100], "content": ["100%", 200], "children": [
        {"label": "", "pin": "topLeft", "size": ["100%-10", 0], "text":
         "Mỗi người được chia mười ba lá. Ai có ba bích thì đi trước, rồi lần lượt theo vòng cho đến khi hết bài."}]},
      {"image": "", "at": [480, 70], "size": [320, 60], "picture": "ui/plate_gold.png", "slice": true},
      {"panel": "List", "at": [690, 250], "size": [380, 280], "picture": "ui/panel_inset.png"},
      {"animation": "Logo", "at": [880, 130], "file": "login/light_logo1.json", "loop": "animation", "scale": 0.6}]}]})";

/// With Z708_SCREENS set, this also leaves a picture of every widget in the shipped art.
TEST_F(GalleryTest, EveryKindOfWidgetComesFromALayout)
{
    // The asset has to be there before the layout, which looks it up by name as it is created.
    home().addAsset("layouts/Gallery.json", kGallery);
    auto* layout = scene->add<Layout>("Gallery");
    auto* radios = layout->get("Frame")->add<RadioGroup>();
    // The same three columns as the check boxes and the coin, one row further down.
    for (const int x : {80, 150, 220})
        radios->addOption({.at = {x, 190}}, "ui/radio_off.png", "ui/radio_on.png");
    const std::vector<std::string> games = {"Tiến Lên", "Sâm Lốc", "Xì Tố", "Phỏm", "Mậu Binh", "Chắn", "Cờ Tướng"};
    // As large as the List panel that holds it, so the rows fill the panel exactly.
    auto* table = layout->get("List")->add<TableView>(Size(380, 280), Direction::Vertical, FillOrder::TopDown);
    table->setRows(games, {380, 60}, [](TableCell& cell, const std::string& game) {
        // A cell can be filled more than once, for another row, so whatever it held before has to
        // go first.
        cell.removeAllChildren();
        cell.add<Panel>(cell.size(), "ui/row.png")->add<Label>({.at = cell.center()}, game);
    });
    // Seven rows of 60 make 420 in a view of 280, so there is room to scroll. An offset of 30 cuts
    // the first row in half, which shows the clipping.
    table->setScrolled(30);
    layout->get<EditBox>("Password")->setText("bí mật");
    // Typing goes to the box that has the focus, so the tap has to come first.
    tap("Message");
    type("Chúc mừng năm mới, an khang thịnh vượng, vạn sự như ý!");
    advance(1.2F);
    screenshot("engine/widgets");

    // "bí mật" has six characters, counting the blank, whatever its length in bytes.
    EXPECT_TRUE(showsText("••••••"));
    EXPECT_FALSE(tryTap(layout->get<Button>("Disabled")));
    EXPECT_TRUE(layout->get<CheckBox>("Checked")->isChecked());
    EXPECT_EQ(layout->get<Slider>("Slider")->percent(), 40);
    EXPECT_EQ(layout->get<LoadingBar>("Bar")->percent(), 70);
    // Content 200 high in a view of 100 leaves 100 to scroll.
    EXPECT_EQ(layout->get<ScrollView>("Scroll")->maxScrolled(), 100);
    EXPECT_TRUE(layout->get<SkeletalAnimation>("Logo")->isPlaying());
}

/// The widgets that screens build in code, on the same footing.
TEST_F(GalleryTest, EveryKindOfEffectHasAPicture)
{
    // The same dark colour as the "#12050a" of the layout above.
    scene->add<Panel>(scene->size())->setFill({18, 5, 10});
    // Taking 20 off both sides and placing the frame at 10, 10 leaves an even margin.
    auto* frame = scene->add<Panel>({.at = {10, 10}}, Size(scene->width() - 20, scene->height() - 20), "ui/panel.png");

    auto* menu = frame->add<Menu>({.at = {120, 480}});
    menu->addItem({.at = {0, 0}}, "ui/round_chat.png", note("chat"));
    menu->addItem({.at = {90, 0}}, "ui/round_close.png", note("close"));
    auto* faded = frame->add<Menu>({.at = {120, 380}});
    faded->addItem({.at = {0, 0}}, "ui/round_chat.png", note("faded"));
    // Set on the menu and not on its item, so the picture shows whether the children fade along
    // with it.
    faded->setOpacity(96);

    auto* timer = frame->add<RadialProgress>({.at = {120, 240}}, "timer/effectcircle.png");
    timer->setPercent(70);
    auto* counter = frame->add<RadialProgress>({.at = {300, 240}}, "timer/effectcircle.png");
    counter->setClockwise(false);
    counter->setPercent(30);
    frame->add<BarProgress>({.at = {180, 120}}, "ui/slider_fill.png")->setPercent(60);
    // The same 60 percent as the bar above, but filled from the other end.
    frame->add<BarProgress>({.at = {180, 70}}, "ui/slider_fill.png", BarProgress::From::Right)->setPercent(60);

    auto* shade = frame->add<Panel>({.at = {380, 380}}, Size(300, 150));
    shade->setFill({0, 0, 0, 128});
    auto& rich = *shade->add<RichLabel>({.at = shade->center()});
    rich.setBox({280, 0});
    rich.addText("Thắng ", {kBoldFont, 30, {255, 216, 102}}).addPicture("ui/coin.png", Size(30, 30));
    rich.addText(" 1.250.000 vàng, rồi chơi tiếp một ván nữa", {{}, 24, colors::kWhite});

    auto* clipped = frame->add<Node>({.at = {380, 80}});
    clipped->setSize({300, 120});
    // The sprite in the middle is enlarged 2.5 times; whatever reaches past these 300 by 120 units
    // is cut off.
    clipped->setClipRect({0, 0, 300, 120});
    clipped->add<Sprite>({.at = {150, 60}, .scale = 2.5F}, "ui/coins.png");

    auto* avatar = frame->add<MaskNode>({.at = {800, 440}, .scale = 0.8F}, make<Sprite>("ava_mask222.png"));
    avatar->add<Sprite>(Placement{.scale = 0.6F}, "avatars/3.png");
    // Differs from the avatar in its place and in the last argument, so the two pictures can be
    // compared side by side.
    auto* hole = frame->add<MaskNode>({.at = {1000, 440}, .scale = 0.8F}, make<Sprite>("ava_mask222.png"), true);
    hole->add<Sprite>(Placement{.scale = 0.6F}, "avatars/3.png");

    frame->add<Particles>({.at = {900, 40}}, "login/spot.plist");
    // Gives the particles a second to appear before the screenshot.
    advance(1);
    // The second item sits at 90, 0 inside the menu, and toWorld() turns that into a place to tap.
    // Hearing "close" and nothing else means that neither the item beside it nor the faded menu
    // took the tap.
    tapAt(menu->toWorld({90, 0}));
    EXPECT_EQ(heard(), "close");
    screenshot("engine/effects");

    EXPECT_TRUE(showsText("1.250.000"));
    EXPECT_EQ(timer->percent(), 70);
}

} // namespace
