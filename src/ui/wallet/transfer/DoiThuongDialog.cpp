/*
 * Turns stars into phone cards or gold, and shows the exchange guide and the latest exchanges. Its
 * panels share one place; `showTab` shows one of them and asks the server for its data, and the
 * replies come back to `onWebserviceSuccess`, which fills the lists and figures. An exchange takes
 * several steps: a question, the player's OK, the wallet check, then the password dialog that
 * sends it. `confirmed_` carries the request from the OK to the wallet's reply. `amount_` and
 * `starBalance_` are shared by the edit box, the labels and the replies.
 */
#include "ui/wallet/transfer/DoiThuongDialog.h"

#include "core/util/CoreUtils.h"
#include "ui/framework/Money.h"
#include "ui/framework/panes/PageHost.h"
#include "ui/framework/panes/TabStrip.h"
#include "ui/framework/rows/RankedRow.h"
#include "ui/framework/widgets/GridView.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/PaymentModels.h"
#include "webservice/models/ProfileModel.h"

namespace {

constexpr const char* kGuideLink = "HuongDanDoiThuong";
constexpr float kTabHeight = 80;
constexpr float kRowHeight = 70;
constexpr float kRim = 4;
constexpr float kGridLeft = 22;
// The width of `kColumns` cells of `kCardCellWidth`, 5 times 200. It must change with either of
// them, or the cards are no longer centred.
constexpr float kColumnsWidth = 1000;
// Seconds between the end of an edit and the clearing of the box, so that its text is not changed
// inside its own return handler.
constexpr float kRewriteDelay = 0.1F;
constexpr Color kPriceColor{0, 255, 0};
constexpr Color kValueColor{255, 210, 0};
constexpr Color kAmountColor = Color::hex(0xffd866);
constexpr Size kAmountBox{420, 80};

// A missing field reads as an empty string, so a description with fewer fields than expected never
// indexes past the end.
std::string part(const std::vector<std::string>& parts, std::size_t index)
{
    return index < parts.size() ? parts[index] : std::string();
}

std::string shortNumber(const std::string& text)
{
    return formatNumberShort(static_cast<double>(CoreUtils::stringToInt64(text)));
}

} // namespace

ItemUser5::ItemUser5()
{
    // The node is 30 taller than the box: the caption stands in that strip, and the box, picture
    // and price are measured from 30 up.
    const float h = kBoxHeight;
    setSize({kWidth, h + 30});
    content_ = add<Layer>({.anchor = anchors::kBottomLeft});
    content_->setSize({kWidth, h + 30});
    content_->add<NineSlice>({.at = {kWidth / 2, 30}, .anchor = anchors::kBottom}, "box_doithuong.png",
                             Size(kWidth, h));
    picture_ = content_->add<Sprite>({.at = {kWidth / 2, 30 + h / 2}});
    title_ = content_->add<Label>({.at = {kWidth / 2, 30 + h / 2 + 20}, .anchor = anchors::kBottom, .name = "price"},
                                  "", kBoldFont, 25, kPriceColor);
    value_ = content_->add<Label>({.at = {kWidth / 2, 40}, .anchor = anchors::kBottom, .name = "value"}, "", kBoldFont,
                                  25, kValueColor);
    caption_ = content_->add<Label>({.at = {kWidth / 2, 0}, .anchor = anchors::kBottom, .name = "caption"}, "",
                                    kRegularFont, 25);
}

// The tests are case-sensitive and look at the beginning only. "vie" is needed in full, since "vi"
// would also take a name such as "vina"; a name that fits neither test, even an empty one, gets
// the last picture.
const char* ItemUser5::pictureOf(std::string_view name)
{
    if (name.starts_with("m"))
        return "chung/mobi.png";
    if (name.starts_with("vie"))
        return "chung/viettel.png";
    return "chung/vina.png";
}

// Writes each text and the picture anew, so nothing of an earlier card stays in the cell. The cell
// itself stays where the grid puts it; only its content is shifted, by the margin plus half a unit
// for each column. In a `gridWidth` of 1100 the margin is 50, and the card of index 7, in column
// 2, is shifted by 51.
void ItemUser5::setInfoA(const std::string& title, const std::string& value, const std::string& caption,
                         const std::string& name, int index, float gridWidth)
{
    title_->setText(title);
    value_->setText(value);
    caption_->setText(caption);
    // The five columns, 1000 wide in all, centred in the grid.
    content_->setPosition({std::trunc((gridWidth - kColumnsWidth) / 2) + 0.5F * static_cast<float>(index % 5), 0});
    picture_->setPicture(pictureOf(name));
}

// For "10000_Viettel_x_50000" the title is the short form of 10000 with " SAO", the value the
// short form of 50000, and the caption "Viettel" with that same value. The third field is not
// used.
DoiThuongDialog::CardTexts DoiThuongDialog::cardTexts(const std::string& description)
{
    const std::vector<std::string> parts = CoreUtils::split(description, "_", true);
    const std::string value = shortNumber(part(parts, 3));
    return {shortNumber(part(parts, 0)) + " SAO", value, part(parts, 1) + " " + value};
}

// Reads the item's name, not its description: "viettel_50" is asked about as "viettel 50k". The
// price comes from the card's own star figure, in the full gold format and not the short one of
// the cell.
std::string DoiThuongDialog::cardQuestion(const CardInfo& card)
{
    const std::vector<std::string> name = CoreUtils::split(card.getTenVatPham(), "_", true);
    return tr("config_change") + part(name, 0) + " " + part(name, 1) + "k" + tr("with") + formatGold(card.getSaoDoi()) +
           " sao";
}

// The order matters: the base class comes first, `area_` must be known before the panels take
// their size, and the panels must exist before the functions below fill them. `tab_` begins as
// `kCards`, so the first card list is asked for here and not through `showTab`.
void DoiThuongDialog::setUp()
{
    FullScreenDialog::setUp();
    const Rect panel = frame().panel().bounds();
    // Inside the panel's rim, below the tabs.
    area_ = Size(panel.size.width - 2 * kRim, panel.size.height - kTabHeight - 10 - kRim);
    // Each panel begins hidden, because they lie over one another in the same place.
    const auto addPanel = [&](const char* name) {
        auto* node =
            content().add<Node>({.at = panel.origin + Vec2(kRim, kRim), .anchor = anchors::kBottomLeft, .name = name});
        node->setSize(area_);
        node->setVisible(false);
        return node;
    };
    cardPanel_ = addPanel("panelTheCao");
    starPanel_ = addPanel("panelDoiSao");
    guidePanel_ = addPanel("panelHuongDan");
    latestPanel_ = addPanel("panelTop");
    addTabs(panel);
    addCards();
    addStars();
    addLatest();

    cardPanel_->setVisible(true);
    app().showLoading("");
    WebServiceManager::getInstance()->getListCard();
}

// The tabs share the panel's width equally, so the divisor must follow the number of tabs. Their
// ids are the values of `Tab`, which `showTab` switches on.
void DoiThuongDialog::addTabs(const Rect& panel)
{
    tabs_ = content().add<TabStrip>({.at = {panel.left(), panel.top() - kTabHeight}, .z = 1}, TabLook::Framed,
                                    Size(panel.size.width / 5, kTabHeight));
    tabs_->addTab(kCards, tr("doithuong_tab_card"));
    tabs_->addTab(kItems, tr("doithuong_tab_items"));
    tabs_->addTab(kStars, tr("doithuong_tab_star"));
    tabs_->addTab(kGuide, tr("doithuong_tab_guide"));
    tabs_->addTab(kLatest, tr("doithuong_tab_latest"));
    tabs_->onChoose([this](int tab) { showTab(tab); });
}

void DoiThuongDialog::addCards()
{
    auto* grid = cardPanel_->add<GridView>({.at = {kGridLeft, 0}, .anchor = anchors::kBottomLeft, .tag = 1},
                                           Size(area_.width - kGridLeft, area_.height), kColumns, Direction::Vertical,
                                           FillOrder::TopDown);
    // Copied into the lambda by value, as the row list goes on calling it after this function has
    // returned.
    const float gridWidth = area_.width;
    cards_.emplace(*grid, Size(kCardCellWidth, kCardCellHeight),
                   [gridWidth](ItemUser5& cell, const CardInfo& card, int index) {
                       const CardTexts texts = cardTexts(card.getDescription());
                       cell.setInfoA(texts.title, texts.value, texts.caption, card.getTenVatPham(), index, gridWidth);
                   });
    // A tap counts only while the cards are the current tab, so a late one cannot open a question
    // over another panel.
    cards_->onTap([this](const CardInfo& card, int) {
        if (tab_ == kCards)
            chooseCard(card);
    });
}

// Builds the balance, the amount box and the exchange button, with zeros until the reply for the
// stars comes. Captions end 20 left of the middle and figures begin at it, so a figure can grow to
// the right without touching its caption.
void DoiThuongDialog::addStars()
{
    Node& panel = *starPanel_;
    const float middle = area_.width / 2;
    const float top = area_.height;

    const Label* caption = panel.add<Label>({.at = {middle - 20, top - 60}, .anchor = anchors::kRight},
                                            tr("doithuong_stars_now"), kRegularFont, 30);
    balanceLine_ = panel.add<Label>({.at = {middle, caption->position().y}, .anchor = anchors::kLeft, .name = "stars"},
                                    "0", kBoldFont, 34, kAmountColor);
    balanceStar_ = panel.add<Sprite>({.at = {0, caption->position().y}, .anchor = anchors::kLeft}, "ui/star.png");
    // Needs both the figure and the star sprite, because it also places the star behind the
    // figure.
    showStarBalance(0);
    panel.add<Label>({.at = {middle, top - 110}}, tr("doithuong_rate"), kRegularFont, 24, Color{255, 246, 224, 190});

    const Vec2 box(middle, top / 2 + 10);
    panel.add<NineSlice>({.at = box}, "createroom/gamble_box.png", kAmountBox);
    // Lies under the edit box and shows first the hint, then the formatted amount. It can be read
    // because the box is emptied once an amount is taken.
    amountLabel_ = panel.add<Label>({.at = box, .z = 2, .name = "amountLabel"}, tr("star_change"), kRegularFont, 30,
                                    Color{255, 246, 224, 150});
    amountBox_ = panel.add<EditBox>({.at = box, .z = 3, .name = "starAmount"},
                                    Size(kAmountBox.width - 10, kAmountBox.height - 10));
    amountBox_->setAccepts(EditBox::Accepts::Digits);
    amountBox_->setTextStyle({kBoldFont, 30});
    amountBox_->setMaxLength(20);
    // Without this the typed digits would be drawn over the hint or the last amount.
    amountBox_->onBegin([this] { amountLabel_->setText(""); });
    // The amount follows the typing, so the button works even before the edit has ended. An empty
    // text is passed over: otherwise clearing the box after an accepted amount could lose that
    // amount.
    amountBox_->onChange([this](const std::string& text) {
        if (!text.empty())
            amount_ = readGold(text);
    });
    amountBox_->onReturn([this] { onAmountReturn(); });

    const Label* lineCaption = panel.add<Label>({.at = {middle - 20, box.y - 80}, .anchor = anchors::kRight},
                                                tr("doithuong_amount"), kRegularFont, 30);
    amountLine_ =
        panel.add<Label>({.at = {middle, lineCaption->position().y}, .anchor = anchors::kLeft, .name = "amountLine"},
                         "", kBoldFont, 30, kAmountColor);
    showAmountLine(0);
    auto* exchange = addButton(panel, {.at = {middle, box.y - 170}, .name = "buttonDoi"}, "btn_yellow.png",
                               [this] { exchangeStars(); });
    exchange->setTitle(tr("doithuong_exchange"), {kBoldFont, 30, kOnYellow});
}

void DoiThuongDialog::addLatest()
{
    auto* table = latestPanel_->add<TableView>({.anchor = anchors::kBottomLeft, .tag = 3}, area_, Direction::Vertical,
                                               FillOrder::TopDown);
    // Rows of even index are set apart from the odd ones through `setTouch`. A tap on a row only
    // clicks.
    latest_.emplace(*table, Size(area_.width, kRowHeight),
                    [](TopChangeCardCell& row, const TopChangeCardInfo& exchange, int index) {
                        row.setdata(exchange);
                        row.setSTT(index);
                        row.setTouch(index % 2 == 0);
                    });
    latest_->onTap([](const TopChangeCardInfo&, int) { playClick(); });
}

void DoiThuongDialog::showTab(int tab)
{
    WebServiceManager& web = *WebServiceManager::getInstance();
    // Must come before `tab_` changes: the strip has already moved to the tab that was tapped, and
    // `tab_` still holds the one to put it back to.
    if (tab == kItems) {
        // The items have no exchange here: the tab stays as it was.
        tabs_->select(tab_);
        return;
    }
    // The guide's web page is taken down when another tab opens; choosing the guide again asks for
    // its link anew.
    if (tab != kGuide)
        PageHost::removePage(*guidePanel_);
    tab_ = tab;
    for (Node* panel : {cardPanel_, starPanel_, guidePanel_, latestPanel_})
        panel->setVisible(false);
    // Data is asked for at each choice of a tab, not only the first, so a return to the stars also
    // renews the balance.
    switch (tab) {
    case kCards:
        cardPanel_->setVisible(true);
        app().showLoading("");
        web.getListCard();
        break;
    case kStars:
        starPanel_->setVisible(true);
        app().showLoading("");
        web.getStars();
        break;
    case kGuide:
        guidePanel_->setVisible(true);
        PageHost::askForLink({.linkType = kGuideLink});
        break;
    case kLatest:
        latestPanel_->setVisible(true);
        app().showLoading("");
        web.getTopNewExChangeCard();
        break;
    default: break;
    }
}

// Keeps the card's id, because `onDialogOK` is not told which card the question was about. The
// question gets no tag of its own, which is how the answer is told from that for stars.
void DoiThuongDialog::chooseCard(const CardInfo& card)
{
    playClick();
    selectedCard_ = card.getID();
    app().showDialogNotify(cardQuestion(card), true, this);
}

// Takes the typed amount, or the whole balance if the amount is not below it. With a balance of
// 5000, typing 1200 shows 1200 in the line and the label; typing 9000 shows 5000 in the label, and
// after the delay the line and `amount_` become 5000 too. An amount equal to the balance takes the
// second way with the same result.
void DoiThuongDialog::onAmountReturn()
{
    const std::string typed = amountBox_->text();
    if (typed.empty())
        return; // the box was left as it was, or emptied after the last amount
    amount_ = readGold(typed);
    if (static_cast<double>(amount_) < starBalance_) {
        showAmountLine(amount_);
        amountLabel_->setText(formatGold(static_cast<double>(amount_)));
        after(kRewriteDelay, [this] { amountBox_->setText(""); });
    } else {
        amountLabel_->setText(formatGold(starBalance_));
        after(kRewriteDelay, [this] {
            amountBox_->setText("");
            showAmountLine(text::toInt64(starBalance_));
        });
    }
}

void DoiThuongDialog::showAmountLine(long long amount)
{
    amount_ = amount;
    amountLine_->setText(formatGold(static_cast<double>(amount)));
}

// The star is placed again with each new balance, 10 behind the figure, whose width changes with
// its digits.
void DoiThuongDialog::showStarBalance(double stars)
{
    starBalance_ = stars;
    balanceLine_->setText(formatGold(stars));
    balanceStar_->setPosition({balanceLine_->position().x + balanceLine_->width() + 10, balanceStar_->position().y});
}

// The text is made from a number, so a minus sign is the only character that can fail the test: -5
// is refused, while 0 goes on to the question. The tag tells `onDialogOK` that stars are to become
// gold.
void DoiThuongDialog::exchangeStars()
{
    const std::string stars = std::to_string(amount_);
    if (!std::ranges::all_of(stars, [](char c) { return c >= '0' && c <= '9'; })) {
        showNotice(tr("input_numberstar"));
        return;
    }
    app().showDialogNotify(text::fill(tr("title_confirm_exchange_star"), stars, stars), true, this, kStarsQuestion);
}

void DoiThuongDialog::onDialogCancel(int /*tag*/, int /*value*/, void* /*data*/)
{
    playClick();
    logs::debug("cancel");
}

// The tag picks the kind of exchange: `kStarsQuestion` for 1200 stars gives mode "2" with stars
// "1200", and a different tag gives mode "3" with the id of the chosen card. A new confirmation
// replaces one that still waits.
void DoiThuongDialog::onDialogOK(int tag, int /*value*/, void* /*data*/)
{
    playClick();
    // What was confirmed is what the password dialog sends, whichever tab is shown when the wallet's answer comes.
    if (tag == kStarsQuestion)
        confirmed_ = GuardedRequest{.mode = GuardedRequest::kStarsForGold, .stars = std::to_string(amount_)};
    else
        confirmed_ = GuardedRequest{.mode = GuardedRequest::kStarsForCard, .cardId = std::to_string(selectedCard_)};
    // Comes after `confirmed_` is filled, since the reply to this call makes `openExchange` look
    // there.
    checkWallet();
}

// Empties `confirmed_` as it opens the dialog, so one confirmation opens one dialog. A wallet
// reply that finds nothing confirmed, such as a second one, does nothing.
void DoiThuongDialog::openExchange(const CheckWallet& wallet)
{
    if (confirmed_)
        openPasswordDialog(wallet, *std::exchange(confirmed_, std::nullopt));
}

// An exchange changes the account on the server, so the profile is fetched again instead of being
// worked out here. Without a profile there is no id to ask with, and nothing is sent.
void DoiThuongDialog::askForOwnProfile() const
{
    if (const ProfileModel* profile = ProfileManager::getInstance()->getProfile()) {
        app().showLoading("");
        WebServiceManager::getInstance()->getUserInfo(std::to_string(profile->getUID()));
    }
}

// Each kind of reply is tried in turn, and at most one branch runs. The overlay is hidden before
// the null test, so a reply without content does not leave it up; a branch that asks for more
// raises it again.
void DoiThuongDialog::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    app().hideLoading();
    if (!reply)
        return;
    if (auto* list = Api::kListCard.match(api, reply)) {
        // A list that failed leaves the cards as they are.
        if (list->succeeded())
            cards_->setItems(list->listData);
    } else if (auto* bought = Api::kExchangeCard.match(api, reply)) {
        if (acceptReply(*bought)) {
            showReplyMessage(*bought);
            askForOwnProfile();
        }
    } else if (auto* stars = Api::kStars.match(api, reply)) {
        if (!acceptReply(*stars))
            return;
        showStarBalance(stars->getStar());
        // A player who has stars is offered the whole balance as the amount. At zero the hint
        // stays in the box.
        if (starBalance_ > 0) {
            showAmountLine(text::toInt64(starBalance_));
            amountLabel_->setText(formatGold(starBalance_));
        }
    } else if (auto* exchanged = Api::kExchangeGold.match(api, reply)) {
        if (!acceptReply(*exchanged))
            return;
        showNotice(tr("change_star"));
        // The reply carries the stars that are left. They become the balance first, as the next
        // line makes the new amount from it.
        showStarBalance(exchanged->getStar());
        showAmountLine(text::toInt64(starBalance_));
        askForOwnProfile();
        amountLabel_->setText("");
    } else if (auto* latest = Api::kLatestCardExchanges.match(api, reply)) {
        if (acceptReply(*latest))
            latest_->setItems(latest->listData);
    } else if (auto* wallet = Api::kCheckWallet.match(api, reply)) {
        if (wallet->succeeded())
            openExchange(*wallet);
    } else if (const auto url = PageHost::acceptedLink(api, reply)) {
        PageHost::addPage(*guidePanel_, PageStyle::SignalOnly)->loadURL(*url);
    }
}
