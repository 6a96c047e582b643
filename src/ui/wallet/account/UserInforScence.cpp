#include "ui/wallet/account/UserInforScence.h"

#include "core/platform/PlatformHelper.h"
#include "engine/graphics/PictureCache.h"
#include "engine/widgets/WebView.h"
#include "ui/framework/Money.h"
#include "ui/framework/panes/PageHost.h"
#include "ui/framework/panes/TabStrip.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "ui/framework/rows/TitleRow.h"
#include "ui/framework/widgets/MenuSelectImage.h"
#include "webservice/ConfigManager.h"
#include "webservice/ListHolders.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/ProfileModel.h"

#include <chrono>

namespace {

using accountforms::BirthdayBox;

constexpr float kBarHeight = 75;
constexpr float kTabHeight = 80;
constexpr float kMargin = 15;
constexpr float kLayerHeight = 800;
constexpr float kFieldFont = 24;
constexpr float kRowFont = 28;
constexpr Color kAmount{220, 200, 25};
constexpr Color kFrozen{105, 105, 105};
constexpr Color kRecordValue{0, 255, 0};
constexpr int kFrozenFrameOpacity = 100;
constexpr float kFillDelay = 0.1F;
constexpr float kAvatarReloadDelay = 1;
constexpr Size kGameRow{450, 71};
constexpr Size kRecordBox{300, 62};
constexpr float kRecordStep = 71;

const char* const kTabTitles[] = {"information", "achievement", "historygold"};
const char* const kRecordNames[] = {"level", "exp", "win", "lose", "hoa", "time"};

int localYear()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

bool hasOwnPassword()
{
    const std::string& provider = ConfigManager::getInstance()->getDomainOpenId();
    return provider != "facebook" && provider != "google";
}

/// A game of the achievements tab, marked when it is the one shown.
class GameRow : public TableCell {
public:
    void show(const GameInfo& game, bool selected)
    {
        if (!title_)
            title_ = add<TitleAchItemCell>({.at = {0, (kGameRow.height - 62) / 2}, .tag = 123});
        title_->setdata(game.getMessFull());
        title_->setTouch(selected);
    }

private:
    TitleAchItemCell* title_ = nullptr;
};

} // namespace

UserInforScence* UserInforScence::create(int tag)
{
    return make<UserInforScence>(tag);
}

UserInforScence::UserInforScence(int tag)
    : FullScreenDialog(
          tag,
          {.title = tr("title_userinfor"), .panelInset = kBarHeight + 35, .barHeight = kBarHeight, .titleSize = 30})
{}

UserInforScence::~UserInforScence() = default;

void UserInforScence::setUp()
{
    FullScreenDialog::setUp();
    panel_ = &frame().panel();
    games_ = ListGameManager::getInstance()->getListGame();
    profile_ = ProfileManager::getInstance()->getProfile();
    if (profile_) {
        nick_ = profile_->getNick();
        publicId_ = profile_->getPub();
        coin_ = profile_->getCoin();
        starText_ = formatGold(static_cast<double>(profile_->getStar()));
    }
    currentYear_ = localYear();

    addInformationLayer();
    addAchievementsLayer();
    addGoldHistoryLayer();
    addTabs();
    selectTab(Information);
}

void UserInforScence::addTabs()
{
    const Rect panel = panel_->bounds();
    tabs_ = content().add<TabStrip>({.at = {panel.left(), panel.top() - kTabHeight}, .z = 2}, TabLook::Framed,
                                    Size(panel.size.width / 3, kTabHeight));
    for (int tab = Information; tab <= GoldHistory; ++tab)
        tabs_->addTab({.id = tab, .title = tr(kTabTitles[tab - 1]), .titleSize = tab == Information ? 35.0F : 32.0F});
    tabs_->onChoose([this](int tab) { onTab(tab); });
}

void UserInforScence::addInformationLayer()
{
    informationScroll_ =
        content().add<ScrollView>({.at = {kMargin + 3, kMargin}, .anchor = anchors::kBottomLeft},
                                  Size(panel_->width() - 6, panel_->height() - kTabHeight - 6), Direction::Vertical);
    informationScroll_->setContentSize({panel_->width() - 6, kLayerHeight});
    informationScroll_->setClipping(true);
    informationLayer_ = informationScroll_->content();
    Node& layer = *informationLayer_;

    addHeader(layer, {0, kLayerHeight});
    addForm(layer, kLayerHeight - 175);
    addPasswordBlock(layer, kLayerHeight - 175 - 295);
    informationScroll_->scrollToStart();

    if (profile_)
        avatar_->load(profile_->getAvatar(), profile_->getUID());
    if (isFrozen())
        freezeForm();
}

Node& UserInforScence::addHeader(Node& layer, Vec2 top)
{
    const float width = layer.width();
    auto* header =
        layer.add<NineSlice>({.at = top, .anchor = anchors::kTopLeft}, "spr_lobby_item_2.png", Size(width, 170));
    const float middle = header->height() / 2;
    auto* left =
        header->add<NineSlice>({.at = {10, middle}, .anchor = {0, 0.5F}}, "ui/panel_inset.png", Size(600, 120));
    auto* right = header->add<NineSlice>({.at = {615, middle}, .anchor = {0, 0.5F}}, "ui/panel_inset.png",
                                         Size(width - 630, 120));

    const Vec2 face(90, left->height() / 2);
    avatar_ = left->add<Z708BaseAvatar>({.at = face, .scale = 0.95F});
    camera_ = addButton(*left, {.at = face + Vec2(42, -36), .scale = 0.8F, .z = 3, .name = "camera"},
                        "ui/round_camera.png", [this] { showPictureMenu(); });
    camera_->setVisible(hasOwnPassword());
    pictureMenu_ = content().add<MenuSelectImage>({.anchor = anchors::kTopLeft, .z = 20});
    pictureMenu_->setSubMenuClickListener(this);

    const auto addRow = [](Node& panel, float x, float y, const char* key, const std::string& value, Color colour) {
        auto* name = panel.add<Label>({.at = {x, y}, .anchor = {0, 0.5F}}, tr(key), kRegularFont, kRowFont);
        panel.add<Label>({.at = {x + name->width() + 10, y}, .anchor = {0, 0.5F}}, value, kBoldFont, kRowFont, colour);
    };
    // The rows stand about the middle of their own inner panel.
    const float textX = 180, inner = left->height() / 2;
    addRow(*left, textX, inner + 28, "nickname", accountforms::shortNick(nick_), colors::kWhite);
    addRow(*left, textX, inner - 28, "codeaccount", std::to_string(publicId_), colors::kWhite);
    const std::string awardTime = profile_ ? profile_->getEvt_dangnhap_lientuc_awardtime() : "";
    addRow(*right, 30, inner + 36, "gold", coin_, kAmount);
    addRow(*right, 30, inner, "title_numbersao", starText_, kAmount);
    addRow(*right, 30, inner - 36, "time", awardTime, colors::kWhite);
    return *header;
}

EditBox* UserInforScence::addField(Node& parent, Vec2 centre, Size frame, const char* icon, const char* placeholder,
                                   int maxLength, std::string_view name)
{
    formFrames_.push_back(parent.add<NineSlice>({.at = centre}, "createroom/gamble_box.png", frame));
    float shift = 0;
    if (icon) {
        parent.add<Sprite>({.at = centre + Vec2(-frame.width / 2 + 34, 0), .scale = 0.9F}, icon);
        shift = 24;
    }
    auto* box = parent.add<EditBox>({.at = centre + Vec2(shift, 0), .z = 1, .name = std::string(name)},
                                    Size(frame.width - (icon ? 75 : 24), frame.height * 0.6F));
    box->setTextStyle({kRegularFont, kFieldFont});
    box->setPlaceholder(tr(placeholder));
    box->setMaxLength(maxLength);
    return box;
}

void UserInforScence::addForm(Node& layer, float top)
{
    auto* panel = layer.add<NineSlice>({.at = {0, top}, .anchor = anchors::kTopLeft}, "spr_lobby_item_2.png",
                                       Size(layer.width(), 290));
    const float height = panel->height();
    panel->add<Label>({.at = {24, height - 14}, .anchor = anchors::kTopLeft}, tr("keepuserinfor"), kBoldFont, 25,
                      Color{242, 198, 90});

    const Size wide(520, 80), small(150, 80), yearSize(180, 80);
    const float firstRow = height - 100, secondRow = height - 200;
    fullName_ = addField(*panel, {24 + wide.width / 2, firstRow}, wide, "ui/icon_user.png", "fullname", 20, "fullname");
    phone_ = addField(*panel, {24 + wide.width / 2, secondRow}, wide, "ui/icon_phone.png", "phone", 11, "phone");
    phone_->setAccepts(EditBox::Accepts::Digits);

    const float birthdayX = 24 + wide.width + 30;
    panel->add<Label>({.at = {birthdayX, height - 14}, .anchor = anchors::kTopLeft}, tr("birthday"), kBoldFont, 25,
                      Color{242, 198, 90});
    day_ = addField(*panel, {birthdayX + small.width / 2, firstRow}, small, nullptr, "date", 2, "ngay");
    month_ = addField(*panel, {birthdayX + small.width * 1.5F + 10, firstRow}, small, nullptr, "month", 2, "thang");
    const float yearCentre = birthdayX + small.width * 2 + 20 + yearSize.width / 2;
    year_ = addField(*panel, {yearCentre, firstRow}, yearSize, nullptr, "year", 4, "nam");
    day_->setAccepts(EditBox::Accepts::PhoneNumber);
    month_->setAccepts(EditBox::Accepts::Digits);
    year_->setAccepts(EditBox::Accepts::Digits);

    if (profile_) {
        fullName_->setText(profile_->getFullName());
        phone_->setText(profile_->getPhone());
        day_->setText(profile_->getNgaySinh());
        month_->setText(profile_->getThangSinh());
        year_->setText(profile_->getNamSinh());
    }
    for (EditBox* box : {day_, month_, year_}) {
        box->onEnd([this, box] { checkBirthdayBox(*box, false); });
        box->onReturn([this, box] { checkBirthdayBox(*box, true); });
    }

    confirm_ =
        addButton(*panel, {.at = {yearCentre + yearSize.width / 2, secondRow}, .anchor = {1, 0.5F}, .name = "confirm"},
                  "btn_yellow.png", [this] { confirmPersonalData(); });
    confirm_->setTitle(tr("confirm_btn_upper"), {kBoldFont, 30, kOnYellow});
}

void UserInforScence::addPasswordBlock(Node& layer, float top)
{
    auto* panel = layer.add<NineSlice>({.at = {0, top}, .anchor = anchors::kTopLeft}, "spr_lobby_item_2.png",
                                       Size(layer.width(), 290));
    panel->setVisible(hasOwnPassword());
    const float height = panel->height();
    panel->add<Label>({.at = {24, height - 14}, .anchor = anchors::kTopLeft}, tr("title_change_pass"), kBoldFont, 25,
                      Color{242, 198, 90});
    const Size frame(520, 80);
    oldPassword_ = addField(*panel, {24 + frame.width / 2, height - 100}, frame, "ui/icon_lock.png", "title_pass_old",
                            20, "oldpassword");
    newPassword_ = addField(*panel, {24 + frame.width / 2, height - 200}, frame, "ui/icon_lock.png", "title_pass_new",
                            20, "newpassword");
    // The two frames belong to this block, not to the personal data.
    formFrames_.resize(formFrames_.size() - 2);
    oldPassword_->setPassword(true);
    newPassword_->setPassword(true);
    auto* accept =
        addButton(*panel, {.at = {24 + frame.width + 10, height - 200}, .anchor = {0, 0.5F}, .name = "accept"},
                  "btn_yellow.png", [this] { changePassword(); });
    accept->setTitle(tr("accept_btn_upper"), {kBoldFont, 30, kOnYellow});
}

void UserInforScence::addAchievementsLayer()
{
    achievementsLayer_ = content().add<Node>({.at = {kMargin, kMargin}, .anchor = anchors::kBottomLeft});
    achievementsLayer_->setSize(panel_->size());
    Node& layer = *achievementsLayer_;
    const float top = panel_->height() - 10;

    gameList_ =
        layer.add<TableView>({.at = {30, 30}, .anchor = anchors::kBottomLeft, .tag = 888},
                             Size(kGameRow.width, panel_->height() - 110), Direction::Vertical, FillOrder::TopDown);
    gameList_->setSource({[this] { return static_cast<int>(games_.size()); }, [](int) { return kGameRow; },
                          [] { return make<GameRow>(); },
                          [this](TableCell& cell, int index) {
                              static_cast<GameRow&>(cell).show(games_[static_cast<std::size_t>(index)],
                                                               index == selectedGame_);
                          }});
    gameList_->onCellTap([this](TableCell& cell) { onGameTapped(cell.index()); });

    for (std::size_t row = 0; row < std::size(kRecordNames); ++row) {
        const float y = top - 151 - kRecordStep * static_cast<float>(row);
        auto* name =
            layer.add<NineSlice>({.at = {495, y}, .anchor = anchors::kBottomLeft}, "ui/panel_inset.png", kRecordBox);
        name->add<Label>({.at = {20, kRecordBox.height / 2}, .anchor = {0, 0.5F}}, tr(kRecordNames[row]), kRegularFont,
                         30);
        auto* value =
            layer.add<NineSlice>({.at = {804, y}, .anchor = anchors::kBottomLeft}, "ui/panel_inset.png", kRecordBox);
        recordValues_[row] =
            value->add<Label>({.at = kRecordBox.center(), .name = kRecordNames[row]}, "", kBoldFont, 30, kRecordValue);
    }
}

void UserInforScence::addGoldHistoryLayer()
{
    goldHistoryLayer_ = content().add<Node>({.at = {kMargin * 2, kMargin + 4}, .anchor = anchors::kBottomLeft});
    goldHistoryLayer_->setSize({panel_->width() - 30, panel_->height() - kTabHeight - 8});
}

// Tabs

void UserInforScence::onTab(int tab)
{
    switch (tab) {
    case Information:
        if (!informationScroll_->isVisible())
            selectTab(Information);
        break;
    case Achievements:
        if (!achievementsLayer_->isVisible()) {
            selectTab(Achievements);
            selectedGame_ = 0;
            gameList_->reload();
            askRecord(0);
        }
        break;
    case GoldHistory:
        if (!goldHistoryLayer_->isVisible()) {
            selectTab(GoldHistory);
            app().showLoading();
            WebServiceManager::getInstance()->getLink("", "LichSuGold");
        }
        break;
    default: break;
    }
}

void UserInforScence::selectTab(int tab)
{
    currentTab_ = tab;
    informationScroll_->setVisible(tab == Information);
    achievementsLayer_->setVisible(tab == Achievements);
    goldHistoryLayer_->setVisible(tab == GoldHistory);
    if (tab != GoldHistory)
        PageHost::removePage(*goldHistoryLayer_);
    tabs_->select(tab);
}

void UserInforScence::onGameTapped(int index)
{
    playClick();
    selectedGame_ = index;
    gameList_->reloadInPlace();
    if (index >= 0)
        askRecord(index);
}

// With no games there is nothing to ask for, and the values stay as they were.
void UserInforScence::askRecord(int index)
{
    if (index >= std::ssize(games_))
        return;
    app().showLoading();
    WebServiceManager::getInstance()->GetTopAchievementBySpecialGame(
        std::to_string(games_[static_cast<std::size_t>(index)].getGameID()));
}

// The form

bool UserInforScence::isFrozen() const
{
    return profile_ && profile_->getIsInFoUpdate();
}

void UserInforScence::checkBirthdayBox(EditBox& box, bool isReturn)
{
    const std::string name = box.name();
    const BirthdayBox which = name == "ngay"    ? BirthdayBox::Day
                              : name == "thang" ? BirthdayBox::Month
                                                : BirthdayBox::Year;
    const accountforms::BoxOutcome outcome = accountforms::checkBirthdayBox(which, box.text(), isReturn, currentYear_);
    if (outcome.message)
        app().showDialogNotify(tr(*outcome.message));
    if (outcome.fill)
        box.after(kFillDelay, [&box, fill = *outcome.fill] { box.setText(fill); });
}

void UserInforScence::confirmPersonalData()
{
    const accountforms::PersonalData data{fullName_->text(), day_->text(), month_->text(), year_->text(),
                                          phone_->text()};
    if (const auto message = accountforms::checkPersonalData(data, localYear()))
        return app().showDialogNotify(tr(*message));
    app().showLoading();
    WebServiceManager::getInstance()->updateUserInfor(
        data.fullName, "", accountforms::birthText(data.day, data.month, data.year), data.phone, "", "");
}

void UserInforScence::changePassword()
{
    if (oldPassword_->text().empty())
        return app().showDialogNotify(tr("mess_not_input_pass_old"));
    if (newPassword_->text().empty())
        return app().showDialogNotify(tr("mess_not_input_pass_new"));
    newPasswordSent_ = newPassword_->text();
    WebServiceManager::getInstance()->updatePassWord(oldPassword_->text(), newPasswordSent_);
}

void UserInforScence::freezeForm()
{
    for (EditBox* box : {fullName_, phone_, day_, month_, year_}) {
        box->setEnabled(false);
        box->setTextStyle({kRegularFont, kFieldFont, kFrozen});
    }
    confirm_->setVisible(false);
    for (NineSlice* frame : formFrames_)
        frame->setOpacity(kFrozenFrameOpacity);
}

// It drops from the camera button, over the form, leaving the nickname and the account code in sight.
void UserInforScence::showPictureMenu()
{
    const Rect camera = camera_->worldBounds();
    pictureMenu_->setPosition(content().toLocal({camera.left(), camera.bottom() - 6}));
    pictureMenu_->show();
}

void UserInforScence::onItemClicked(int item)
{
    if (item == MenuSelectImage::kLibrary)
        PlatformHelper::getInstance()->callPlatform(PlatformRequest::PickAvatarFromGallery, "");
    else if (item == MenuSelectImage::kCamera)
        PlatformHelper::getInstance()->callPlatform(PlatformRequest::PickAvatarFromCamera, "");
}

void UserInforScence::hide()
{
    removeFromParent();
}

void UserInforScence::onBtnCloseClicked()
{
    playClick();
    hide();
}

// Replies

void UserInforScence::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    app().hideLoading();
    if (!reply)
        return;
    if (const auto* profile = Api::kUpdateProfile.match(api, reply))
        onProfileUpdated(*profile);
    else if (const auto* password = Api::kChangePassword.match(api, reply))
        onPasswordChanged(*password);
    else if (const auto* record = Api::kGameAchievement.match(api, reply))
        onRecord(*record);
    else if (const auto* avatar = Api::kUploadAvatar.match(api, reply))
        onAvatarChanged(*avatar);
    else if (const auto* link = Api::kLink.match(api, reply))
        onLink(*link);
}

void UserInforScence::onProfileUpdated(const ProfileModel& reply)
{
    if (reply.getStatus() == WebStatus::kTokenExpired)
        return;
    if (!reply.succeeded())
        return app().showDialogNotify(reply.getMess());
    app().showDialogNotify(tr("updateok"));
    if (ProfileModel* profile = ProfileManager::getInstance()->getProfile()) {
        profile->setFullName(fullName_->text());
        profile->setNgaySinh(accountforms::twoDigits(day_->text()));
        profile->setThangSinh(accountforms::twoDigits(month_->text()));
        profile->setNamSinh(year_->text());
        profile->setPhone(phone_->text());
        profile->setIsInFoUpdate(true);
    }
    freezeForm();
}

void UserInforScence::onPasswordChanged(const UpdatePass& reply)
{
    if (reply.getStatus() == WebStatus::kTokenExpired)
        return;
    if (!reply.succeeded())
        return app().showDialogNotify(reply.getMess());
    app().showDialogNotify(tr("updateok"));
    if (ProfileModel* profile = ProfileManager::getInstance()->getProfile())
        profile->setPass(reply.getPass());
    // The remembered sign-in of the account would fail at the next start with the old password.
    ConfigManager& config = *ConfigManager::getInstance();
    if (config.getOpenID() == 0 && !config.getSaveUsername().empty() && !newPasswordSent_.empty())
        config.saveAutoLogin(config.getSaveUsername(), std::exchange(newPasswordSent_, {}), 0,
                             config.getDomainOpenId());
    oldPassword_->setText("");
    newPassword_->setText("");
}

void UserInforScence::onRecord(const AchievementInfo& reply)
{
    if (reply.getStatus() == WebStatus::kTokenExpired)
        return;
    const bool ok = reply.succeeded();
    const int numbers[] = {reply.getLevel(), reply.getExp(), reply.getNumWin(), reply.getNumLose(), reply.getNumDraw()};
    for (std::size_t row = 0; row < std::size(numbers); ++row)
        recordValues_[row]->setText(ok ? std::to_string(numbers[row]) : "0");
    recordValues_[5]->setText(ok ? reply.getTime() : "0");
}

void UserInforScence::onAvatarChanged(const Avatar& reply)
{
    if (reply.getAvatarPath().empty())
        return;
    const ProfileModel* profile = ProfileManager::getInstance()->getProfile();
    if (!profile)
        return;
    const auto* config = ConfigManager::getInstance()->getConfigGameModel();
    PictureCache::getInstance()->drop((config ? config->getRootPath() : "") + profile->getAvatar());
    after(kAvatarReloadDelay, [this] {
        if (const ProfileModel* current = ProfileManager::getInstance()->getProfile())
            avatar_->load(current->getAvatar(), current->getUID());
    });
}

// A page that comes after the player left its tab still lands on the hidden layer, without the overlay's handlers.
void UserInforScence::onLink(const Link& reply)
{
    if (!reply.succeeded())
        return;
    historyUrl_ = reply.getUrl();
    if (currentTab_ != GoldHistory) {
        PageHost::removePage(*goldHistoryLayer_);
        goldHistoryLayer_
            ->add<WebView>({.anchor = anchors::kBottomLeft, .tag = PageHost::kPageTag}, goldHistoryLayer_->size())
            ->loadURL(historyUrl_);
        return;
    }
    PageHost::addPage(*goldHistoryLayer_, PageStyle::Overlay)->loadURL(historyUrl_);
}
