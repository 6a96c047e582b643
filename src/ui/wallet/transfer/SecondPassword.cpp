/*
 * Takes the second-level password and sends one guarded request with it. A screen calls
 * `checkWallet`, keeps what the player confirmed, and on the reply calls `openPasswordDialog`,
 * which picks the dialog for an existing or a new password and hands it the request. The finish
 * button runs `readSecrets`, and only if that gives a result does `send` pick the web call by the
 * request's mode. The dialog stays open after a refusal, so the player can try again.
 */
#include "ui/wallet/transfer/SecondPassword.h"

#include "webservice/WebServiceManager.h"
#include "webservice/models/PaymentModels.h"

namespace {

constexpr Size kBoxFrame{560, 80};
constexpr Size kBox{485, 64};
constexpr int kLongestTyped = 20;
constexpr float kFinishBelowBox = 140;

// The replies that may close the dialog or count as a refusal; others are passed over. The list
// must match the calls in `send`: a new mode whose reply is not named here would leave the dialog
// open after a success.
bool isGuarded(std::string_view api)
{
    return api == Api::kGuildTransfer || api == Api::kExchangeGold || api == Api::kExchangeCard;
}

} // namespace

// `addBoxes` is pure virtual in this class, so it is called from here and not from the
// constructor, where the derived version could not run yet.
void SecondPasswordDialog::setUp()
{
    FullScreenDialog::setUp();
    const Vec2 lowest = addBoxes(frame().panel().size());
    addButton(content(), {.at = {center().x, lowest.y - kFinishBelowBox}, .name = "finish"}, "btn_hoantat.png",
              [this] { touchBtnCompeleted(); });
}

// The frame is larger than the box inside it, by 37.5 at each side and 8 above and below, which
// keeps the text off the frame's rim.
EditBox* SecondPasswordDialog::addPasswordBox(Vec2 centre, const char* placeholderKey, const std::string& name, int z)
{
    content().add<NineSlice>({.at = centre, .z = z}, "createroom/gamble_box.png", kBoxFrame);
    auto* box = content().add<EditBox>({.at = centre, .z = z, .name = name}, kBox);
    box->setPassword(true);
    box->setMaxLength(kLongestTyped);
    box->setPlaceholder(tr(placeholderKey));
    box->setTextStyle({kRegularFont, 25});
    box->setPlaceholderStyle({kRegularFont, 25, Color{255, 246, 224, 140}});
    return box;
}

void SecondPasswordDialog::setdata(std::string first, std::string second, std::string mode, std::string stars,
                                   std::string cardId)
{
    // Filled by position, so the order must be that of the fields of `GuardedRequest`. They are
    // all strings, and two that changed places would still compile.
    request_ = {std::move(first), std::move(second), std::move(mode), std::move(stars), std::move(cardId)};
}

// Without secrets nothing is sent and the dialog stays; `readSecrets` has already told the player
// why.
void SecondPasswordDialog::touchBtnCompeleted()
{
    if (const std::optional<Secrets> secrets = readSecrets()) {
        app().showLoading("");
        send(*secrets);
    }
}

void SecondPasswordDialog::send(const Secrets& secrets) const
{
    WebServiceManager& web = *WebServiceManager::getInstance();
    // Bound in the order of the fields of `Secrets`. `EnterPass` fills only the first and
    // `CreatePass` only the other two; the empty ones are sent along as they are.
    const auto& [existing, fresh, repeated] = secrets;
    if (request_.mode == GuardedRequest::kGuildGold)
        web.TransferAssociation(request_.first, request_.second, "", existing, fresh, repeated);
    else if (request_.mode == GuardedRequest::kStarsForGold)
        web.exchangeGoldChangeStars(request_.stars, existing, fresh, repeated);
    else if (request_.mode == GuardedRequest::kStarsForCard)
        web.exchangeCardChangeStars(request_.cardId, existing, fresh, repeated);
    // Any other mode has no request; the loading overlay gives up by itself.
}

void SecondPasswordDialog::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    app().hideLoading();
    // The null test must stand first, since the last test reads the reply. An expired session
    // neither closes the dialog nor counts as a refusal.
    if (!reply || !isGuarded(api) || reply->getStatus() == WebStatus::kTokenExpired)
        return;
    if (reply->succeeded())
        removeFromParent();
    else
        onRefused(*reply);
}

// Gives back the confirmation's centre, the lower of the two, because the finish button is placed
// below it. The password box stands 140 higher.
Vec2 CreatePass::addBoxes(Size panel)
{
    const Vec2 lower(center().x, panel.height / 2);
    confirmation_ = addPasswordBox(lower, "edit_pass2", "confirmation");
    confirmation_->setTag(222);
    password_ = addPasswordBox(lower + Vec2(0, 140), "edit_pass", "password", 2);
    password_->setTag(333);
    return lower;
}

// The first rule that fails gives the only notice, so the order runs from the first box to the
// second. "abc" is refused for its length before the confirmation is looked at. Lengths from 6 to
// 50 pass, counted in bytes and not in letters.
std::optional<SecondPasswordDialog::Secrets> CreatePass::readSecrets()
{
    const std::string password = password_->text(), confirmation = confirmation_->text();
    const char* refusal = nullptr;
    if (password.empty())
        refusal = "mess_not_input_pass";
    else if (password.size() < kShortest || password.size() > kLongest)
        refusal = "pass_input";
    else if (confirmation.empty())
        refusal = "mess_not_input_pass2";
    else if (password != confirmation)
        refusal = "mess_not_match_pass";
    if (refusal) {
        showNotice(tr(refusal));
        return std::nullopt;
    }
    return Secrets{.fresh = password, .repeated = confirmation};
}

void CreatePass::onRefused(const WebReply& reply)
{
    showNotice(reply.getMess());
}

Vec2 EnterPass::addBoxes(Size /*panel*/)
{
    password_ = addPasswordBox(center(), "edit_enter_pass", "password");
    return center();
}

std::optional<SecondPasswordDialog::Secrets> EnterPass::readSecrets()
{
    if (password_->text().empty()) {
        showNotice(tr("mess_not_input_pass"));
        return std::nullopt;
    }
    return Secrets{.existing = password_->text()};
}

void checkWallet()
{
    app().showLoading("");
    WebServiceManager::getInstance()->CheckWalletInfo();
}

// The request is handed over before the dialog joins the scene, so the finish button cannot be
// pressed on an empty one.
SecondPasswordDialog* openPasswordDialog(const CheckWallet& wallet, const GuardedRequest& request)
{
    SecondPasswordDialog* dialog = nullptr;
    if (wallet.getisCreate())
        dialog = make<EnterPass>();
    else
        dialog = make<CreatePass>();
    dialog->setdata(request.first, request.second, request.mode, request.stars, request.cardId);
    return stage().scene()->addChild(dialog, {.z = ZOrder::Dialog, .tag = dialog->tag()});
}
