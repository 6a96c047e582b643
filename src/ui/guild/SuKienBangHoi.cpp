#include "ui/guild/SuKienBangHoi.h"

#include "ui/framework/panes/ProfilePopup.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "ui/guild/GuildCard.h"
#include "ui/guild/GuildPages.h"
#include "webservice/ApiTags.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"

namespace {

constexpr float kNameSize = 23;
constexpr Color kName{255, 214, 90};
constexpr Color kGuild{140, 230, 255};
constexpr Color kTitle{255, 240, 200};
constexpr float kAvatarScale = 1.1F;
constexpr int kNameTag = 1;
constexpr int kGuildTag = 2;
constexpr int kAvatarTag = 3;

/// A button that is only its text, as wide as the text.
Button* addTextButton(Node& parent, const char* name, int tag, Vec2 at, Color color)
{
    auto* button = parent.add<Button>({.at = at, .anchor = anchors::kLeft, .tag = tag, .name = name});
    button->setPressZoom();
    button->setTitle("", TextStyle{.font = kBoldFont, .size = kNameSize, .color = color});
    return button;
}

void setTextButton(Button& button, const std::string& text)
{
    button.setTitle(text);
    button.setSize({Label::measure(text, TextStyle{.font = kBoldFont, .size = kNameSize}), kNameSize + 10});
}

} // namespace

itemInfoSuKien::itemInfoSuKien(float width, std::function<void(long long userId)> askForProfile)
    : askForProfile_(std::move(askForProfile))
{
    const Size size{width, kHeight};
    setSize(size);
    item_ = add<Node>({.anchor = anchors::kBottomLeft, .name = "Panel_Item"});
    item_->setSize(size);
    item_->add<NineSlice>({.at = size.center(), .name = "bg"}, "spr_lobby_item_2.png", size);
    item_->add<NineSlice>({.at = size.center(), .z = 5, .name = "bg_hight", .visible = false}, "title_9x9_dialog.png",
                          size);

    const float side = Z708BaseAvatar::kSide * kAvatarScale;
    auto* picture = item_->add<Button>({.at = {20 + side / 2, kHeight / 2}, .z = 1, .tag = kAvatarTag, .name = "Bava"});
    picture->setSize({side, side});
    picture->setPressZoom();
    picture->setTouchable(false);
    auto* face = picture->add<Node>({.at = picture->center(), .name = "NodeAva"});
    avatar_ = picture->add<Z708BaseAvatar>({.at = face->position(), .scale = kAvatarScale});
    auto* frame = picture->add<Sprite>({.at = face->position(), .z = 1}, "ava_border.png");
    frame->setScale(side / frame->width() * 1.1F);

    const float left = 20 + side + 25;
    const float top = kHeight - 30;
    name_ = addTextButton(*item_, "Bname", kNameTag, {left, top}, kName);
    between_ = item_->add<Label>({.at = {left, top}, .anchor = anchors::kLeft, .z = 1, .name = "Text_1"}, "-",
                                 kRegularFont, kNameSize, kTitle);
    guild_ = addTextButton(*item_, "Bguild", kGuildTag, {left, top}, kGuild);
    for (Button* button : {name_, guild_})
        onTap(button, [this, tag = button->tag()] { onTouchFromTable(tag); });

    const float textWidth = width - left - 25;
    title_ = item_->add<Label>({.at = {left, top - 28}, .anchor = anchors::kTopLeft, .z = 1, .name = "Ttitle"}, "",
                               TextStyle{.font = kBoldFont, .size = 25, .color = kTitle});
    title_->setBox({textWidth, 34});
    description_ = item_->add<Label>({.at = {left, top - 66}, .anchor = anchors::kTopLeft, .z = 1, .name = "Tdes"}, "",
                                     kRegularFont, 22);
    description_->setBox({textWidth, 84});
}

void itemInfoSuKien::setItem(const SuKienItemInfo& article)
{
    item_->child("bg")->setVisible(position_ % 2 != 0);
    setTextButton(*name_, article.getNickName());
    setTextButton(*guild_, article.getAssociationName());
    between_->setX(name_->x() + name_->width() + 10);
    guild_->setX(between_->x() + between_->width() + 10);
    title_->setText(text::shorten(article.getTitle(), kLongestTitle));
    const std::string& body = article.getBody();
    description_->setText(body.size() <= kLongestBody ? body : std::string(text::cut(body, kBodyCut)) + "...");
    avatar_->load(article.getAssImagePath(), userId_);
}

void itemInfoSuKien::highlight(bool on)
{
    item_->child("bg_hight")->setVisible(on);
}

void itemInfoSuKien::onTouchFromTable(int kind)
{
    switch (kind) {
    case kNameTag:
        if (askForProfile_)
            askForProfile_(userId_);
        break;
    case kGuildTag:
    case kAvatarTag: openGuildCard(*this, guildId_); break;
    default: break;
    }
}

SuKienBangHoi::SuKienBangHoi(int guildId, Size size) : guildId_(guildId)
{
    setSize(size);
}

void SuKienBangHoi::setUp()
{
    table_ = add<TableView>({.anchor = anchors::kBottomLeft, .tag = kTableTag}, size(), Direction::Vertical,
                            FillOrder::TopDown);
    table_->setBounces(false);
    rows_.emplace(
        *table_, Size(width(), itemInfoSuKien::kHeight),
        [](itemInfoSuKien& row, const RefPtr<SuKienItemInfo>& article, int index) {
            row.setPosition(index);
            row.setGuildId(article->getAssociationID());
            row.setUserId(article->getUserID());
            row.setItem(*article);
        },
        [this] { return make<itemInfoSuKien>(width(), [this](long long userId) { askForProfile(userId); }); });
    rows_->onTap([this](const RefPtr<SuKienItemInfo>& article, int) {
        playClick();
        guildDialogOf(*this).add<SuKienbangHoiDialog>({.z = 2000}, article->getArticleID(), size());
    });
    table_->onCellHighlight([](TableCell& cell, bool on) {
        if (auto* row = cell.child<itemInfoSuKien>(RowList<int, itemInfoSuKien>::kRowTag))
            row->highlight(on);
    });
    table_->onScroll([this] { onScrolled(); });
    lastRequestedPage_ = nextPage_;
    askForPage();
}

void SuKienBangHoi::askForPage()
{
    app().showLoading("");
    WebServiceManager::getInstance()->GetSuKien(std::to_string(nextPage_));
}

void SuKienBangHoi::onScrolled()
{
    const bool overflows = table_->maxScrolled() > 0;
    const bool atTheEnd = table_->scrolled() >= table_->maxScrolled() - 0.5F;
    if (!overflows || !atTheEnd || endReached_ || nextPage_ == lastRequestedPage_)
        return;
    lastRequestedPage_ = nextPage_;
    askForPage();
}

void SuKienBangHoi::pageFailed()
{
    if (lastRequestedPage_ == nextPage_)
        lastRequestedPage_ = 0;
}

void SuKienBangHoi::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (!reply)
        return;
    if (auto* page = Api::kGuildNews.match(api, reply)) {
        app().hideLoading();
        if (page->getStatus() == WebStatus::kTokenExpired)
            return; // the page is asked for again with a new token
        if (!page->succeeded()) {
            showReplyMessage(*page);
            pageFailed();
            return;
        }
        if (page->listData.empty()) {
            endReached_ = true;
            return;
        }
        std::vector<RefPtr<SuKienItemInfo>> all = rows_->items();
        all.insert(all.end(), page->listData.begin(), page->listData.end());
        // The rows on screen stay where they were, and the new ones follow below.
        const float scrolled = table_->scrolled();
        rows_->setItems(std::move(all));
        table_->setScrolled(scrolled);
        ++nextPage_;
    } else if (auto* info = Api::kUserInfo.match(api, reply); info && profileAsked_) {
        if (info->getStatus() != WebStatus::kTokenExpired)
            profileAsked_ = false;
        openProfile(*info, ProfilePlace::kGuildPane);
    }
}

void SuKienBangHoi::askForProfile(long long userId)
{
    profileAsked_ = true;
    requestProfile(std::to_string(userId));
}

void SuKienBangHoi::onWebserviceError(const std::string& api)
{
    if (api == Api::kGuildNews)
        pageFailed();
}
