/*
 * Builds four tab layers, shows one at a time and asks the web service for what the shown tab
 * needs. setUp creates the layers, fills the card and store layers, then opens a tab through
 * changeTab; the rate and history layers get a page area only when they are opened and lose it
 * when another tab takes over. Replies come back to onWebserviceSuccess, which tries them against
 * the known calls in turn and updates the gold, the store grid or the page. The static _indexTab1
 * is written before each changeTab call here, since updateList reads it to pick the grid to
 * reload.
 */
#include "ui/wallet/topup/NapGold.h"

#include "core/platform/PlatformHelper.h"
#include "core/platform/PlatformIds.h"
#include "ui/framework/Money.h"
#include "ui/framework/panes/PageHost.h"
#include "ui/framework/panes/TabStrip.h"
#include "webservice/ConfigManager.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/ProfileModel.h"

int NapGold::_indexTab1 = NapGold::kCard;
int NapGold::_indexSMS = 1;

namespace {

constexpr const char* kWaiting = "WAITING!";
constexpr Color kGoldColor{255, 210, 0};
constexpr Color kCellText{255, 240, 178};
constexpr float kTabHeight = 80;
constexpr int kStoreOffFrom = 3;
constexpr int kCardTabsFrom = 2;
constexpr int kMobi = 100, kVina = 101, kViettel = 102, kGate = 103, kBit = 104;
constexpr int kRateMenuTag = 1;

/// A cell of the store: the gold pack, the store's name, the product and the gold it gives.
class ItemUser4 : public Node {
public:
    static constexpr Size kSize{272.25f, 176.25f};
    static constexpr int kTag = 123;

    ItemUser4()
    {
        setSize(kSize);
        add<Sprite>({.at = {kMiddle, 88.125f}, .scale = 0.75f}, "chung/Goi1k.png");
        // Each line's top below the one above it.
        store_ = addLine(kSize.height - 3);
        caption_ = addLine(kSize.height - 3 - 35);
        value_ = addLine(kSize.height - 3 - 35 - 100);
        store_->setText("Google Billing");
    }

    void show(const ProductInfo& product)
    {
        caption_->setText(topup::productCaption(product.getName()));
        value_->setText(std::to_string(product.getValue()) + " G");
    }

private:
    static constexpr float kMiddle = 141.125f;

    Label* addLine(float top)
    {
        auto* line = add<Label>({.at = {kMiddle, top}, .anchor = anchors::kTop, .z = 1}, "", kBoldFont, 28, kCellText);
        line->setOutline(colors::kBlack, 2);
        return line;
    }

    Label* store_;
    Label* caption_;
    Label* value_;
};

std::string shownGold(std::string_view coin)
{
    return formatGold(static_cast<double>(readGold(coin))) + " G";
}

} // namespace

NapGold::NapGold(int tag) : FullScreenDialog(tag, {.title = tr("title_buy_gold")}) {}

void NapGold::setUp()
{
    FullScreenDialog::setUp();
    const Size window = screenSize();
    const Rect panel = frame().panel().bounds();

    const ConfigGameModel* config = ConfigManager::getInstance()->getConfigGameModel();
    // A missing config leaves the store on but switches the card tabs off. With a config, a
    // getVerDisableIAP() of 3 or more switches the store off, and a getVersion() below 2 switches
    // off the card, rate and history tabs together.
    storeOff_ = config && config->getVerDisableIAP() >= kStoreOffFrom;
    cardTabsOff_ = !config || config->getVersion() < kCardTabsFrom;

    // The layers come first, because initTheCao, initInApp and chooseTab look them up with at(),
    // which throws for a number that isn't there. kSms gets no layer, so changeTab(kSms) returns
    // at its first check.
    for (const int number : {kCard, kStore, kRate, kHistory}) {
        layers_[number] = content().add<Node>({.z = 1});
        layers_[number]->setSize(window);
    }

    tabs_ = content().add<TabStrip>({.at = {panel.left(), panel.top() - kTabHeight}, .z = 2}, TabLook::Shaded,
                                    Size(panel.size.width / 4, kTabHeight), Retap::Ignore);
    tabs_->addTab(kCard, tr("title_thecao"));
    tabs_->addTab(kStore, tr("title_inapp"));
    tabs_->addTab(kRate, tr("title_tygia"));
    // The longest title, a little left of its tab's middle.
    tabs_->addTab({.id = kHistory, .title = tr("title_lichsu_giaodich"), .titleOffset = {-10, 0}});
    for (const int number : {kCard, kRate, kHistory})
        tabs_->setEnabled(number, !cardTabsOff_);
    tabs_->setEnabled(kStore, !storeOff_);
    tabs_->onChoose([this](int number) { chooseTab(number); });

    // Both run before the first changeTab: the replies it leads to use goldLabel_ and storeGrid_
    // without a null check.
    initTheCao();
    initInApp();

    // Without the card tabs the store opens and asks for its products, even when it is switched off too: then the
    // rate page takes its place.
    _indexTab1 = cardTabsOff_ ? kStore : kCard;
    changeTab(_indexTab1);
    if (storeOff_ && cardTabsOff_)
        changeTab(_indexTab1 = kRate);
}

void NapGold::chooseTab(int number)
{
    if (layers_.at(number)->isVisible())
        return; // the tab shown already
    _indexTab1 = number;
    changeTab(number);
    // The depth changes only when a tab is tapped. setUp calls changeTab directly and leaves the
    // depth as it was.
    setZ(number == kCard || number == kStore ? 2050 : 2200);
}

void NapGold::changeTab(int number)
{
    if (!layers_.contains(number))
        return;
    // Leaving the rate or history tab removes its area together with the web view inside it. The
    // pointer must be cleared too: addArea would otherwise take the removed node for a live one,
    // and pageArea would hand it to the next link reply.
    if (number != kRate && ratePage_) {
        ratePage_->removeFromParent();
        ratePage_ = nullptr;
    }
    if (number != kHistory && historyPage_) {
        historyPage_->removeFromParent();
        historyPage_ = nullptr;
    }
    for (const auto& [tab, layer] : layers_)
        layer->setVisible(tab == number);
    tabs_->select(number);

    const Rect panel = frame().panel().bounds();
    // The pointer is taken by reference, so the new node lands in ratePage_ or historyPage_
    // itself. An area that is still there is used again, so calling changeTab twice with the same
    // number doesn't stack two areas. The 95 taken off the height keeps the page below the 80-high
    // tab strip.
    const auto addArea = [&](Node*& area) {
        if (!area) {
            area = layers_.at(number)->add<Node>({.at = {panel.left(), panel.bottom()}});
            area->setSize(Size(panel.size.width, panel.size.height - 95));
        }
    };
    switch (number) {
    case kStore:
        app().showLoading(kWaiting);
        WebServiceManager::getInstance()->getListProduct();
        break;
    case kRate:
        addArea(ratePage_);
        app().showLoading(kWaiting);
        // The loading notice is already up from the line above, so the link request is told not to
        // show its own. The page itself is added later, when the link arrives in
        // onWebserviceSuccess.
        PageHost::askForLink({.linkType = "TyGia", .withLoading = false});
        break;
    case kHistory:
        addArea(historyPage_);
        app().showLoading(kWaiting);
        PageHost::askForLink({.linkType = "LichSuNapGold", .withLoading = false});
        break;
    default: break;
    }
}

void NapGold::initTheCao()
{
    Node& layer = *layers_.at(kCard);
    const float top = screenSize().height;
    constexpr float kMiddle = 568;

    auto* goldPanel = layer.add<NineSlice>({.at = {kMiddle, top - 260}, .anchor = anchors::kBottom}, "v2.png",
                                           Size(screenSize().width - 300, 70));
    const float goldLine = goldPanel->bounds().center().y;
    // The caption is anchored at its right end and the amount at its left, so they meet at x 568
    // and a longer amount grows to the right without moving the caption.
    layer.add<Label>({.at = {kMiddle, goldLine}, .anchor = anchors::kRight}, tr("text_goldhienco"), kRegularFont, 30);
    const ProfileModel* profile = ProfileManager::getInstance()->getProfile();
    goldLabel_ = layer.add<Label>({.at = {kMiddle, goldLine}, .anchor = anchors::kLeft},
                                  profile ? shownGold(profile->getCoin()) : "", kBoldFont, 30, kGoldColor);
    goldLabel_->setName("gold");

    // The networks stand in two rows, Mobi and Vina on the left of the middle, the others on its right.
    const Size icon = Sprite("napgold/icon_mobi.png").size();
    const float iconX = kMiddle - 55 - icon.width;
    // Positions count downwards from the gold panel. With an icon 60 high, Mobi's bottom edge lies
    // 100 below the panel, which leaves a gap of 40 above the icon, and Vina's lies 90 lower
    // still, a gap of 30 between the two.
    const float mobiY = goldPanel->bounds().bottom() - (1.5f * icon.height + 10);
    const float vinaY = mobiY - 30 - icon.height;
    addProvider(layer, kMobi, "napgold/icon_mobi.png", {iconX, mobiY}, anchors::kBottomLeft);
    addProvider(layer, kVina, "napgold/icon_vina.png", {iconX, vinaY}, anchors::kBottomLeft);
    // addProvider puts the check box 20 to the left of its icon, so adding the box's width and 20
    // here makes the right-hand boxes start exactly at kMiddle. These icons are anchored at the
    // middle of their height, hence the half icon added to y.
    const float rightX = kMiddle + CheckBox("createroom/checkbox_time_off.png").width() + 20;
    addProvider(layer, kViettel, "napgold/icon_viettel.png", {rightX, mobiY + icon.height / 2}, anchors::kLeft);
    addProvider(layer, kGate, "napgold/icon_gate.png", {rightX, vinaY + icon.height / 2}, anchors::kLeft);
    // The term rightX - kMiddle is again the box's width plus 20, so Bit's box starts 40 beyond
    // Gate's icon, as long as that icon is as wide as Mobi's, which is the one measured.
    const float bitX = rightX + icon.width + 40 + (rightX - kMiddle);
    addProvider(layer, kBit, "napgold/icon_bit.png", {bitX, vinaY + icon.height / 2}, anchors::kLeft);

    const float left = goldPanel->bounds().left();
    const Size boxSize{560, 80};
    const auto addBox = [&](float y, int tag, const char* placeholder) {
        layer.add<NineSlice>({.at = {left, y}, .anchor = anchors::kBottomLeft}, "createroom/gamble_box.png", boxSize);
        auto* box = layer.add<EditBox>(
            {.at = {left + 20, y + boxSize.height / 2}, .anchor = anchors::kLeft, .z = 1, .tag = tag}, Size(485, 64));
        box->setTextStyle({kRegularFont, 25});
        box->setPlaceholderStyle({kRegularFont, 25, colors::kWhite});
        box->setPlaceholder(tr(placeholder));
        box->setMaxLength(20);
        return box;
    };
    // The two input rows hang below Vina's icon, so moving the icons moves the boxes and the
    // top-up button with them.
    const float serialY = vinaY - 30 - boxSize.height;
    const float codeY = serialY - 10 - boxSize.height;
    serialBox_ = addBox(serialY, kSerialTag, "text_nhapseri");
    serialBox_->setName("serial");
    codeBox_ = addBox(codeY, kCodeTag, "text_nhapmacode");
    codeBox_->setName("code");
    auto* topUp = addButton(layer, {.at = {left + boxSize.width + 30, codeY}, .anchor = anchors::kBottomLeft},
                            "napgold/bt_nap.png", [this] { touchBtnNap(); });
    topUp->setName("topUp");
}

void NapGold::addProvider(Node& layer, int tag, Picture icon, Vec2 iconAt, Vec2 iconAnchor)
{
    auto* sprite = layer.add<Sprite>({.at = iconAt, .anchor = iconAnchor}, std::move(icon));
    const Rect iconBox = sprite->bounds();
    auto* box = layer.add<CheckBox>({.anchor = anchors::kBottomLeft}, "createroom/checkbox_time_off.png",
                                    "createroom/checkbox_time_on.png");
    box->setPosition({iconBox.left() - 20 - box->width(), iconBox.center().y - box->height() / 2});
    // The box only shows the state. Taps go to the widget laid over the whole row, so a press on
    // the box and one on the icon take the same path.
    box->setTouchable(false);
    // Mobi starts checked to agree with providerCode_, which starts as "0", the code that
    // providerCode gives for tag 100. Changing one default means changing the other.
    box->setChecked(tag == kMobi);
    // The whole row, from the box to the end of the icon, chooses the network.
    const Rect row = box->bounds().united(iconBox);
    auto* area = layer.add<Widget>({.at = row.origin, .anchor = anchors::kBottomLeft, .z = 1, .tag = tag}, row.size);
    area->setName(fmt::format("provider{}", tag));
    onTap(area, [this, tag] { btnCheckBoxClick(tag); });
    providers_.push_back({tag, box});
}

void NapGold::btnCheckBoxClick(int tag)
{
    // The two tag ranges don't overlap: 100 to 104 give a network code, 97 to 99 a carrier from 1
    // to 3. Tag 102, for example, checks Viettel's box alone and sets providerCode_ to "2", while
    // tag 98 sets both SMS indexes to 2 and the grid to 3 columns. Any other tag changes nothing.
    if (const auto code = topup::providerCode(tag)) {
        for (const Provider& provider : providers_)
            provider.box->setChecked(provider.tag == tag);
        providerCode_ = *code;
        return;
    }
    if (const auto carrier = topup::smsCarrier(tag)) {
        smsIndex_ = _indexSMS = *carrier;
        if (smsGrid_) {
            smsGrid_->setLanes(topup::smsColumns(*carrier));
            smsGrid_->reload();
        }
    }
}

void NapGold::touchBtnNap()
{
    const std::string serial = serialBox_->text();
    const std::string code = codeBox_->text();
    if (serial.empty())
        return showNotice(tr("not_input_seri"));
    if (code.empty())
        return showNotice(tr("not_input_code"));
    app().showLoading(kWaiting);
    WebServiceManager::getInstance()->useCard(providerCode_, serial, code);
}

void NapGold::initInApp()
{
    Node& layer = *layers_.at(kStore);
    const Rect panel = frame().panel().bounds();
    const Size area{panel.size.width, panel.size.height - 120};
    constexpr int kColumns = 3;
    // The grid starts where three cards side by side would be centred on the panel, counted from the dialog's left,
    // and each card stands at the left of its 300-wide cell: the row lies 13 right of the middle.
    storeGrid_ = layer.add<TableView>(
        {.at = {(area.width - kColumns * ItemUser4::kSize.width) / 2, panel.bottom() + 1}, .tag = kStoreGridTag},
        Size(kColumns * 300, area.height), Direction::Vertical, FillOrder::TopDown);
    storeGrid_->setLanes(kColumns);
    // The callbacks read products_ at the time they are called, so a new list shows only after a
    // reload, which updateList does.
    storeGrid_->setSource({.count = [this] { return static_cast<int>(products_.size()); },
                           .cellSize = [](int) { return Size(300, 225); },
                           .makeCell = [] { return make<TableCell>(); },
                           .fillCell = [this](TableCell& cell, int index) { fillProduct(cell, index); }});
    storeGrid_->onCellTap([this](TableCell& cell) {
        playClick();
        PlatformHelper::getInstance()->callPlatform(PlatformRequest::StorePurchase, products_.at(cell.index()).getID());
    });
}

void NapGold::fillProduct(TableCell& cell, int index) const
{
    auto* item = cell.child<ItemUser4>(ItemUser4::kTag);
    // A cell that already holds a card, found by its tag, is only given the new product. Adding
    // one each time would pile cards up in a reused cell.
    if (!item)
        item = cell.add<ItemUser4>({.anchor = anchors::kBottomLeft, .tag = ItemUser4::kTag});
    item->show(products_.at(index));
}

void NapGold::updateList()
{
    // Only the grid of the current tab is reloaded. smsGrid_ may be null, so it is checked, while
    // storeGrid_ exists from setUp on.
    if (_indexTab1 == kStore)
        storeGrid_->reload();
    if (_indexTab1 == kSms && smsGrid_)
        smsGrid_->reload();
}

Node* NapGold::pageArea(int number) const
{
    return number == kRate ? ratePage_ : number == kHistory ? historyPage_ : nullptr;
}

void NapGold::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (const Purchase* card = Api::kUseCard.match(api, reply)) {
        app().hideLoading();
        if (!acceptReply(*card))
            return; // a refused card keeps what was typed, to be put right
        if (ProfileModel* profile = ProfileManager::getInstance()->getProfile()) {
            // The reply's gold replaces the stored coin and isn't added to it, so it is a balance
            // and not the value of the card. The label shows it at once, and the profile asked for
            // here sets the label again when it arrives.
            profile->setCoin(card->getGold());
            app().showLoading("");
            WebServiceManager::getInstance()->getUserInfo(std::to_string(profile->getUID()));
        }
        goldLabel_->setText(shownGold(card->getGold()));
        serialBox_->setText("");
        codeBox_->setText("");
        showReplyMessage(*card);
    } else if (const UserInfo* info = Api::kUserInfo.match(api, reply)) {
        // Another screen may have asked for another player's profile.
        if (isOwnUserInfo(*info))
            goldLabel_->setText(shownGold(info->getGold()));
    } else if (const ListProduct* list = Api::kListProduct.match(api, reply)) {
        app().hideLoading();
        // A failed answer keeps the products of the last good one, and the grid is still reloaded
        // from them.
        if (list->succeeded())
            products_ = list->listData;
        updateList();
    } else if (api == Api::kLink) {
        // A link is used only if its page area exists and its layer is visible. If the player has
        // moved on to the card or the store, changeTab has removed the area and the late link is
        // dropped.
        for (const int number : {kRate, kHistory})
            if (Node* area = pageArea(number); area && layers_.at(number)->isVisible())
                if (const auto url = PageHost::acceptedLink(api, reply)) {
                    pageUrl_ = *url;
                    PageHost::addPage(*area, PageStyle::Overlay, {}, number == kRate ? kRatePageTag : kHistoryPageTag)
                        ->loadURL(pageUrl_);
                }
    } else if (const ListSyntax* syntaxes = Api::kSmsSyntax.match(api, reply)) {
        app().hideLoading();
        if (syntaxes->succeeded()) {
            syntaxes_ = syntaxes->listData;
            // The carrier lists are rebuilt from the whole answer, so they don't gather entries
            // from earlier ones.
            carriers_ = topup::byCarrier(syntaxes_);
        }
        updateList();
    }
}

// The top-up by SMS syntax and by one-time code

const std::vector<SyntaxInfo>& NapGold::carrierList() const
{
    // Any index other than 2 or 3 falls to the mb list, including the 0 that smsIndex_ holds
    // before a carrier is chosen.
    return smsIndex_ == 2 ? carriers_.vn : smsIndex_ == 3 ? carriers_.vt : carriers_.mb;
}

void NapGold::smsCellTouched(int index)
{
    // The index is checked against the list of the current carrier, since the three lists can
    // differ in length.
    if (_indexTab1 != kSms || index < 0 || index >= static_cast<int>(carrierList().size()))
        return;
    playClick();
    const ProfileModel* profile = ProfileManager::getInstance()->getProfile();
    const std::string message = topup::smsMessage(carrierList()[index], smsIndex_, profile ? profile->getUID() : 0);
    if (message.empty())
        return;
    PlatformHelper& host = *PlatformHelper::getInstance();
    // The platform answers in text, so only the exact string "true" counts as having a SIM;
    // anything else ends in the notice.
    if (host.callPlatformGetResult(PlatformResult::HasSim, "") == "true")
        host.callPlatform(PlatformRequest::SendTopUpSms, message);
    else
        showNotice(tr("none_sim"));
}

void NapGold::onbtnOTP()
{
    playClick();
    app().showLoading("Send OTP");
    requestCode_.clear();
    WebServiceManager::getInstance()->getRequestSmsOtp(phoneBox_ ? phoneBox_->text() : "", otpAmount_);
}

void NapGold::onbtnNapGold()
{
    playClick();
    const std::string code = otpBox_ ? otpBox_->text() : "";
    if (code.empty())
        return showNotice(tr("otp_empty"));
    app().showLoading("Nap OTP");
    WebServiceManager::getInstance()->processSmsOtp(phoneBox_ ? phoneBox_->text() : "", otpAmount_, code, requestCode_);
}

void NapGold::onSelectRateBet(long long fee, long long gold)
{
    // The fee is kept as plain digits for the request, 10000 as "10000", while the gold goes
    // through formatGold for the label.
    otpAmount_ = std::to_string(fee);
    if (priceLabel_)
        priceLabel_->setText("= " + formatGold(static_cast<double>(gold)) + " Gold");
}

DropDown* NapGold::makeRateMenu(Size size, const std::vector<PriceItem>& prices)
{
    std::vector<DropDown::Entry> entries;
    for (std::size_t i = 0; i < prices.size(); ++i)
        entries.push_back({static_cast<int>(i), formatGold(static_cast<double>(prices[i].getFee()))});
    auto* menu = make<DropDown>(DropDown::Style{.size = size, .openHeight = 160, .rowHeight = 50, .fontSize = 32},
                                std::move(entries));
    menu->setTag(kRateMenuTag);
    // The prices are captured by copy, because the menu can outlive the caller's vector. The
    // dialog is captured as a pointer, so it must outlive the menu.
    menu->onChoose([this, prices](const DropDown::Entry& entry) {
        const PriceItem& price = prices.at(static_cast<std::size_t>(entry.id));
        onSelectRateBet(price.getFee(), price.getGold());
    });
    return menu;
}
