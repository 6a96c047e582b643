#include "engine/widgets/WidgetFixture.h"

using namespace engine;

namespace {

using GalleryTest = WidgetFixture;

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
    home().addAsset("layouts/Gallery.json", kGallery);
    auto* layout = scene->add<Layout>("Gallery");
    auto* radios = layout->get("Frame")->add<RadioGroup>();
    for (const int x : {80, 150, 220})
        radios->addOption({.at = {x, 190}}, "ui/radio_off.png", "ui/radio_on.png");
    const std::vector<std::string> games = {"Tiến Lên", "Sâm Lốc", "Xì Tố", "Phỏm", "Mậu Binh", "Chắn", "Cờ Tướng"};
    auto* table = layout->get("List")->add<TableView>(Size(380, 280), Direction::Vertical, FillOrder::TopDown);
    table->setRows(games, {380, 60}, [](TableCell& cell, const std::string& game) {
        cell.removeAllChildren();
        cell.add<Panel>(cell.size(), "ui/row.png")->add<Label>({.at = cell.center()}, game);
    });
    table->setScrolled(30);
    layout->get<EditBox>("Password")->setText("bí mật");
    tap("Message");
    type("Chúc mừng năm mới, an khang thịnh vượng, vạn sự như ý!");
    advance(1.2F);
    screenshot("engine/widgets");

    EXPECT_TRUE(showsText("••••••"));
    EXPECT_FALSE(tryTap(layout->get<Button>("Disabled")));
    EXPECT_TRUE(layout->get<CheckBox>("Checked")->isChecked());
    EXPECT_EQ(layout->get<Slider>("Slider")->percent(), 40);
    EXPECT_EQ(layout->get<LoadingBar>("Bar")->percent(), 70);
    EXPECT_EQ(layout->get<ScrollView>("Scroll")->maxScrolled(), 100);
    EXPECT_TRUE(layout->get<SkeletalAnimation>("Logo")->isPlaying());
}

} // namespace
