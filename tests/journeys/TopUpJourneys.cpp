/*
 * Plays the top-up dialog and the feedback forms against the sandbox's web service, and checks the
 * shown texts, the calls sent and the gold in the server's account. Top-up tests start with
 * openFromHall and take their cards from the sandbox's own list, so that a top-up can really
 * succeed. The dialog keeps its chosen tab in a static member of NapGold, which some tests read or
 * set. Where a tap cannot bring about a reply, a test parses a model and hands it to the dialog,
 * and answers of the device are set on the host. The last test takes pictures of the pages in both
 * window shapes.
 */
#include "core/platform/PlatformIds.h"
#include "engine/services/Audio.h"
#include "engine/widgets/WebView.h"
#include "journeys/InBothShapes.h"
#include "journeys/TableFrameJourney.h"
#include "sandbox/web/TopUpCalls.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/Money.h"
#include "ui/framework/panes/TabStrip.h"
#include "ui/wallet/topup/FeedbackDialog.h"
#include "ui/wallet/topup/GopYDialog.h"
#include "ui/wallet/topup/NapGold.h"
#include "webservice/ConfigManager.h"
#include "webservice/ProfileManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/PaymentModels.h"

namespace {

using testing::HasSubstr;
using testing::SizeIs;

/// The first card of a network in the sandbox's list.
const sandbox::PhoneCard& cardOf(std::string_view network, long long value)
{
    for (const sandbox::PhoneCard& card : sandbox::phoneCards())
        if (card.network == network && card.value == value)
            return card;
    // Throwing ends the test here when the sandbox has no such card, rather than letting it go on
    // without one.
    throw std::invalid_argument("no such card");
}

class TopUp : public TableFrameJourney {
protected:
    using TableFrameJourney::TableFrameJourney;

    // Signs in only when the hall is not shown yet, so a test can sign in first and change
    // something before the dialog opens. It throws when the dialog is missing, so callers may use
    // the pointer unchecked.
    NapGold* openFromHall()
    {
        if (sceneId() != SceneId::Hall)
            signIn();
        tap("Panel_Purchase");
        awaitWebReplies();
        auto* dialog = openedDialog<NapGold>(DialogTag::TopUp);
        if (!dialog)
            throw std::runtime_error("the top-up did not open");
        return dialog;
    }

    void typeCard(std::string_view serial, std::string_view code)
    {
        fillIn("serial", serial);
        fillIn("code", code);
    }

    // This and typed read what is on the screen, while goldOnServer reads the sandbox's account. A
    // top-up has to change both.
    std::string shownGold() const { return find<Label>("gold")->text(); }
    std::string typed(std::string_view box) const { return find<EditBox>(box)->text(); }
    long long goldOnServer() { return sandbox.account(kPlayer).gold; }

    /// Waits for a web view to show a page, and gives its text.
    std::string awaitPage()
    {
        // The view must exist, have finished loading, be visible and hold some text. It is looked
        // up again at each try and after settling, because changing tabs replaces it.
        await("the page", [this] {
            auto* view = find<WebView>();
            return view && !view->isLoading() && view->isVisible() && !view->shownText().empty();
        });
        settle();
        return find<WebView>()->shownText();
    }
};

TEST_F(TopUp, AGoodCardOfTheChosenNetworkTopsUpOnceAndShowsTheNewGold)
{
    openFromHall();
    const sandbox::PhoneCard& card = cardOf("Viettel", 50'000);
    tap("provider102");
    typeCard(card.serial, card.code);
    tap("topUp");
    awaitWebReplies();

    // A card gives its face value in gold: this one adds 50,000 to kGold.
    EXPECT_EQ(goldOnServer(), kGold + card.value);
    EXPECT_TRUE(showsText("Nạp thẻ Viettel thành công: bạn nhận được 50.000 G."));
    EXPECT_EQ(shownGold(), formatGold(static_cast<double>(kGold + card.value)) + " G");
    EXPECT_EQ(typed("serial"), "");
    EXPECT_EQ(typed("code"), "");

    // The same card a second time: refused, and what was typed stays to be put right.
    pressBack();
    // The success emptied both boxes, so the card has to be typed in again.
    typeCard(card.serial, card.code);
    tap("topUp");
    awaitWebReplies();
    EXPECT_TRUE(showsText("Thẻ này đã được sử dụng."));
    EXPECT_EQ(typed("serial"), card.serial);
    EXPECT_EQ(goldOnServer(), kGold + card.value);
}

TEST_F(TopUp, AWrongCardOrNetworkKeepsTheTextsAndTheGold)
{
    openFromHall();
    const sandbox::PhoneCard& card = cardOf("Gate", 10'000);
    // One case for each mistake: the right network with a wrong code, then a good card under
    // another network. Both get the same message, which does not tell which part was wrong.
    const struct {
        const char* provider;
        std::string serial, code;
    } cases[] = {
        {"provider103", std::string(card.serial), "000000000000"},
        {"provider100", std::string(card.serial), std::string(card.code)}, // a Gate card is no Mobifone card
    };
    for (const auto& [provider, serial, code] : cases) {
        tap(provider);
        typeCard(serial, code);
        tap("topUp");
        awaitWebReplies();
        EXPECT_TRUE(showsText("Số seri hoặc mã thẻ không đúng. Hãy kiểm tra lại thẻ.")) << provider;
        EXPECT_EQ(typed("serial"), serial);
        EXPECT_EQ(typed("code"), code);
        // Both rounds expect the same text, so the notice has to go before the next one, or a
        // leftover would satisfy the check.
        pressBack();
        settle();
    }
    EXPECT_EQ(goldOnServer(), kGold);
    EXPECT_EQ(shownGold(), formatGold(static_cast<double>(kGold)) + " G");
}

TEST_F(TopUp, AnEmptyBoxSendsNothing)
{
    openFromHall();
    // With both boxes empty the serial is the one reported; once it holds 123, the code is. Both
    // checks come before anything is sent, so there is no reply to wait for.
    tap("topUp");
    EXPECT_TRUE(showsText(tr("not_input_seri")));
    pressBack();
    fillIn("serial", "123");
    tap("topUp");
    EXPECT_TRUE(showsText(tr("not_input_code")));
    EXPECT_THAT(sandbox.webCalls("useCard"), SizeIs(0));
}

TEST_F(TopUp, WhatIsTypedCannotAddFields)
{
    openFromHall();
    tap("provider101");
    // Sent as it stands, this serial would read as a serial of 1 followed by a second provider
    // field with 4. Escaped, the & becomes %26, the = becomes %3D and the ? of the code becomes
    // %3F, so each text stays inside its own field.
    typeCard("1&provider=4", "2=3?x");
    tap("topUp");
    awaitWebReplies();
    const auto calls = sandbox.webCalls("useCard");
    ASSERT_THAT(calls, SizeIs(1));
    // The button provider101 goes out as 3, and the 4 typed into the serial did not take its
    // place.
    EXPECT_EQ(calls[0]["provider"], "3");
    EXPECT_EQ(calls[0]["serial"], "1%26provider%3D4");
    EXPECT_EQ(calls[0]["code"], "2%3D3%3Fx");
    // Signed as typed: the server judged the card, not the signature.
    EXPECT_TRUE(showsText("Số seri hoặc mã thẻ không đúng. Hãy kiểm tra lại thẻ."));
}

TEST_F(TopUp, ARenewedTokenSendsTheCardAgainAndAFailedCallKeepsTheTexts)
{
    openFromHall();
    const sandbox::PhoneCard& card = cardOf("Bit", 20'000);
    tap("provider104");
    typeCard(card.serial, card.code);

    // This spoils one reply only; the next tap reaches the sandbox as usual.
    sandbox.disturbReply("useCard", {.httpStatus = 500});
    tap("topUp");
    awaitWebReplies();
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(typed("code"), card.code);
    EXPECT_EQ(goldOnServer(), kGold);

    // The texts kept from the failed call are used for this tap. One tap is enough: the token is
    // renewed, the card is sent again, and the gold rises by 20,000 just once.
    sandbox.expireToken(kPlayer);
    tap("topUp");
    awaitWebReplies();
    EXPECT_EQ(goldOnServer(), kGold + card.value);
    EXPECT_EQ(shownGold(), formatGold(static_cast<double>(kGold + card.value)) + " G");
}

TEST_F(TopUp, OnlyTheOwnProfileSetsTheGold)
{
    openFromHall();
    const std::string before = shownGold();
    UserInfo other;
    other.parse(R"({"status":1,"data":[{"uid":"999999","gold":"5"}]})");
    // Handed to the dialog under the name of the user-info call, as if it answered a look at
    // another player. The uid is not the signed-in one, so the 5 must not appear.
    openedDialog<NapGold>(DialogTag::TopUp)->onWebserviceSuccess(std::string(Api::kUserInfo), &other);
    EXPECT_EQ(shownGold(), before);

    // The service may write the gold with its dots.
    UserInfo own;
    // Doubled braces are how fmt writes a single one; the one plain pair takes the player's own
    // uid.
    own.parse(fmt::format(R"({{"status":1,"data":[{{"uid":"{}","gold":"1.234.567"}}]}})",
                          ProfileManager::getInstance()->getProfile()->getUID()));
    openedDialog<NapGold>(DialogTag::TopUp)->onWebserviceSuccess(std::string(Api::kUserInfo), &own);
    // A plain number parse would stop at the second dot and give 1.234, so this shows that the
    // whole amount comes through.
    EXPECT_EQ(shownGold(), "1.234.567 G");
}

TEST_F(TopUp, TheRateAndTheHistoryAreThePlayersOwnPages)
{
    openFromHall();
    const sandbox::PhoneCard& card = cardOf("Mobifone", 100'000);
    // No network is tapped: the dialog starts out with the one a Mobifone card needs. This top-up
    // is what the history page has to show further down.
    typeCard(card.serial, card.code);
    tap("topUp");
    awaitWebReplies();
    pressBack();
    settle();

    tapText(tr("title_tygia"));
    EXPECT_THAT(awaitPage(), HasSubstr("500.000 G"));
    // One web view has been asked for so far, the rate page's; the card tab needed none.
    EXPECT_THAT(host->textsOf(PlatformRequest::WebViewStarted), SizeIs(1));
    EXPECT_EQ(find<WebView>()->tag(), 1111);

    tapText(tr("title_lichsu_giaodich"));
    const std::string history = awaitPage();
    EXPECT_THAT(history, HasSubstr("Mobifone"));
    EXPECT_THAT(history, HasSubstr("+100.000 G"));
    EXPECT_THAT(history, testing::Not(HasSubstr(std::string(card.serial)))) << "the serial is masked";
    EXPECT_THAT(findAll<WebView>(), SizeIs(1)) << "the rate page went with its tab";
    EXPECT_EQ(find<WebView>()->tag(), 2222) << "each page has its own tag";

    // The address names the player by a key of the sandbox's; another key shows nobody's top-ups.
    const std::string address = find<WebView>()->url();
    ASSERT_THAT(address, HasSubstr("key="));
    // The added 0 alters the key, so the page answers as it does for a player without top-ups.
    find<WebView>()->loadURL(address + "0");
    EXPECT_THAT(awaitPage(), HasSubstr("Chưa có lần nạp nào"));
}

TEST_F(TopUp, TheStoreListsTheProductsAndHandsOneToTheHost)
{
    openFromHall();
    tapText(tr("title_inapp"));
    awaitWebReplies();
    await("the products", [this] { return showsText("Google Billing"); });
    tapText("20.000");
    // The host receives the product's id, not the price that was tapped.
    EXPECT_THAT(host->textsOf(PlatformRequest::StorePurchase), testing::ElementsAre("z708.gold.20k"));

    // Touching the tab that is shown asks for nothing, and makes no sound.
    const std::size_t asked = sandbox.webCalls("listproduct").size();
    const std::size_t sounds = Audio::getInstance()->playedEffects().size();
    tapText(tr("title_inapp"));
    awaitWebReplies();
    EXPECT_THAT(sandbox.webCalls("listproduct"), SizeIs(asked));
    EXPECT_THAT(Audio::getInstance()->playedEffects(), SizeIs(sounds));
}

TEST_F(TopUp, TheStoreRowStandsRightOfTheMiddleAndTheHistorysTitleLeftOfItsTab)
{
    openFromHall();
    tapText(tr("title_inapp"));
    awaitWebReplies();
    await("the products", [this] { return showsText("Google Billing"); });
    settle();
    const float middle = screen()->width() / 2;
    const auto packs = findAll<Sprite>([](Sprite& sprite) { return sprite.picture().name() == "chung/Goi1k.png"; });
    // Cells of 300 from 144.625, each card 272.25 wide at its cell's left and its contents 5 right of its middle.
    std::set<float> columns;
    // The set keeps one entry per column however many rows there are, and sorts them from left to
    // right for the comparison below.
    for (const Sprite* pack : packs) {
        columns.insert(pack->worldBounds().center().x);
        EXPECT_FLOAT_EQ(pack->worldBounds().size.width, 240 * 0.75F);
    }
    // The first column is 144.625 + 136.125 + 5 = 285.75, which is 282.25 left of a middle at 568.
    // The others follow 300 apart, so the second stands 17.75 right of the middle.
    EXPECT_THAT(columns, testing::ElementsAre(middle - 282.25F, middle + 17.75F, middle + 317.75F));
    for (const Label* line : findAll<Label>([](Label& label) { return label.text() == "Google Billing"; }))
        EXPECT_EQ(line->style().size, 28);

    const auto* tabs = find<TabStrip>();
    // The card's title is centred on its tab, the history's stands 10 to the left. The tab's
    // rectangle is in the strip's own coordinates, so its centre is turned into world ones before
    // the two are compared.
    for (const auto& [number, title, offset] : {std::tuple(NapGold::kCard, "title_thecao", 0.0F),
                                                std::tuple(NapGold::kHistory, "title_lichsu_giaodich", -10.0F)})
        EXPECT_FLOAT_EQ(findText(tr(title))->worldBounds().center().x,
                        tabs->toWorld(tabs->tabRect(number).center()).x + offset)
            << title;
}

TEST_F(TopUp, OpensFromTheLobbyAndFromATable)
{
    enterLobby();
    tap("buyGold");
    awaitWebReplies();
    ASSERT_TRUE(openedDialog<NapGold>(DialogTag::TopUp));
    EXPECT_EQ(openedDialog(DialogTag::TopUp)->z(), 2050);
    tap("close");
    settle();
    EXPECT_FALSE(openedDialog(DialogTag::TopUp));

    join({.bots = 0});
    chooseInMenu("key_title_sub_menu_purchase");
    auto* dialog = screen()->child<NapGold>(DialogTag::TopUp);
    ASSERT_TRUE(dialog);
    const sandbox::PhoneCard& card = cardOf("Vinaphone", 10'000);
    tap("provider101");
    typeCard(card.serial, card.code);
    // The table may have sent this message before, so only the one more that follows the top-up
    // counts.
    const std::size_t asked = sent("088").size();
    tap("topUp");
    awaitWebReplies();
    settle();
    EXPECT_THAT(sent("088"), SizeIs(asked + 1)) << "the table asks the game server for the new gold";
    EXPECT_EQ(goldOnServer(), kGold + card.value);
}

TEST_F(TopUp, TheConfigurationSwitchesTabsOff)
{
    signIn();
    // This is the configuration the dialog reads, changed between signing in and opening. As the
    // hall is already shown, openFromHall does not sign in again.
    ConfigGameModel& config = *ConfigManager::getInstance()->getConfigGameModel();
    config.setVersion(1); // no phone cards, rate or history
    openFromHall();
    // With the card tab switched off, the dialog opens on the store instead.
    EXPECT_EQ(NapGold::_indexTab1, NapGold::kStore);
    EXPECT_THAT(sandbox.webCalls("listproduct"), SizeIs(1)) << "the store asks for its products at once";
    EXPECT_FALSE(showsText(tr("title_thecao")));
    tap("close");
    settle();

    config.setVerDisableIAP(3); // nor the store
    openFromHall();
    // Version 1 still holds, so cards and store are now both off and the dialog lands on the rate
    // page.
    EXPECT_EQ(NapGold::_indexTab1, NapGold::kRate);
    EXPECT_THAT(sandbox.webCalls("listproduct"), SizeIs(2)) << "the store asks on its way to the rate page";
    EXPECT_THAT(awaitPage(), HasSubstr("100.000 G"));
    EXPECT_FALSE(showsText(tr("title_inapp")));
}

TEST_F(TopUp, TheSmsSyntaxesAndTheOneTimeCodesWaitForTheirWidgets)
{
    NapGold& dialog = *openFromHall();
    ListSyntax syntaxes;
    syntaxes.parse(R"({"status":1,"data":[{"dauso":"8785","syntaxMB":"NAP {uid}","syntaxVT":"ZV {uid}"},
                                          {"dauso":"8685","syntaxVN":"VN","syntaxVT":""}]})");
    dialog.onWebserviceSuccess(std::string(Api::kSmsSyntax), &syntaxes);
    // The tab is set by hand because no touch in this test leads to the SMS page; from here on the
    // dialog's methods are called directly.
    NapGold::_indexTab1 = NapGold::kSms;

    const std::string own = std::to_string(sandbox.account(kPlayer).id);
    // Button 99 selects index 3, whose syntax is the syntaxVT field. Touching row 0 then sends its
    // number 8785 and the text ZV {uid} with the player's own id filled in.
    dialog.btnCheckBoxClick(99);
    EXPECT_EQ(NapGold::_indexSMS, 3);
    host->results[PlatformResult::HasSim] = "true";
    dialog.smsCellTouched(0);
    EXPECT_THAT(host->textsOf(PlatformRequest::SendTopUpSms), testing::ElementsAre("8785,ZV " + own));
    // Without a SIM the touch ends in a notice and nothing more is handed to the host, so the
    // count stays at the one message sent above.
    host->results[PlatformResult::HasSim] = "false";
    dialog.btnCheckBoxClick(98);
    dialog.smsCellTouched(0);
    settle();
    ASSERT_TRUE(showsText(tr("none_sim")));
    EXPECT_THAT(host->textsOf(PlatformRequest::SendTopUpSms), SizeIs(1));
    pressBack();
    settle();

    PriceOtpInfo prices;
    prices.parse(R"({"status":1,"data":[{"Fee":10000,"Gold":9000},{"Fee":20000,"Gold":19000}]})");
    auto* menu = dialog.addChild(dialog.makeRateMenu({300, 50}, prices.listData), {.z = 10});
    menu->setPosition({400, 300});
    // Empty until a rate is chosen, even with the menu in place. After that it is the fee, 20000,
    // and not the 19000 gold that goes with it.
    EXPECT_EQ(dialog.otpAmount(), "");
    dialog.onSelectRateBet(20'000, 19'000);
    EXPECT_EQ(dialog.otpAmount(), "20000");

    // Paying without a code stops at a notice. Asking for a code needs only the amount, which goes
    // out as the price.
    dialog.onbtnNapGold();
    settle();
    ASSERT_TRUE(showsText(tr("otp_empty")));
    pressBack();
    settle();
    dialog.onbtnOTP();
    awaitWebReplies();
    ASSERT_THAT(sandbox.webCalls("RequestSmsOtp"), SizeIs(1));
    EXPECT_EQ(sandbox.webCalls("RequestSmsOtp")[0]["price"], "20000");
}

class Feedback : public Journey {};

TEST_F(Feedback, IsSentFromTheSignInScreenAsTyped)
{
    openSignIn();
    tap("help");
    settle();
    tapText(tr("title_feedback"));
    settle();
    ASSERT_TRUE(find<FeedbackDialog>());
    screenshot("wallet/feedback");

    // The title is empty as well, but the short content is what gets reported first.
    fillIn("content", "ngắn");
    pressKey(EditKey::Enter);
    EXPECT_TRUE(showsText(tr("inputLess10")));
    pressBack();

    // Forty letters without a space force a break in the shown text, while the & and the accents
    // test how the text travels.
    const std::string content = std::string(40, 'x') + " & trò chơi rất hay";
    fillIn("content", content);
    pressKey(EditKey::Enter);
    EXPECT_TRUE(showsText(tr("not_input_title"))) << "the return sends once there is a title";
    pressBack();
    EXPECT_THAT(find<FeedbackDialog>()->shownContent(), HasSubstr("\n")) << "a long word is broken for display";
    EXPECT_EQ(find<Label>("shownContent")->style().color, (Color{153, 153, 153})) << "what was typed stays grey";
    settle();
    screenshot("wallet/feedback-typed");

    fillIn("title", "Góp ý & khen");
    tapText(tr("feedback_send"));
    awaitWebReplies();
    const auto calls = sandbox.webCalls("feedbackad");
    ASSERT_THAT(calls, SizeIs(1));
    // The line breaks put in for display are not sent: the decoded field equals the typed text
    // exactly.
    EXPECT_EQ(calls[0].decoded("content"), content);
    EXPECT_EQ(calls[0].decoded("title"), "Góp ý & khen");
    EXPECT_TRUE(showsText(tr("notice_feedback_success")));
    EXPECT_FALSE(find<FeedbackDialog>());
}

TEST_F(Feedback, TheFrontDoorRecedesBehindItInEitherShape)
{
    for (const Size shape : {kWide, kSquarish}) {
        // The size is set before the sign-in screen opens, so that the screen is laid out for that
        // shape.
        setWindowSize(shape);
        openSignIn();
        // The sign-in buttons reach out beside the dialog; they must read as the screen behind, not as cut buttons.
        const Rect button = find("ownAccount")->worldBounds();
        // A point 12 inside the button's right edge and half way up, where the dialog will leave
        // the button in sight.
        const Vec2 beside(button.right() - 12, button.center().y);
        // Adds up red, green and blue of one pixel. The picture counts its rows from the top and
        // the screen from the bottom, hence the height minus y.
        const auto brightness = [this, beside] {
            const Color pixel =
                screenshot().at(static_cast<int>(beside.x), static_cast<int>(screenSize().height - beside.y));
            return pixel.r + pixel.g + pixel.b;
        };
        advance(2); // the buttons come in
        const int before = brightness();
        tap("help");
        settle();
        tapText(tr("title_feedback"));
        settle();
        // Were the panel over this point, the pixel would belong to the dialog and say nothing
        // about the screen behind it.
        ASSERT_FALSE(find("Panel_Main")->worldBounds().contains(beside)) << shape.height;
        EXPECT_LT(brightness(), before * 0.35) << shape.height;
        screenshot(fmt::format("wallet/feedback-{}", shape.height));
    }
}

TEST_F(Feedback, ARefusalKeepsTheDialogAndTheSendButtonTriesAgain)
{
    openSignIn();
    openDialog(dialogs::Feedback{});
    settle();
    fillIn("title", "Lỗi");
    // This reply arrives but says no, with a message of its own to show, while the 500 further
    // down is a call that failed. Both leave the dialog open with its texts.
    sandbox.disturbReply("feedbackad", {.body = R"({"status":0,"message":"Máy chủ bận."})"});
    fillIn("content", "Bàn chơi bị treo khi vào ván");
    pressKey(EditKey::Enter); // with a title, the content's return sends
    awaitWebReplies();
    EXPECT_THAT(sandbox.webCalls("feedbackad"), SizeIs(1));
    EXPECT_TRUE(showsText("Máy chủ bận."));
    EXPECT_TRUE(find<FeedbackDialog>());

    pressBack();
    settle();
    sandbox.disturbReply("feedbackad", {.httpStatus = 500});
    tapText(tr("feedback_send"));
    awaitWebReplies();
    EXPECT_FALSE(isLoading());
    tapText(tr("feedback_send"));
    awaitWebReplies();
    // One call was refused, one failed and one was accepted. Nothing was typed again in between,
    // so the last still carries the first content.
    EXPECT_THAT(sandbox.webCalls("feedbackad"), SizeIs(3));
    EXPECT_EQ(sandbox.webCalls("feedbackad").back().decoded("content"), "Bàn chơi bị treo khi vào ván");
    EXPECT_FALSE(find<FeedbackDialog>());
}

TEST_F(Feedback, TheOlderFormClosesAndSendsNothing)
{
    openSignIn();
    // Put straight on the screen, not opened through the help menu as the newer dialog is.
    screen()->add<GopYDialog>({.z = ZOrder::Dialog}, DialogTag::Feedback);
    settle();
    screenshot("wallet/gopy");
    fillIn("title", "Tiêu đề");
    const std::size_t sounds = Audio::getInstance()->playedEffects().size();
    tapText(tr("feedback_send"));
    awaitWebReplies();
    EXPECT_THAT(sandbox.webCalls("feedbackad"), SizeIs(0));
    EXPECT_THAT(Audio::getInstance()->playedEffects(), SizeIs(sounds + 2)) << "a click at the press and the release";
    tap("buttonClose");
    settle();
    EXPECT_FALSE(find<GopYDialog>());
}

using TopUpLook = InBothShapes<TopUp>;
INSTANTIATE_IN_BOTH_SHAPES(TopUpLook);

TEST_P(TopUpLook, TheFeedbackAndEveryPageOfTheTopUp)
{
    openSignIn();
    openDialog(dialogs::Feedback{});
    look("wallet/feedback");
    // Closing the dialog leaves the sign-in screen, from which signIn goes on to the hall.
    pressBack();
    signIn();
    tap("Panel_Purchase");
    awaitWebReplies();
    look("wallet/topup-card");
    // The top-up is made for its own picture and also gives the history page, looked at last, a
    // row to show.
    const sandbox::PhoneCard& card = cardOf("Mobifone", 100'000);
    typeCard(card.serial, card.code);
    tap("topUp");
    awaitWebReplies();
    look("wallet/topup-done");
    pressBack();
    settle();
    tapText(tr("title_tygia"));
    // The rate and history are web views and load by themselves, so they are waited for with
    // awaitPage, and the store by a text of its rows. A picture taken sooner could miss them.
    awaitPage();
    look("wallet/topup-rate");
    tapText(tr("title_inapp"));
    awaitWebReplies();
    await("the products", [this] { return showsText("Google Billing"); });
    look("wallet/topup-store");
    tapText(tr("title_lichsu_giaodich"));
    awaitPage();
    look("wallet/topup-history");
}

} // namespace
