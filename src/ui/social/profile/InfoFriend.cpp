/*
 * Builds and runs the card of another player. create makes the popup, fills it from the request
 * and shows it; the buttons then use the stored user id and nickname. A friend request always goes
 * to the web service and, when the card was opened through the game server, to that server too.
 * The web reply puts its message where the request button was.
 */
#include "ui/social/profile/InfoFriend.h"

#include "core/net/SystemMessageFactory.h"
#include "core/util/CoreUtils.h"
#include "ui/framework/dialogs/SendMessageDialog.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "webservice/ConfigManager.h"
#include "webservice/ConfigModels.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/ProfileModel.h"

namespace {

constexpr std::size_t kLongestWholeNickname = 10;
constexpr std::size_t kShortenedLetters = 9;
constexpr float kTextSize = 30;
constexpr Color kGoldColor{199, 169, 59};
constexpr int kTransfersOn = 2;

} // namespace

InfoFriend* InfoFriend::create(const dialogs::PlayerProfile& profile)
{
    // The order matters: setInfor and addButton write to labels and buttons that setUp creates, so
    // the popup must be built before they run.
    auto* popup = make<InfoFriend>(profile.tag);
    popup->setCheckSendServer(profile.viaGameServer ? 0 : 1);
    popup->setInfor(profile.name, profile.uid, profile.gold, profile.puid, profile.avatar, profile.viaGameServer);
    popup->addButton(profile.isFriend);
    popup->show();
    return popup;
}

void InfoFriend::setUp()
{
    Z708BaseDialog::setUp();
    addTouchEventListener();
    const Size design = Z708Application::designSize;
    // Three fifths of the design width and four fifths of the dialog's height: a design 1280 wide
    // gives a frame of 768 and, 100 less, an inner panel of 668.
    const Size frameSize(design.width / 3 * 1.8F, height() / 5 * 4);
    const NineSlice* background = addFrame(frameSize);
    const Rect panel = content()
                           .add<NineSlice>({.at = center()}, "spr_lobby_item_2.png",
                                           Size(frameSize.width - 100, frameSize.height - 100))
                           ->bounds();
    const Rect frameBox = background->bounds();

    // The avatar on the left, and three lines beside it: nickname, account code, gold.
    auto* avatarFrame = content().add<Sprite>(
        {.at = {panel.left() + 7, panel.center().y + 30}, .anchor = anchors::kBottomLeft, .scale = 1.4F, .z = 5},
        "ava_invite.png");
    const Rect avatarBox = avatarFrame->bounds();
    avatar_ = content().add<Z708BaseAvatar>({.at = avatarBox.center(), .scale = 1.4F, .z = 6});
    // The empty seat's square only places the avatar; a gold ring frames it.
    avatarFrame->setVisible(false);
    auto* ring = content().add<Sprite>({.at = avatarBox.center(), .z = 7}, "ava_border.png");
    // The ring ends up 5% wider than the avatar's square: a ring picture 100 wide round a square
    // of 150 is scaled by 1.575.
    ring->setScale(avatarBox.size.width / ring->width() * 1.05F);

    // Each bar is a third of the avatar's height. Bars lie behind the lowest and the highest line,
    // and the middle one stays bare. With an avatar 150 high, the lines are centred 25, 75 and 125
    // above goldBarY_.
    const Size barSize(panel.size.width - 100, avatarBox.size.height / 3);
    goldBarY_ = panel.center().y + 30;
    content().add<NineSlice>({.at = {panel.left() + 100, goldBarY_}, .anchor = anchors::kBottomLeft},
                             "spr_lobby_top_botpanel.png", barSize);
    content().add<NineSlice>(
        {.at = {panel.left() + 100, goldBarY_ + 2 * barSize.height}, .anchor = anchors::kBottomLeft},
        "spr_lobby_top_botpanel.png", barSize);
    const float captionX = avatarBox.right() + 15;
    // The value starts 5 after its caption, whose width depends on the translation, and may reach
    // to 10 before the panel's right edge.
    const auto addLine = [&](const std::string& caption, float middle, Color valueColor, const char* valueFont) {
        auto* captionLabel = content().add<Label>({.at = {captionX, middle}, .anchor = anchors::kLeft}, caption,
                                                  kRegularFont, kTextSize);
        auto* value =
            content().add<Label>({.at = {captionX + captionLabel->width() + 5, middle}, .anchor = anchors::kLeft}, "",
                                 valueFont, kTextSize, valueColor);
        value->setMaxWidth(panel.right() - value->x() - 10);
        return std::pair(captionLabel, value);
    };
    nicknameValue_ = addLine(tr("nickname"), goldBarY_ + 2.5F * barSize.height, colors::kWhite, kBoldFont).second;
    codeValue_ = addLine(tr("codeaccount"), goldBarY_ + 1.5F * barSize.height, colors::kWhite, kBoldFont).second;
    std::tie(goldCaption_, goldValue_) = addLine(tr("gold"), goldBarY_ + barSize.height / 2, kGoldColor, kBoldFont);

    addCloseButtonOn(*background, [this] { hide(); });

    // The actions below: message and friend request side by side, the gold transfer under them.
    sendMessage_ = ::addButton(content(), {.anchor = anchors::kBottomLeft, .name = "sendMessage"},
                               "friendlist/btn_sendmess.png", [this] { sendMessage(); });
    // Anchored at the bottom left, the two buttons stand 10 to either side of the frame's middle,
    // and their upper edge follows from the message button's height.
    sendMessage_->setPosition({frameBox.left() + frameSize.width / 2 - sendMessage_->width() - 10,
                               panel.center().y - sendMessage_->height()});
    addFriend_ = ::addButton(content(), {.anchor = anchors::kBottomLeft, .name = "addFriend"},
                             "friendlist/btn_addfriend.png", [this] { addFriend(); });
    addFriend_->setPosition({frameBox.left() + frameSize.width / 2 + 10, sendMessage_->y()});
    transferGold_ = ::addButton(content(), {.anchor = anchors::kBottomLeft, .name = "transferGold"},
                                "friendlist/transgold.png", [this] { transferGold(); });
    // Centred under the message button, halfway between it and the panel's bottom. With the bottom
    // at 100, the message button at 200 and a height of 60, y is 100 + 50 - 30 = 120. It is kept
    // so that addButton can put the button back.
    transferHome_ = {sendMessage_->x() + (sendMessage_->width() - transferGold_->width()) / 2,
                     panel.bottom() + (sendMessage_->y() - panel.bottom()) / 2 - transferGold_->height() / 2};
    transferGold_->setPosition(transferHome_);
    transferGold_->setVisible(offersTransfers());

    // Centred at the height of the friend request button, in the right half of the panel, because
    // the reply's message appears as that button is hidden.
    info_ = content().add<Label>(
        {.at = {panel.left() + panel.size.width * 3 / 4, addFriend_->y() + addFriend_->height() / 2}}, "", kBoldFont,
        25);
    info_->setMaxWidth(panel.size.width / 2 - 20);
    info_->setAlignment(Align::Center);
}

// Without a configuration no transfers are offered.
bool InfoFriend::offersTransfers()
{
    const ConfigGameModel* config = ConfigManager::getInstance()->getConfigGameModel();
    return config && config->getTatEvent() >= kTransfersOn;
}

// "Christopher" has 11 bytes and becomes "Christoph...".
std::string InfoFriend::shownNickname(const std::string& nickname)
{
    if (nickname.size() <= kLongestWholeNickname)
        return nickname;
    return text::firstLetters(nickname, kShortenedLetters) + "...";
}

// "1234567" becomes "1.234.567", while "1,234" is returned untouched and not read as a number.
std::string InfoFriend::shownGold(const std::string& gold)
{
    if (gold.find_first_of(",.") != std::string::npos)
        return gold;
    return text::groupDigits(CoreUtils::stringToInt64(gold), '.');
}

void InfoFriend::setInfor(const std::string& nickname, const std::string& userId, const std::string& gold,
                          const std::string& accountCode, const std::string& avatarUrl, bool /*flag*/)
{
    // The full nickname is kept apart from the shortened one on the label, since the gold transfer
    // is addressed with it.
    userId_ = userId;
    nickname_ = nickname;
    nicknameValue_->setText(shownNickname(nickname));
    goldValue_->setText(shownGold(gold));
    codeValue_->setText(accountCode);
    // Without an address the avatar stays as setUp made it.
    if (!avatarUrl.empty())
        avatar_->load(avatarUrl, CoreUtils::stringToInt64(userId));
}

void InfoFriend::addButton(bool alreadyFriend)
{
    addFriend_->setVisible(!alreadyFriend);
    // Only the place changes here; whether the transfer button is seen is still up to
    // offersTransfers.
    transferGold_->setPosition(alreadyFriend ? addFriend_->position() : transferHome_);
}

void InfoFriend::setTextLabel(const std::string& text)
{
    info_->setText(text);
}

void InfoFriend::setVisibleTransferGold(bool visible)
{
    // A caller can hide the button, but cannot show it while the configuration has transfers off.
    transferGold_->setVisible(visible && offersTransfers());
}

void InfoFriend::hide()
{
    // Replies are cut off before the card leaves, so none reaches it on its way out.
    stopListening();
    removeFromParent();
}

void InfoFriend::sendMessage()
{
    const ProfileModel* profile = ProfileManager::getInstance()->getProfile();
    // Added to the scene and not to this card, so the message dialog does not go when the card is
    // hidden.
    auto* dialog = stage().scene()->add<SendMessageDialog>({.z = ZOrder::Dialog, .tag = DialogTag::SendMessage},
                                                           DialogTag::SendMessage);
    dialog->setdata(profile ? profile->getNick() : "", userId_);
}

void InfoFriend::transferGold()
{
    openDialog(dialogs::GoldTransfer{
        .type = dialogs::GoldTransfer::kToPlayer, .nickName = nickname_, .tag = DialogTag::TransferTo});
}

void InfoFriend::addFriend()
{
    app().showLoading();
    WebServiceManager::getInstance()->sendAddFriend(userId_);
    // The game server is told as well only when the check is 0, which create sets for a card
    // opened through it.
    if (checkSendServer_ == 0)
        sendToServer(SystemMessageFactory::getMessageRequestMakeFriend(CoreUtils::StringToInt(userId_)));
}

void InfoFriend::onWebserviceSuccess(const std::string& tag, WebReply* reply)
{
    // Other replies are passed over before the loading sign is touched, so it stays for whoever is
    // still waiting.
    if (!Api::kAddFriend.match(tag, reply))
        return;
    app().hideLoading();
    // The token is being renewed and the request sent again: its answer is the one to tell.
    if (reply->getStatus() == WebStatus::kTokenExpired)
        return;
    setTextLabel(reply->getMess());
    // Hidden after any answer that gets this far, so the message has the place to itself.
    addFriend_->setVisible(false);
}
