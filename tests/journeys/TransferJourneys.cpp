/*
 * Plays gifts of gold and the exchange of stars through the real dialogs, against a sandbox server
 * that keeps the accounts. Checks set the figures on screen beside the balances that the sandbox
 * holds, so a notice alone does not pass for a transfer. Transfer carries the shared steps: send
 * types an amount and agrees to the question, and typePasswords answers the second-password dialog
 * that may come after it. Rewards builds on it, because an exchange asks for the same password.
 * Stars and guilds are given before the sign-in, and the steps settle before they hand over to the
 * next tap.
 */
#include "engine/widgets/WebView.h"
#include "journeys/InBothShapes.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/Money.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/wallet/transfer/DoiThuongDialog.h"
#include "ui/wallet/transfer/SecondPassword.h"
#include "ui/wallet/transfer/TransGoldScence.h"
#include "webservice/ProfileManager.h"
#include "webservice/models/ProfileModel.h"

namespace {

using testing::HasSubstr;

constexpr const char* kFriend = "binhminh";

class Transfer : public Journey {
protected:
    explicit Transfer(engine::Size windowSize = kWide) : Journey(windowSize)
    {
        // Starts with no gold, so the friend's balance is exactly the sum of what has arrived:
        // 250,000 and later 1,000 make 251,000.
        sandbox.addAccount(kFriend, "secret1", 0);
    }

    void openFromMenu()
    {
        tapWhenReady("Panel_Menu");
        settle();
        tapText(tr("title_sendgold"));
        settle();
    }
    /// Taps the message box's accept button and waits for what follows.
    void accept()
    {
        // The box has to come to rest before its button is tapped. After the tap the screen
        // settles twice, before and after the web replies, since a reply may open a notice or a
        // password dialog.
        settle();
        tapText(tr("accept_btn_upper"));
        settle();
        awaitWebReplies();
        settle();
    }
    // The receiver must already be filled in. Returns with whatever the answer opened still on
    // screen, a notice or a password dialog, which the caller has to deal with before the next
    // send.
    void send(std::string_view amount)
    {
        fillIn("amount", amount);
        tap("transfer");
        accept();
    }
    // Serves both the dialog that makes the password and the one that asks for it. Only the boxes
    // named are filled, so one left out keeps its earlier text. The dialog may still be open
    // afterwards if the password was refused.
    void typePasswords(std::initializer_list<std::pair<const char*, const char*>> boxes)
    {
        for (const auto& [box, text] : boxes)
            fillIn(box, text);
        tap("finish");
        settle();
        awaitWebReplies();
        settle();
    }
    // The label must be on screen, for the result is used unchecked; where it may be missing, look
    // it up with find<Label> instead.
    std::string shown(std::string_view name) const { return find<Label>(name)->text(); }
};

// One purse of 1,000,000 runs through the whole test, and the receiver typed at the start serves
// every later send, so the steps depend on their order.
TEST_F(Transfer, SendsGoldWithTheMaximumTheRemainderAndTheQuestion)
{
    signIn();
    openFromMenu();
    tapAt(find("method")->worldBounds().center());
    // Gives a list of sources the time to open, so that its absence below means something.
    advance(1);
    EXPECT_FALSE(showsText(tr("movegoldclan"))) << "only a guild's owner may choose the guild's gold";

    fillIn("receiver", kFriend);
    tap("amount"); // leaving the receiver asks for the maximum, and the click reaches the amount
    // Goes to whichever box has the focus, which the tap on the amount has just given.
    type("250000");
    awaitWebReplies();
    EXPECT_EQ(shown("maximum"), "(max:1.000.000)");
    // 1,000,000 less the 250,000 typed, worked out before anything is sent.
    EXPECT_EQ(shown("remaining"), "750.000");

    tap("transfer");
    EXPECT_TRUE(showsText(fmt::format("Bạn muốn chuyển cho {} số vàng 250.000", kFriend)));
    accept();
    EXPECT_TRUE(showsText(fmt::format("Bạn đã chuyển 250.000 vàng cho {}.", kFriend)));
    EXPECT_EQ(sandbox.account(kFriend).gold, 250'000);
    EXPECT_EQ(shown("current"), "750.000");
    // The profile has to follow too, not just the dialog's own label.
    EXPECT_EQ(readGold(ProfileManager::getInstance()->getProfile()->getCoin()), 750'000);
    EXPECT_EQ(find<EditBox>("amount")->text(), "") << "a transfer empties the amount with its box";
    closeNotice();
    // An empty amount is answered with the client's own text, unlike the 0 below.
    tap("transfer");
    EXPECT_TRUE(showsText(tr("not_input_gold")));
    closeNotice();

    send("0");
    EXPECT_TRUE(showsText("Số vàng chuyển phải lớn hơn 0.")) << "0 is sent, and the server refuses it";
    closeNotice();

    // The disturbance is spent on this one call: the next send goes through without a reset.
    sandbox.disturbReply("transfergold", {.httpStatus = 500});
    send("1000");
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(sandbox.account(kFriend).gold, 250'000) << "a failed call is not carried out";

    // The call must be repeated exactly once: 250,000 and 1,000 make 251,000, where a second
    // repeat would make 252,000.
    sandbox.expireToken(kPlayer);
    send("1000");
    EXPECT_EQ(sandbox.account(kFriend).gold, 251'000) << "sent again with a new token";
}

// The fund goes from 2,000,000 to 1,700,000 with the first gift, and the friend's gold from
// 300,000 to 400,000 with the second.
TEST_F(Transfer, GuildGoldNeedsTheSecondPasswordMadeOnceAndEnteredAfter)
{
    sandbox.foundGuild(kPlayer, "Rồng Vàng", 2'000'000);
    signIn();
    openDialog(dialogs::GoldTransfer{
        .type = dialogs::GoldTransfer::kFromGuild, .nickName = kFriend, .tag = DialogTag::TransferTo});
    awaitWebReplies();
    settle();
    EXPECT_EQ(shown("current"), "2.000.000");
    // Half of the fund: 2,000,000 allows 1,000,000 here, as 500,000 allows 250,000 in the next
    // test.
    EXPECT_EQ(shown("maximum"), "(max:1.000.000)");
    EXPECT_EQ(sandbox.webCalls("GetMaxTransferGoldAssociation").size(), 1U) << "the guild's figures are asked once";

    send("300000");
    ASSERT_TRUE(openedDialog<CreatePass>(DialogTag::CreatePassword));
    // Alike in both boxes, so what is refused is the password itself and not a mismatch.
    typePasswords({{"password", "abc12"}, {"confirmation", "abc12"}});
    EXPECT_TRUE(showsText(tr("pass_input")));
    closeNotice();
    typePasswords({{"password", "secret22"}, {"confirmation", "secret23"}});
    EXPECT_TRUE(showsText(tr("mess_not_match_pass")));
    closeNotice();
    // Only the confirmation is typed again, which also proves that the refused attempt left the
    // password in its box.
    typePasswords({{"confirmation", "secret22"}});
    EXPECT_FALSE(openedDialog(DialogTag::CreatePassword));
    // Making the password carries on with the waiting transfer; the player is not asked a second
    // time.
    EXPECT_TRUE(showsText(fmt::format("Bang Rồng Vàng đã chuyển 300.000 vàng cho {}.", kFriend)));
    EXPECT_EQ(sandbox.guildGold(kPlayer), 1'700'000);
    EXPECT_EQ(sandbox.account(kFriend).gold, 300'000);
    EXPECT_EQ(shown("current"), "1.700.000") << "the fund is asked for again";
    closeNotice();

    send("100000");
    ASSERT_TRUE(openedDialog<EnterPass>(DialogTag::EnterPassword)) << "made once, entered after";
    typePasswords({{"password", "x"}}); // any length goes to the server
    EXPECT_TRUE(showsText("Mật khẩu cấp hai không đúng."));
    EXPECT_TRUE(openedDialog(DialogTag::EnterPassword)) << "a wrong one keeps the dialog";
    closeNotice();
    typePasswords({{"password", "secret22"}});
    EXPECT_FALSE(openedDialog(DialogTag::EnterPassword));
    EXPECT_EQ(sandbox.account(kFriend).gold, 400'000);
}

// Goes to the guild's gold and back, as each source has to bring its own figures and leave none of
// the other's.
TEST_F(Transfer, AGuildOwnerChoosesTheSource)
{
    sandbox.foundGuild(kPlayer, "Rồng Vàng", 500'000);
    signIn();
    openFromMenu();
    tap("method");
    advance(1);
    tapText(tr("movegoldclan"));
    awaitWebReplies();
    settle();
    EXPECT_EQ(shown("current"), "500.000");
    EXPECT_EQ(shown("maximum"), "(max:250.000)");

    tap("method");
    advance(1);
    tapText(tr("movegoldme"));
    settle();
    EXPECT_EQ(shown("current"), "1.000.000");
    EXPECT_FALSE(find<Label>("maximum")) << "own gold has no maximum until a receiver is named";
}

class Rewards : public Transfer {
protected:
    using Transfer::Transfer;

    void openRewards()
    {
        tapWhenReady("Panel_Award");
        awaitWebReplies();
        settle();
    }
    // Takes the key of the tab's title. The wait is needed because tabs such as the stars and the
    // latest exchanges ask the web service when they open.
    void tapTab(const char* key)
    {
        tapText(tr(key));
        awaitWebReplies();
        settle();
    }
};

// The stars go from 1,000 to 900 for the card and to 700 for the gold, at 1,000 gold a star: 200
// stars bring 200,000.
TEST_F(Rewards, StarsBuyACardAndGoldAndTheGuideAndTheLatestExchangesShow)
{
    sandbox.setStars(kPlayer, 1'000);
    signIn();
    openRewards();
    EXPECT_TRUE(showsText("100 SAO"));
    tapText("Viettel 10K");
    EXPECT_TRUE(showsText("Bạn muốn đổi thẻ viettel 10k với giá 100 sao"));
    accept();
    typePasswords({{"password", "secret22"}, {"confirmation", "secret22"}});
    EXPECT_TRUE(showsText("Đổi thành công Thẻ Viettel 10.000. Số seri"));
    EXPECT_EQ(sandbox.account(kPlayer).stars, 900);
    closeNotice();

    tapTab("doithuong_tab_star");
    EXPECT_EQ(shown("stars"), "900");
    EXPECT_EQ(shown("amountLine"), "900");
    fillIn("starAmount", "5000");
    // Enter commits the typed amount, and here cuts 5,000 down to the 900 stars held.
    pressKey(EditKey::Enter);
    settle();
    EXPECT_EQ(shown("amountLine"), "900") << "no more than the balance";
    fillIn("starAmount", "200");
    pressKey(EditKey::Enter);
    settle();
    tap("buttonDoi");
    EXPECT_TRUE(showsText("Bạn muốn đổi 200 sao lấy vàng?"));
    accept();
    ASSERT_TRUE(openedDialog<EnterPass>(DialogTag::EnterPassword));
    typePasswords({{"password", "secret23"}});
    EXPECT_TRUE(showsText("Mật khẩu cấp hai không đúng."));
    closeNotice();
    typePasswords({{"password", "secret22"}});
    EXPECT_TRUE(showsText(tr("change_star")));
    EXPECT_EQ(sandbox.account(kPlayer).stars, 700);
    EXPECT_EQ(sandbox.account(kPlayer).gold, kGold + 200'000);
    closeNotice();

    tapTab("doithuong_tab_guide");
    const auto* page = find<engine::WebView>();
    ASSERT_TRUE(page);
    // The page loads at its own pace, so its text is awaited. The pointer must not be used once
    // another tab is tapped, since that drops the view.
    await("the guide", [&] { return page->shownText().find("mật khẩu cấp hai") != std::string::npos; });

    tapTab("doithuong_tab_latest");
    EXPECT_FALSE(find<engine::WebView>()) << "leaving the guide drops its page";
    EXPECT_TRUE(showsText("200.000 vàng"));
    EXPECT_TRUE(showsText("Thẻ Viettel 10.000"));
}

// The account is given no stars, so the exchange is refused even with a good password.
TEST_F(Rewards, RefusalsAndFailedRepliesShowTheServersWordOrNothing)
{
    signIn();
    openRewards();
    tapTab("doithuong_tab_star");
    tap("buttonDoi");
    EXPECT_TRUE(showsText("Bạn muốn đổi 0 sao lấy vàng?")) << "nothing typed and no stars";
    accept();
    typePasswords({{"password", "secret22"}, {"confirmation", "secret22"}});
    EXPECT_TRUE(showsText("Số sao đổi phải lớn hơn 0."));
    ASSERT_TRUE(openedDialog(DialogTag::CreatePassword));
    closeNotice();
    tap(openedDialog(DialogTag::CreatePassword)->find<Button>("close"));
    settle();

    // The dialog was closed with its exchange unfinished. An answer about the wallet that somebody
    // else asked for must not take that exchange up again.
    checkWallet(); // as another screen would ask
    awaitWebReplies();
    settle();
    EXPECT_FALSE(openedDialog(DialogTag::CreatePassword)) << "only what was confirmed here goes on here";

    sandbox.disturbReply("FncTopNewExchangeCard", {.body = R"({"status":0,"message":"Bảo trì"})"});
    tapTab("doithuong_tab_latest");
    EXPECT_TRUE(showsText("Bảo trì"));
    closeNotice();
    // This failure brings no message to show, so the check is that the loading sign goes away.
    sandbox.disturbReply("FncGetStars", {.httpStatus = 500});
    tapTab("doithuong_tab_star");
    EXPECT_FALSE(isLoading());
}

using Tour = InBothShapes<Rewards>;
INSTANTIATE_IN_BOTH_SHAPES(Tour);

// Mostly for the pictures, in both shapes. The card is bought before the stars are exchanged
// because the first purchase makes the password, and only then does the second open the dialog
// that asks for it.
TEST_P(Tour, EveryDialogOfTheTransferAndTheExchange)
{
    sandbox.setStars(kPlayer, 1'250);
    // Without a guild of their own the player would get no choice of sources to picture.
    sandbox.foundGuild(kPlayer, "Rồng Vàng", 500'000);
    signIn();
    openFromMenu();
    fillIn("receiver", kFriend);
    fillIn("amount", "123456");
    awaitWebReplies();
    look("wallet/transfer");
    tap("method");
    look("wallet/transfer_methods", 1);
    tap(openedDialog(DialogTag::GoldTransfer)->find<Button>("close"));

    openRewards();
    look("wallet/rewards_cards");
    tapText("Viettel 10K");
    accept();
    look("wallet/create_password");
    typePasswords({{"password", "secret22"}, {"confirmation", "secret22"}});
    look("wallet/rewards_card_bought");
    closeNotice();
    tapTab("doithuong_tab_star");
    look("wallet/rewards_stars");
    tap("buttonDoi");
    accept();
    look("wallet/enter_password");
    tap(openedDialog(DialogTag::EnterPassword)->find<Button>("close"));
    settle();
    tapTab("doithuong_tab_guide");
    advance(2);
    look("wallet/rewards_guide");
    tapTab("doithuong_tab_latest");
    look("wallet/rewards_latest");
}

} // namespace
