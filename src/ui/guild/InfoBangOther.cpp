/*
 * Shows a guild's card in a dialog and lets a player who is in no guild ask to join. setUp builds
 * the dialog and asks for the guild's profile behind the loading overlay. The reply reaches
 * onWebserviceSuccess, which hands a fitting one to setDataGI to rebuild the rows and load the
 * picture. The join button and onDialogOK both go through askToJoin, and its reply returns to the
 * same handler. The join button is only ever hidden here, never shown again.
 */
#include "ui/guild/InfoBangOther.h"

#include "ui/framework/Money.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "webservice/ApiTags.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/GuildModels.h"
#include "webservice/models/ProfileModel.h"

namespace {

constexpr float kNearLabelX = 170;
constexpr float kFarLabelX = 100;
constexpr float kValueGap = 5;
/// Rows from this one on stand below the picture, and start further left.
constexpr int kFirstRowBelowPicture = 3;
constexpr Color kGolden{220, 220, 25};

const ProfileModel* profile()
{
    return ProfileManager::getInstance()->getProfile();
}

bool isInAGuild()
{
    // A profile that is not loaded counts as being in no guild, so the join button stays.
    return profile() && profile()->getAssID() > 0;
}

} // namespace

itemInfoGuild2::itemInfoGuild2()
{
    root_ = add<Layout>("nodeItemBangInfo2.csb");
}

void itemInfoGuild2::setSize(Size size)
{
    // Kept because setItem gives the root this size again before it writes the texts.
    size_ = size;
    Node::setSize(size);
    root_->setSize(size);
}

void itemInfoGuild2::setItem(const std::string& label, const std::string& value)
{
    root_->setSize(size_);
    auto* caption = root_->get<Label>("T");
    auto* text = root_->get<Label>("T2");
    caption->setText(label);
    text->setText(value);
    if (!fixedLayout_) {
        caption->setPosition({index_ < kFirstRowBelowPicture ? kNearLabelX : kFarLabelX, caption->position().y});
        // Needs the caption's text and position set first, as the value starts where the caption
        // ends. For row 0 with a caption 80 wide that is 170 + 80 + 5 = 255; for row 3 it would be
        // 185.
        text->setPosition({caption->position().x + caption->width() + kValueGap, text->position().y});
        caption->setTextColor(colors::kWhite);
        // Rows 4 and 5 are the points and the gold in the order of facts_ in setDataGI, so a
        // change of that order must be followed here.
        text->setTextColor(index_ == 4 || index_ == 5 ? kGolden : colors::kWhite);
    }
    root_->get("bg")->setVisible(index_ % 2 == 1);
}

void InfoBangOther::setUp()
{
    Z708BaseDialog::setUp();
    addTouchEventListener();
    root_ = content().add<Layout>("infoBangOther.csb");
    // The layout centres its panel on the screen.
    avatarHolder_ = root_->get("Node_Avatar");
    content_ = root_->get("content");
    addAvatar();
    onRelease(root_->get<Button>("buttonClose"), [this] { removeFromParent(); });
    joinButton_ = root_->get<Button>("buttonXinVao");
    onRelease(joinButton_, [this] { askToJoin(); });

    app().showLoading("");
    WebServiceManager::getInstance()->getInfoGuild(std::to_string(guildId_));
    // Hides the button at once from the profile already held; setDataGI repeats the check when the
    // reply is in.
    hideJoinWhenInAGuild();
}

void InfoBangOther::addAvatar()
{
    auto* avatar = avatarHolder_->add<Z708BaseAvatar>({.tag = kAvatarTag});
    avatar->setPosition(root_->get("Node_Avatar/ava_border_1")->position());
}

void InfoBangOther::hideJoinWhenInAGuild()
{
    if (isInAGuild())
        joinButton_->setVisible(false);
}

void InfoBangOther::askToJoin()
{
    app().showLoading("");
    WebServiceManager::getInstance()->SendJoinAssociation(std::to_string(guildId_));
}

void InfoBangOther::onDialogOK(int /*tag*/, int /*value*/, void* /*data*/)
{
    askToJoin();
}

void InfoBangOther::setDataGI(const GuildInfo& guild)
{
    // The order matters: a fact's position becomes its row's index, which decides its place,
    // colour and shading.
    facts_ = {
        {tr("_capbac") + ":", std::to_string(guild.getLevelG())},
        {tr("_thanhvien") + ":",
         std::to_string(guild.getNumMemberG()) + "/" + std::to_string(guild.getMaxNumMemberG())},
        {tr("_ngaylap") + ":", guild.getCreateG()},
        {"Bang:", guild.getNameG()},
        {tr("_diemtichluy") + ":", formatGold(static_cast<double>(guild.getExpG()))},
        {tr("_goldtichluy") + ":", formatGold(static_cast<double>(guild.getCoinG()))},
        {tr("_bangchu") + ":", guild.getAssNameOwner()},
    };
    // Drops the rows of an earlier reply, which would otherwise lie under the new ones.
    content_->removeAllChildren();
    if (!avatarHolder_->child(kAvatarTag))
        addAvatar();
    avatarHolder_->child<Z708BaseAvatar>(kAvatarTag)->load(guild.getAvaG(), profile() ? profile()->getUID() : 0);

    const float height = content_->size().height;
    for (std::size_t i = 0; i < facts_.size(); ++i) {
        // Rows are placed by their bottom edge, from the top down: in a content 420 high, row 0
        // stands at 360 and row 6 at 0.
        auto* row = content_->add<itemInfoGuild2>(
            {.at = {0, height - itemInfoGuild2::kHeight * static_cast<float>(i + 1)}, .anchor = anchors::kBottomLeft});
        // The flag and the index must be set before setItem, which reads both to place and colour
        // the texts.
        row->setFixedLayout(false);
        row->setIndex(static_cast<int>(i));
        row->setSize({content_->size().width, itemInfoGuild2::kHeight});
        row->setItem(facts_[i].first, facts_[i].second);
    }
    hideJoinWhenInAGuild();
}

void InfoBangOther::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (!reply)
        return;
    if (auto* guild = Api::kGuildProfile.match(api, reply)) {
        app().hideLoading();
        // Other screens ask for other guilds' profiles, and a refusal names no guild.
        if (guild->succeeded() && guild->getIdG() == guildId_)
            setDataGI(*guild);
    } else if (auto* joined = Api::kJoinGuild.match(api, reply)) {
        app().hideLoading();
        showReplyMessage(*joined);
        if (joined->getStatus() == kJoinedAtOnce) {
            // Hidden directly, because hideJoinWhenInAGuild goes by the held profile, and the
            // fresh user info is only asked for after this.
            joinButton_->setVisible(false);
            if (profile())
                WebServiceManager::getInstance()->getUserInfo(std::to_string(profile()->getUID()));
        }
    }
}
