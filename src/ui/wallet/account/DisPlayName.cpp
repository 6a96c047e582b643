#include "ui/wallet/account/DisPlayName.h"

#include "core/platform/PlatformHelper.h"
#include "engine/services/KeyValueStore.h"
#include "ui/wallet/account/AccountForms.h"
#include "webservice/ConfigManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/ProfileModel.h"

namespace {

constexpr float kMargin = 15;
constexpr Size kFrame{620, 90};
constexpr float kFieldFont = 30;
constexpr float kHintFont = 22;
constexpr float kHintBelow = 60;
constexpr Color kHintColour{255, 216, 102};
constexpr int kLongestText = 20;

} // namespace

DisPlayName* DisPlayName::create(int tag, std::string provider)
{
    return make<DisPlayName>(tag, std::move(provider));
}

DisPlayName::DisPlayName(int tag, std::string provider)
    : FullScreenDialog(tag, {.title = tr("title_display_name")}), provider_(std::move(provider))
{}

void DisPlayName::setUp()
{
    FullScreenDialog::setUp();
    const NineSlice* panel = &frame().panel();

    const float panelHeight = panel->height();
    const Vec2 phoneCentre(width() / 2, kMargin + panelHeight / 2 + 15);
    phone_ = addField(phoneCentre, "phone", kPhoneTag, phoneHint_);
    phone_->setAccepts(EditBox::Accepts::PhoneNumber);
    auto* phoneNote = content().add<Label>({.at = phoneCentre - Vec2(0, 120)}, tr("title_phone"), kRegularFont, 32);
    phoneNote->setMaxWidth(panel->width() - 40);
    phoneNote->setAlignment(Align::Center);

    const Vec2 nicknameCentre = phoneCentre + Vec2(0, kFrame.height * 1.5F);
    nickname_ = addField(nicknameCentre, "title_dattennick", kNicknameTag, nicknameHint_);
    content().add<Label>({.at = nicknameCentre + Vec2(0, 88)}, text::fill(tr("title_nickname"), provider_),
                         kRegularFont, 32);

    auto* doneButton =
        addButton(*this, {.at = {width() / 2, 0}, .name = "done"}, "btn_hoantat.png", [this] { done(); });
    doneButton->setPosition({width() / 2, kMargin + doneButton->height() / 2 + 15});
}

EditBox* DisPlayName::addField(Vec2 centre, const char* placeholder, int tag, Label*& hint)
{
    content().add<NineSlice>({.at = centre}, "createroom/gamble_box.png", kFrame);
    auto* box = content().add<EditBox>({.at = centre, .z = 2, .tag = tag, .name = placeholder},
                                       Size(kFrame.width - 75, kFrame.height * 0.8F));
    box->setTextStyle({kRegularFont, kFieldFont});
    box->setPlaceholder(tr(placeholder));
    box->setMaxLength(kLongestText);
    box->onReturn([this] { checkForm(); });
    hint = content().add<Label>({.at = centre - Vec2(0, kHintBelow)}, "", kRegularFont, kHintFont, kHintColour);
    return box;
}

bool DisPlayName::checkPhone()
{
    const auto message = accountforms::checkPhone(phone_->text());
    if (message)
        phoneHint_->setText(tr(*message));
    return !message;
}

bool DisPlayName::checkNickname()
{
    const auto message = accountforms::checkNickname(nickname_->text());
    if (message)
        nicknameHint_->setText(tr(*message));
    return !message;
}

void DisPlayName::checkForm()
{
    if (checkPhone())
        phoneHint_->setText("");
    if (checkNickname())
        nicknameHint_->setText("");
}

void DisPlayName::done()
{
    const bool phoneAccepted = checkPhone();
    if (!checkNickname())
        return;
    nicknameHint_->setText("");
    if (!phoneAccepted)
        return;

    app().showLoading();
    const auto& social = PlatformHelper::getInstance()->socialAccount;
    // Remembered before the server has answered, under the nickname: the next start signs in through the network
    // again, and the server knows the account by then.
    ConfigManager::getInstance()->saveAutoLogin(nickname_->text(), social.token, 1, provider_);
    WebServiceManager::getInstance()->checkNick(nickname_->text(), social.email, social.token, phone_->text(),
                                                provider_, "1", "");
}

void DisPlayName::onBtnCloseClicked()
{
    playClick();
    hide();
}

void DisPlayName::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    app().hideLoading();
    const auto* profile = Api::kCheckNick.match(api, reply);
    if (!profile)
        return;
    // Even a renewal of the token is shown: this call needs no signed-in player to renew one for.
    if (!profile->succeeded())
        return app().showDialogNotify(profile->getMess());
    if (const std::string picture = engine::KeyValueStore::getInstance()->getString("paramfb"); !picture.empty())
        WebServiceManager::getInstance()->upAvatar(picture);
    ConfigManager::getInstance()->setAutoLogin(true);
    app().goToScene(SceneId::Hall);
}
