/*
 * Lists guild news page by page and opens an article, a player's profile or a guild's card from
 * its rows. Scrolling to the end asks for the next page, whose articles are appended to those
 * already shown. `nextPage_` is the page still needed and `lastRequestedPage_` the one last asked
 * for; while they are equal, no further request goes out. A tap on a name travels from the row
 * through a callback to the pane, which then awaits the profile reply.
 */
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
constexpr float kAvatarScale = 1.1F;
constexpr int kNameTag = 1;
constexpr int kGuildTag = 2;
constexpr int kAvatarTag = 3;

/// A text-only button takes the size of its text.
void setTextButton(Button& button, const std::string& text)
{
    button.setTitle(text);
    // The width follows the text, but the height is fixed at 23 + 10 = 33.
    button.setSize({Label::measure(text, TextStyle{.font = kBoldFont, .size = kNameSize}), kNameSize + 10});
}

} // namespace

itemInfoSuKien::itemInfoSuKien(std::function<void(long long userId)> askForProfile)
    : askForProfile_(std::move(askForProfile))
{
    auto* layout = add<Layout>({.anchor = anchors::kBottomLeft}, "itemSuKien.csb");
    item_ = layout->get("Panel_Item");
    setSize(item_->size());
    name_ = layout->get<Button>("Panel_Item/Bname");
    guild_ = layout->get<Button>("Panel_Item/Bguild");
    between_ = layout->get<Label>("Panel_Item/Text_1");
    for (auto [button, tag] : {std::pair{name_, kNameTag}, std::pair{guild_, kGuildTag}}) {
        button->setTag(tag);
        onTap(button, [this, tag = tag] { onTouchFromTable(tag); });
    }
    auto* picture = layout->get<Button>("Panel_Item/Bava");
    picture->setTag(kAvatarTag);
    picture->setTouchable(false);
    avatar_ =
        picture->add<Z708BaseAvatar>({.at = layout->get("Panel_Item/Bava/NodeAva")->position(), .scale = kAvatarScale});
    title_ = layout->get<Label>("Panel_Item/Ttitle");
    description_ = layout->get<Label>("Panel_Item/Tdes");
    title_->setText("");
    description_->setText("");
}

// Needs the position and the user id set beforehand: the first picks the background band, the
// second goes to the avatar loader.
void itemInfoSuKien::setItem(const SuKienItemInfo& article)
{
    item_->child("bg")->setVisible(position_ % 2 != 0);
    // Both buttons are resized before anything is placed, because the positions depend on the
    // name's new width. A name at x 100 and 80 wide puts the dash at 190 and the guild at 200.
    setTextButton(*name_, article.getNickName());
    setTextButton(*guild_, article.getAssociationName());
    // The dash is centred 10 after the name, and the guild's name starts 10 after the dash's middle.
    between_->setX(name_->x() + name_->width() + 10);
    guild_->setX(between_->x() + 10);
    title_->setText(text::shorten(article.getTitle(), kLongestTitle));
    const std::string& body = article.getBody();
    // The limit counts bytes, so an accented letter in UTF-8 uses up more than one. A longer body
    // is cut at `kBodyCut`, and the dots are added on top of that.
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
        // Calling an empty std::function would throw, so a row made without a callback ignores the
        // tap.
        if (askForProfile_)
            askForProfile_(userId_);
        break;
    case kGuildTag:
    case kAvatarTag: openGuildCard(*this, guildId_); break;
    default: break;
    }
}

SuKienBangHoi::SuKienBangHoi(int /*guildId*/, Size size)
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
        [this] { return make<itemInfoSuKien>([this](long long userId) { askForProfile(userId); }); });
    // The article is added to the guild dialog rather than to this pane, so it lies over the
    // dialog's other contents, though it takes the pane's size.
    rows_->onTap([this](const RefPtr<SuKienItemInfo>& article, int) {
        playClick();
        guildDialogOf(*this).add<SuKienbangHoiDialog>({.z = 2000}, article->getArticleID(), size());
    });
    table_->onCellHighlight([](TableCell& cell, bool on) {
        if (auto* row = cell.child<itemInfoSuKien>(RowList<int, itemInfoSuKien>::kRowTag))
            row->highlight(on);
    });
    table_->onScroll([this] { onScrolled(); });
    // Marked before the request goes out, so scrolling cannot ask for the same page while it is on
    // its way.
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
    // Half a unit of tolerance absorbs rounding: with a maximum of 400, a position of 399.5
    // already counts as the end.
    const bool atTheEnd = table_->scrolled() >= table_->maxScrolled() - 0.5F;
    if (!overflows || !atTheEnd || endReached_ || nextPage_ == lastRequestedPage_)
        return;
    lastRequestedPage_ = nextPage_;
    askForPage();
}

// Page numbers differ from 0 while in use, so resetting to it lets the next scroll to the end ask
// for the failed page again.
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
            // An empty page means there is nothing further, and onScrolled() stops asking from
            // here on.
            endReached_ = true;
            return;
        }
        // setItems() takes the whole list, so the old articles are copied and the new ones put
        // behind them.
        std::vector<RefPtr<SuKienItemInfo>> all = rows_->items();
        all.insert(all.end(), page->listData.begin(), page->listData.end());
        // The rows on screen stay where they were, and the new ones follow below.
        const float scrolled = table_->scrolled();
        rows_->setItems(std::move(all));
        table_->setScrolled(scrolled);
        // Advances after a page with articles alone, so a failed page is retried under its own
        // number. After page 2 arrives, this holds 3 and differs from `lastRequestedPage_`, which
        // allows the next request.
        ++nextPage_;
    } else if (auto* info = Api::kUserInfo.match(api, reply); info && profileAsked_) {
        // The flag ties the reply to a tap in this pane, so a profile requested elsewhere is not
        // opened here. It survives an expired token, so that a later reply is still accepted.
        if (info->getStatus() != WebStatus::kTokenExpired)
            profileAsked_ = false;
        openProfile(*info, ProfilePlace::kGuildPane);
    }
}

void SuKienBangHoi::askForProfile(long long userId)
{
    // Set before the request, as a reply that finds the flag unset is ignored.
    profileAsked_ = true;
    requestProfile(std::to_string(userId));
}

void SuKienBangHoi::onWebserviceError(const std::string& api)
{
    // A request that fails without a reply must release its page too, or scrolling would wait for
    // it forever.
    if (api == Api::kGuildNews)
        pageFailed();
}
