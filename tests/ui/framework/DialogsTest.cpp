/*
 * Drives the shared dialogs, menus, chat lists and grid through taps and keys, once in a wide and
 * once in a squarish window. Each test adds a part to the screen, lets it settle, takes a picture
 * where the layout matters and then acts on it. Menu callbacks land in the same log as the
 * screen's own, so `heard()` gives one ordered list, emptied by reading it. `tapsReachTheScreen()`
 * makes a real tap: besides telling whether a part blocks the screen, it can close that part, and
 * several tests rely on this.
 */
#include "ui/framework/FrameworkTest.h"
#include "ui/framework/chat/ListChat.h"
#include "ui/framework/chat/ListEmotion.h"
#include "ui/framework/dialogs/DialogBaoSam.h"
#include "ui/framework/dialogs/DialogExitGameLayer.h"
#include "ui/framework/dialogs/ResultEndGameDialog.h"
#include "ui/framework/dialogs/SendMessageDialog.h"
#include "ui/framework/dialogs/SettingDialog.h"
#include "ui/framework/dialogs/ThongBaoDialog.h"
#include "ui/framework/widgets/CustomControlSwitch.h"
#include "ui/framework/widgets/CustomMenu.h"
#include "ui/framework/widgets/GridView.h"
#include "ui/framework/widgets/MenuSelectImage.h"
#include "ui/framework/widgets/SubMenuList.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Every dialog, in both shapes of window.
struct Dialogs : FrameworkTest, testing::WithParamInterface<bool>, ISubMenuClickListener, ISubMenuCloseListener {
    // `GetParam` is static and the parameter is set before the fixture is built, so it may be used
    // here although `FrameworkTest` is constructed before the parameter's own base.
    Dialogs() : FrameworkTest(GetParam() ? kWide : kSquarish) {}

    void look(const std::string& name)
    {
        settle();
        // The suffix keeps the second shape from overwriting the pictures of the first.
        screenshot(fmt::format("framework/{}-{}", name, GetParam() ? "wide" : "squarish"));
    }
    void onItemClicked(int id) override { screen->heard.push_back(fmt::format("item {}", id)); }
    void onCloseMenu() override { screen->heard.emplace_back("close menu"); }
};

INSTANTIATE_TEST_SUITE_P(Window, Dialogs, testing::Bool(), [](auto wide) { return wide.param ? "Wide" : "Squarish"; });

TEST_P(Dialogs, LeavingReportsTheChosenWay)
{
    screen->add<DialogExitGameLayer>()->showDialog(screen);
    look("leave");
    tapText(tr("standup"));

    screen->add<DialogExitGameLayer>()->showDialog(screen);
    settle();
    // Taps the box that starts out checked. The same button then reports 200 instead of 100.
    tap(findAll<CheckBox>([](CheckBox& box) { return box.isChecked(); }).front());
    tapText(tr("standup"));
    EXPECT_THAT(heard(), ElementsAre("ok 2005 100", "ok 2005 200"));
    EXPECT_TRUE(tapsReachTheScreen());
}

TEST_P(Dialogs, TheSamPromptCountsDownAndGoesUnanswered)
{
    screen->add<DialogBaoSam>(3)->showDialog(screen);
    advance(1.5F);
    // `find` sees only shown nodes, so the prompt is added but still hidden at 1.5 seconds. It is
    // up by 2.1, as the second half shows.
    EXPECT_FALSE(find<DialogBaoSam>());
    advance(1);
    look("sam");
    EXPECT_TRUE(findText("3"));
    advance(3.5F);
    // Asked by tag, to tell that the prompt has left the screen's children and is not merely
    // hidden. Running out of time reports nothing.
    EXPECT_FALSE(screen->child(DialogTag::DeclareSam));
    EXPECT_THAT(heard(), IsEmpty());

    screen->add<DialogBaoSam>(3)->showDialog(screen);
    advance(2.1F);
    tapText(tr("baosam_btn_upper"));
    EXPECT_THAT(heard(), ElementsAre("ok 2006 1000"));
}

TEST_P(Dialogs, TheResultBoardListsGainsAndCanBeTurnedOff)
{
    app().isShowEndMatch = true;
    auto* board = screen->add<ResultEndGameDialog>(DialogTag::ResultBoard);
    board->initResultDialog(screen, true,
                            {{7, "Thu Hà", 7'654'321, "Nhất"},
                             {8, "Minh Anh", 0, "Nhì"},
                             {9, "Bảo Ngọc", -999, "Ba"},
                             {10, "Quốc Huy", -1500, "Bét, thối 2 heo đỏ"}});
    board->show();
    look("result");
    // From 1000 up, amounts are given in thousands and cut toward zero: 7,654,321 becomes "+7,654
    // K" and -1500 becomes "-1 K", not "-2 K". -999 is still written out, and 0 has no sign.
    for (const char* gold : {"+7,654 K", "0", "-999", "-1 K"})
        EXPECT_TRUE(findText(gold)) << gold;
    tap("hideNextTime");
    // Checked before the board is closed: the choice takes effect with the tap.
    EXPECT_FALSE(app().isShowEndMatch);
    tap("close");
    EXPECT_TRUE(tapsReachTheScreen());
}

TEST_P(Dialogs, SettingsAreStoredAsTheyAreFlipped)
{
    screen->add<SettingDialog>(DialogTag::Settings);
    look("settings");
    tap("Panel_Sound");
    // The sound row is tapped as a whole, this one on its switch; both ways must flip the setting.
    tap(find("Panel_Deny")->findIf<CustomControlSwitch>([](auto&) { return true; }));
    EXPECT_FALSE(Switch::kSound.isOn());
    EXPECT_TRUE(Switch::kDenyInvitations.isOn());

    tap("Panel_Shake");
    EXPECT_THAT(host->textsOf(PlatformRequest::Vibrate), IsEmpty());
    EXPECT_FALSE(Switch::kShake.isOn());
    tap("Panel_Shake");
    EXPECT_EQ(host->textsOf(PlatformRequest::Vibrate).size(), 1U) << "a sample when it is turned on";
    tap("Button_Close");
    EXPECT_TRUE(tapsReachTheScreen());
}

TEST_P(Dialogs, AMailMustBeLongEnoughAndPlainWhenSentByTheButton)
{
    auto* dialog = screen->add<SendMessageDialog>(DialogTag::SendMessage);
    dialog->setdata("Thu Hà", "9");
    // Starts with the overlay down, so that finding it up later can only be due to the sending.
    screen->hideLoading();
    look("send-message");
    auto* box = find<EditBox>("message");
    // The second message is 20 bytes long and still refused, so a mail needs more than 20. The
    // third is long enough but has accents, which the button does not accept.
    for (const auto& [message, refusal] : {std::pair{"", "not_input_content"},
                                           {"twenty bytes exactly", "inputLess20"},
                                           {"chào bạn, lâu rồi không gặp", "not_input_content_vn"}}) {
        box->setText(message);
        tap("send");
        settle();
        EXPECT_TRUE(findText(tr(refusal))) << message;
        // The notice lies in front, so its "close" is hit and not the dialog's; the dialog must
        // survive for the next message.
        tap("close");
        settle();
    }

    tap(box);
    // Enter sends the accented text that the button has just refused. `isHideLoading` is true
    // while the overlay is up, which shows that the call went out.
    pressKey(EditKey::Enter);
    EXPECT_TRUE(screen->isHideLoading());
    MessInfo reply;
    reply.parse(R"({"status":1002,"message":"Hết phiên"})");
    // Replies are handed to the listeners directly. Status 1002 must stay silent and leave the
    // dialog listening, since the second reply is the one that shows its message and takes the
    // overlay down.
    WebServiceManager::getInstance()->callbackListeners(std::string(Api::kSendMessage), &reply);
    EXPECT_FALSE(showsText("Hết phiên")) << "the call is replayed";
    reply.parse(R"({"status":0,"message":"Hộp thư đã đầy"})");
    WebServiceManager::getInstance()->callbackListeners(std::string(Api::kSendMessage), &reply);
    EXPECT_TRUE(waitForText("Hộp thư đã đầy"));
    EXPECT_FALSE(screen->isHideLoading());
}

TEST_P(Dialogs, ClosingAMailWhileTypingSendsNothing)
{
    screen->add<SendMessageDialog>(DialogTag::SendMessage);
    screen->hideLoading();
    tap("message");
    type("a draft that is long enough to be sent");
    // The field still has the keyboard at this moment, and losing it must not count as Enter. The
    // draft passes the length rule, so that cannot be why nothing is sent.
    tapAt(find("close")->worldBounds().center());
    EXPECT_FALSE(screen->isHideLoading());
    EXPECT_FALSE(find<SendMessageDialog>());
}

TEST_P(Dialogs, TheMenuReportsRowsFlipsItsSwitchesAndClosesOutside)
{
    auto* menu = screen->add<CustomMenu>({.at = {300, 300}});
    menu->setSize({menu->width(), 3 * CustomMenu::kRowHeight});
    menu->setInfoMenu(3, 1);
    menu->addNewItem(3, tr("title_mess"), "home/mess_icon.png");
    menu->addNewItem(15, tr("title_sound"), CustomMenu::kSoundIcon);
    menu->addNewItemCombobox(2, "1.000");
    menu->setNumNotify(3, 12);
    menu->setSubMenuClickListener(this);
    menu->setCloseListener(this);
    // Until `show` is called, the menu must not block the screen.
    EXPECT_TRUE(tapsReachTheScreen());

    menu->show();
    look("menu");
    EXPECT_TRUE(findText("12"));
    tap("sound");
    EXPECT_FALSE(Switch::kSound.isOn());
    EXPECT_FALSE(tapsReachTheScreen());
    // Two taps give these three entries: the one on the sound row and the probe outside, which the
    // menu swallows.
    EXPECT_THAT(heard(), ElementsAre("item 15", "close menu", "close menu"));
}

TEST_P(Dialogs, TheSmallPopUpsReportAndHide)
{
    auto* source = screen->add<MenuSelectImage>({.at = {100, 300}});
    auto* list = screen->add<SubMenuList>({.at = {600, 500}});
    source->setSubMenuClickListener(this);
    list->setSubMenuClickListener(this);
    list->addNewItem(4, tr("title_sound"), "sound");
    list->addNewItem(5, tr("title_mess"), "home/mess_icon.png");
    list->show();
    source->show();
    look("pop-ups");
    tapText(tr("title_sound"));
    tap("chupanh");
    // Both pop-ups report to the same listener, in the order of the taps. The row with the "sound"
    // icon also flips the setting.
    EXPECT_THAT(heard(), ElementsAre("item 4", "item 2"));
    EXPECT_FALSE(Switch::kSound.isOn());

    screen->add<ThongBaoDialog>(1);
    look("complete-profile");
    tap("buttonClose");
    EXPECT_TRUE(tapsReachTheScreen());
}

TEST_P(Dialogs, TheChatShowsItsNewestLineAndHidesOnATapOutside)
{
    std::vector<ChatModel> lines(30);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].setUsername(i % 2 ? "Thu Hà" : "Minh Anh");
        lines[i].setMess(
            i == 28 ? "Ván này bài đẹp quá, hai đôi heo mà vẫn bị chặt, đúng là không ai nói trước được điều gì cả"
                    : std::to_string(i));
    }
    auto* small = screen->add<ListChatExtend>({.at = {900, 150}});
    small->resizeSizeList({300, 200});
    small->updateList(lines);
    screen->add<ListEmotion>({.at = {100, 0}, .scale = 0.9F});
    auto* chat = screen->add<ListChat>({.at = {0, screen->height() / 2}});
    chat->updateList(lines);
    chat->show();
    look("chat");
    EXPECT_EQ(dynamic_cast<Label&>(*findText("Thu Hà: 29")).style().color, colors::kYellow);
    EXPECT_FALSE(findText("Minh Anh: 0"));
    EXPECT_FALSE(tapsReachTheScreen());
    // The probe tap above hid the chat and did not pass through to the screen.
    EXPECT_FALSE(chat->isVisible());
}

TEST_P(Dialogs, OnlyEnterSendsAChatLine)
{
    auto* chat = screen->add<ListChat>({.at = {0, screen->height() / 2}});
    chat->show();
    pressKey(EditKey::Enter);
    chat->show();
    // Nothing was tapped first, so `show` itself must give the field the keyboard.
    type("chào");
    tap("close");
    chat->show();
    pressBack();
    EXPECT_THAT(requests(), IsEmpty());

    chat->show();
    // Closing and going back kept the draft: " bạn" is added to "chào", and one Enter sends both.
    // The field is emptied only then.
    type(" bạn");
    pressKey(EditKey::Enter);
    EXPECT_THAT(requests(), ElementsAre(HasSubstr(R"("mess":"chào bạn")")));
    EXPECT_EQ(find<EditBox>()->text(), "");
}

TEST_P(Dialogs, EmoticonsAreCountedFromTheBottomLeft)
{
    // Six to a row, counted from 1 and upwards: (75, 5) is column 1 of row 0, so 2; (5, 75) starts
    // row 1, so 7; (415, 345) is column 5 of row 4, so 4 * 6 + 5 + 1 = 30.
    const std::pair<Vec2, const char*> cases[] = {
        {{75, 5}, R"("2.swf")"}, {{5, 75}, R"("7.swf")"}, {{415, 345}, R"("30.swf")"}};
    for (const auto& [at, code] : cases) {
        screen->add<ListEmotion>({.at = {100, 100}});
        tapAt(at + Vec2(100, 100));
        EXPECT_THAT(requests(), ElementsAre(HasSubstr(code)));
    }
    screen->add<ListEmotion>({.at = {100, 100}});
    // Unlike the menu and the chat, this list lets a tap outside through to the screen while
    // closing itself.
    EXPECT_TRUE(tapsReachTheScreen());
    EXPECT_FALSE(find<ListEmotion>());
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_P(Dialogs, AGridFillsRowByRow)
{
    const std::vector<int> items(7);
    auto* grid = screen->add<GridView>(Size(300, 100), 3, Direction::Vertical, FillOrder::TopDown);
    grid->setRows(items, {100, 100}, [](TableCell&, int) {});
    // Seven items in three columns make three rows, 300 high in a view of 100. Item 2 is the last
    // of the top row, and y grows upwards, so its rectangle starts at 300 - 100 = 200.
    EXPECT_EQ(grid->cellRect(2), Rect(200, 200, 100, 100));
    EXPECT_EQ(grid->rowOfIndex(2), 0);
    EXPECT_EQ(grid->colOfIndex(2), 2);
    EXPECT_EQ(grid->maxRowIdx(), 2);
    EXPECT_EQ(grid->contentSize().height, 300);
    grid->removeFromParent();
}

} // namespace
