/*
 * Lets the player send gold to another by nickname, from their own gold or, for a guild's owner,
 * from the guild's. `setUp` builds the boxes and figures; `setType` must follow it, as the
 * drop-down is placed by the current-gold bar, and `setNickName` comes after that because it reads
 * the type. Typing runs `takeAmount`, which holds the amount to `maximum_` and shows what would
 * remain. After the confirmation, own gold is sent at once, while guild gold goes through the
 * wallet check and the password dialog. The replies renew the maximum and the figures.
 */
#include "ui/wallet/transfer/TransGoldScence.h"

#include "core/util/CoreUtils.h"
#include "ui/framework/Money.h"
#include "ui/wallet/transfer/SecondPassword.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/GuildGoldModels.h"
#include "webservice/models/PaymentModels.h"
#include "webservice/models/ProfileModel.h"

namespace {

constexpr Size kFieldFrame{295, 80};
constexpr Size kBar{600, 80};
constexpr Color kFigure{219, 199, 24};
constexpr Color kTypedAmount{0, 255, 0};
constexpr float kRegroupDelay = 0.1F;
constexpr int kLongestNick = 20;

// Null when there is no profile, so callers test it before they read from it.
ProfileModel* profile()
{
    return ProfileManager::getInstance()->getProfile();
}

} // namespace

void TransGoldScence::setUp()
{
    FullScreenDialog::setUp();
    // Until the server names a maximum, the whole of the player's gold is the limit. Without a
    // profile all three are 0.
    currentGold_ = remainingGold_ = maximum_ = profile() ? readGold(profile()->getCoin()) : 0;
    const Size panel = frame().panel().size();
    // Goes before `addFigures`, which places its bars by the receiver's frame and the top of its
    // caption.
    addBoxes(panel);
    addFigures();
}

void TransGoldScence::addBoxes(Size panel)
{
    Node& area = content();
    // The two frames stand about the middle with a gap of 10: at a width of 1280 the receiver's
    // runs from 345 to 640, and the amount's from 650 to 945.
    const Vec2 receiverAt(width() / 2 - kFieldFrame.width, panel.height / 2 - 45);
    receiverFrame_ = area.add<NineSlice>({.at = receiverAt, .anchor = anchors::kBottomLeft},
                                         "createroom/gamble_box.png", kFieldFrame)
                         ->bounds();
    receiverBox_ = area.add<EditBox>({.at = {receiverFrame_.left() + 20, receiverFrame_.center().y},
                                      .anchor = anchors::kLeft,
                                      .tag = 1,
                                      .name = "receiver"},
                                     Size(220, 72));
    receiverBox_->setPlaceholder(tr("text_tangcho"));
    receiverBox_->setTextStyle({kRegularFont, 30});
    receiverBox_->setPlaceholderStyle({kRegularFont, 30, Color{255, 246, 224, 140}});
    receiverBox_->setMaxLength(kLongestNick);
    receiverBox_->setAlignment(Align::Left);
    // The end of an edit asks for the maximum. That of own gold is asked for by nickname, so an
    // empty box asks nothing; the guild's does not depend on the receiver.
    receiverBox_->onReturn([this] {
        const std::string nick = receiverBox_->text();
        if (!isGuildGold() && nick.empty())
            return;
        // An edit that a click elsewhere ended lets that click through: the overlay would take it.
        if (receiverBox_->endingKey() == EditKey::Enter)
            app().showLoading("");
        if (isGuildGold())
            WebServiceManager::getInstance()->GetMaxTransferGoldAssociation();
        else
            WebServiceManager::getInstance()->getMaxGold(nick);
    });
    receiverCaptionTop_ =
        area.add<Label>({.at = {receiverFrame_.left(), receiverFrame_.bottom() + 90}, .anchor = anchors::kBottomLeft},
                        tr("title_donate"), kBoldFont, 28)
            ->bounds()
            .top();

    const Rect amountFrame = area.add<NineSlice>({.at = {receiverFrame_.left() + 305, receiverFrame_.bottom()},
                                                  .anchor = anchors::kBottomLeft},
                                                 "createroom/gamble_box.png", kFieldFrame)
                                 ->bounds();
    area.add<Label>({.at = {amountFrame.left() + 285, amountFrame.center().y}, .anchor = anchors::kRight},
                    tr("unitgold"), kBoldFont, 30);
    // A third of the frame is left free at the right for the unit's label, and 10 more as a gap:
    // 295 less 98.3 and 10 makes the box about 187 wide.
    amountBox_ = area.add<EditBox>(
        {.at = {amountFrame.left() + 20, amountFrame.center().y}, .anchor = anchors::kLeft, .tag = 2, .name = "amount"},
        Size(kFieldFrame.width - kFieldFrame.width / 3 - 10, 40));
    amountBox_->setAccepts(EditBox::Accepts::PhoneNumber);
    amountBox_->setTextStyle({kBoldFont, 30, kTypedAmount});
    amountBox_->setAlignment(Align::Left);
    amountBox_->onChange([this](const std::string&) { takeAmount(); });
    amountBox_->onReturn([this] { onAmountReturn(); });

    maximumLabel_ = area.add<Label>(
        {.at = {amountFrame.left(), amountFrame.bottom() + 90}, .anchor = anchors::kBottomLeft, .name = "maximum"},
        text::fill("(max:%s)", "0"), kRegularFont, 28);
    // Hidden until `showMaximum` has a figure from the server, so the "0" is not read as a limit.
    maximumLabel_->setVisible(false);
}

// Both bars are built by one lambda, which gives back the bar's bounds and the label of its
// figure. The caption ends at the bar's middle and the figure begins 10 after it. The lower bar's
// bottom is 95 under the boxes, which with its height of 80 leaves a gap of 15.
void TransGoldScence::addFigures()
{
    Node& area = content();
    const float left = receiverFrame_.left();
    const auto addBar = [&](float bottom, const char* captionKey, const std::string& name, const char* valueFont) {
        const Rect bar =
            area.add<NineSlice>({.at = {left, bottom}, .anchor = anchors::kBottomLeft}, "spr_lobby_item_2.png", kBar)
                ->bounds();
        const Label* caption =
            area.add<Label>({.at = bar.center(), .anchor = anchors::kRight}, tr(captionKey), kRegularFont, 30);
        auto* value = area.add<Label>(
            {.at = {caption->bounds().right() + 10, bar.center().y}, .anchor = anchors::kLeft, .name = name},
            formatGold(static_cast<double>(currentGold_)), valueFont, 30, kFigure);
        return std::pair{bar, value};
    };
    // Above the receiver's caption, and below the boxes.
    std::tie(currentBar_, currentValue_) = addBar(receiverCaptionTop_ + 10, "title_goldnow", "current", kBoldFont);
    // Only needed to place the button under it, so it is not kept, unlike the current-gold bar, by
    // which `addMethods` places the drop-down.
    Rect remainingBar;
    std::tie(remainingBar, remainingValue_) =
        addBar(receiverFrame_.bottom() - 95, "title_goldrest", "remaining", kRegularFont);

    auto* button = addButton(area, {.anchor = anchors::kTop, .name = "transfer"}, "btn_chuyengold.png",
                             [this] { touchBtnXacNhanEvent(); });
    button->setPosition({width() / 2, remainingBar.bottom() - 15});
}

void TransGoldScence::setType(int mode)
{
    type_ = mode;
    method_ = 2;
    addMethods();
}

// Lists the player's own gold first in player mode and the guild's first otherwise. The id of the
// chosen entry reaches `onSelectItem` as the new method.
void TransGoldScence::addMethods()
{
    std::vector<DropDown::Entry> entries{{ownMethod(), tr("movegoldme")}, {guildMethod(), tr("movegoldclan")}};
    if (type_ != kPlayerMode)
        std::ranges::reverse(entries);
    // Its top edge 15 over the current-gold bar's, over which it unfolds. Only a guild's owner may open it: the
    // holder disables what lies in it.
    auto* holder = content().add<Widget>(
        {.at = {currentBar_.left(), currentBar_.top() + 15}, .anchor = anchors::kBottomLeft, .z = 5}, kBar);
    methods_ = holder->add<DropDown>(
        {.anchor = anchors::kBottomLeft, .name = "method"},
        DropDown::Style{.size = kBar, .openHeight = 160, .growthRate = 2, .rowHeight = 60, .fontSize = 30}, entries);
    methods_->onChoose([this](const DropDown::Entry& entry) { onSelectItem(entry.id); });
    holder->setEnabled(profile() && profile()->getIsowner());
}

// In player mode an empty nickname leaves nobody to ask a maximum for, so no request is sent. The
// box is filled first because `askForMaximum` reads the nickname from it.
void TransGoldScence::setNickName(const std::string& nick)
{
    receiverBox_->setText(nick);
    if (type_ != kPlayerMode || !nick.empty())
        askForMaximum();
}

void TransGoldScence::askForMaximum()
{
    app().showLoading("");
    if (isGuildGold())
        WebServiceManager::getInstance()->GetMaxTransferGoldAssociation();
    else
        WebServiceManager::getInstance()->getMaxGold(receiverBox_->text());
}

void TransGoldScence::onSelectItem(int method)
{
    method_ = method;
    // A new source has its own figures: what was typed for the other is dropped.
    amountBox_->setText("");
    amount_.clear();
    // The guild's figures are known only to the server, so the old ones stay until its reply; own
    // gold is read from the profile at once.
    if (isGuildGold()) {
        app().showLoading("");
        WebServiceManager::getInstance()->GetMaxTransferGoldAssociation();
    } else {
        useOwnGold();
    }
}

// Goes back to the profile's gold as the limit and hides the label, whose text may still be the
// guild's maximum.
void TransGoldScence::useOwnGold()
{
    maximumLabel_->setVisible(false);
    currentGold_ = remainingGold_ = maximum_ = profile() ? readGold(profile()->getCoin()) : 0;
    showFigures();
}

// Runs at each change of the text and again when the edit ends. With 10000 now and a maximum of
// 8000, typing 9000 sets `amount_` to "8000", shows 2000 as the rest and returns true; typing 3000
// shows 7000 and returns false. The text in the box is left alone, so the player can go on typing.
bool TransGoldScence::takeAmount()
{
    const long long typed = readGold(amountBox_->text());
    const bool tooMuch = typed > maximum_;
    const long long taken = tooMuch ? maximum_ : typed;
    amount_ = std::to_string(taken);
    // A negative amount is refused at the button, and takes nothing from the gold shown.
    remainingGold_ = currentGold_ - std::max(taken, 0LL);
    remainingValue_->setText(formatGold(static_cast<double>(remainingGold_)));
    return tooMuch;
}

void TransGoldScence::onAmountReturn()
{
    if (takeAmount())
        showNotice(tr("gold_transfer_error"));
    // Writes back the amount that was taken, so a number over the maximum is replaced by the
    // maximum. `amount_` is read when the delay ends, not when it starts.
    after(kRegroupDelay, [this] { amountBox_->setText(formatGold(static_cast<double>(readGold(amount_)))); });
}

// Keeps the receiver's name in `receiver_`, so that the name in the question is the one
// `onDialogOK` sends own gold to. `amount_` is empty after a transfer or a change of source, which
// counts as no amount; a negative one is refused too, while 0 passes.
void TransGoldScence::touchBtnXacNhanEvent()
{
    receiver_ = receiverBox_->text();
    if (receiver_.empty()) {
        showNotice(tr("not_input_username"));
        return;
    }
    if (amount_.empty() || readGold(amount_) < 0) {
        showNotice(tr("not_input_gold"));
        return;
    }
    const std::string question =
        tr("you_want") + receiver_ + tr("with_gold") + formatGold(static_cast<double>(readGold(amount_)));
    app().showDialogNotify(question, true, this);
}

void TransGoldScence::onDialogCancel(int /*tag*/, int /*value*/, void* /*data*/)
{
    playClick();
    logs::debug("cancel");
}

// For guild gold nothing is transferred yet: the wallet's reply opens the password dialog, and
// that sends the request.
void TransGoldScence::onDialogOK(int /*tag*/, int /*value*/, void* /*data*/)
{
    playClick();
    app().showLoading("");
    if (isGuildGold())
        checkWallet();
    else
        WebServiceManager::getInstance()->transfergold(receiver_, amount_);
}

// Sets the limit that `takeAmount` works with, not only the text of the label.
void TransGoldScence::showMaximum(long long maximum)
{
    maximum_ = maximum;
    maximumLabel_->setText(text::fill("(max:%s)", formatGold(static_cast<double>(maximum_))));
    maximumLabel_->setVisible(true);
}

void TransGoldScence::showFigures()
{
    currentValue_->setText(formatGold(static_cast<double>(currentGold_)));
    remainingValue_->setText(formatGold(static_cast<double>(remainingGold_)));
}

// The stars and the card's id stay empty, as a guild transfer sends neither.
void TransGoldScence::startGuildTransfer(const CheckWallet& wallet)
{
    openPasswordDialog(wallet, {.first = receiverBox_->text(), .second = amount_, .mode = GuardedRequest::kGuildGold});
}

// The overlay goes down for each reply, even a null one, and a branch that sends another request
// raises it again. The branches exclude one another.
void TransGoldScence::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    app().hideLoading();
    if (!reply)
        return;
    WebServiceManager& web = *WebServiceManager::getInstance();
    if (auto* sent = Api::kTransferGold.match(api, reply)) {
        // Read before the reply is accepted, because a refusal can carry the current gold too, and
        // the profile is to have it before the function returns.
        const long long balance = CoreUtils::stringToInt64(sent->getCurrentGold());
        // A success is the balance, even when nothing is left; a refusal's figure counts only if it is one.
        if (profile() && (sent->succeeded() || balance >= 1))
            profile()->setCoin(sent->getCurrentGold());
        if (!acceptReply(*sent))
            return;
        showReplyMessage(*sent);
        // The amount is spent: emptying both the box and `amount_` makes a second press of the
        // button ask for a new one.
        amountBox_->setText("");
        amount_.clear();
        currentGold_ = remainingGold_ = balance;
        showFigures();
        app().showLoading("");
        // The maximum is asked for again because it was given for the balance before the transfer.
        // The profile is fetched as well, so that the rest of the account follows.
        web.getMaxGold(receiverBox_->text());
        if (profile())
            web.getUserInfo(std::to_string(profile()->getUID()));
    } else if (auto* max = Api::kMaxGold.match(api, reply)) {
        if (acceptReply(*max))
            showMaximum(CoreUtils::stringToInt64(max->getMaxGold()));
    } else if (auto* guild = Api::kGuildMaxTransfer.match(api, reply)) {
        if (!acceptReply(*guild))
            return;
        // One reply brings both the guild's limit and its gold, so the label and the two bars
        // change together.
        showMaximum(text::toInt64(guild->getAssMaxGold()));
        currentGold_ = remainingGold_ = text::toInt64(guild->getAssCoin());
        showFigures();
    } else if (auto* paid = Api::kGuildTransfer.match(api, reply)) {
        if (!acceptReply(*paid))
            return;
        showReplyMessage(*paid);
        app().showLoading("");
        // The guild's gold is not worked out from the amount sent; the new figures come with the
        // reply to this request.
        web.GetMaxTransferGoldAssociation();
    } else if (auto* wallet = Api::kCheckWallet.match(api, reply)) {
        if (wallet->succeeded())
            startGuildTransfer(*wallet);
    }
}
