/*
 * Overlays a form that searches a guild's gold history and swaps in a result table to match the
 * chosen kind. `kind_` drives the rest: which filter panel shows, which table class is built and
 * which arguments search() sends. Both drop-down lists report to onSelectRateBet(), which tells
 * them apart by `openMenu_`, so openMenu() has to run before a choice arrives. Opening a list
 * hides the result area, and a history reply in onWebserviceSuccess() brings it back.
 */
#include "ui/guild/LichSuGoldScroll.h"

#include "ui/guild/DateRangeForm.h"
#include "ui/guild/GuildHistoryTables.h"
#include "ui/guild/GuildMenus.h"
#include "webservice/WebServiceManager.h"

#include <array>

namespace {

// Ordered like Kind, since setUp() turns index i into entry id i + 1: "menu_GoldDongGop" at index
// 2 gets id 3, kGoldGiven. Reordering the keys alone would put names on the wrong kinds.
constexpr std::array kKindKeys{"menu_ChuyenGoldBH", "menu_ChuyenGoldBC", "menu_GoldDongGop",
                               "menu_DiemTichLuy",  "menu_GoldTangBan",  "menu_DoanhSo"};
/// The search types of the two kinds of transfers, in the order of their list.
constexpr std::array<std::pair<int, const char*>, 3> kSearchTypes{
    {{1, "menu_searchMatk"}, {2, "menu_searchNick"}, {0, "menu_searchAll"}}};
/// Gold and points searches send this as their search type.
constexpr const char* kGivenSearch = "3";

// A further history kind needs its api here, or its reply would not bring the result area back.
bool isHistory(std::string_view api)
{
    return api == Api::kGuildHistoryFundTransfers || api == Api::kGuildHistoryOwnerTransfers ||
           api == Api::kGuildHistoryGold || api == Api::kGuildHistoryPoints || api == Api::kGuildHistoryLevelGifts ||
           api == Api::kGuildHistoryTurnover;
}

} // namespace

LichSuGoldScroll::LichSuGoldScroll(int guildId, Size size) : DateRangeOverlay(guildId, size) {}

void LichSuGoldScroll::setUp()
{
    setUpOverlay("LichSuGoldScoll.csb");
    goldBox_ = addFormBox(*layout().get("Panel/PanelInput/panelInputGold/panel_value"), "gold");
    goldBox_->setAccepts(EditBox::Accepts::Digits);
    pointsBox_ = addFormBox(*layout().get("Panel/PanelInput/panelInputDiem/panel_value"), "points");
    pointsBox_->setAccepts(EditBox::Accepts::Digits);
    searchBox_ = addFormBox(*layout().get("Panel/PanelInput/panelTK/panel_value"), "search");

    const auto bind = [this](const char* path, int tag) {
        auto* button = layout().get<Button>(path);
        button->setTag(tag);
        onTap(button, [this, tag] { onButtonTouch(tag); });
    };
    bind("Panel/PanelInput/btn_lichFrom", kPickStart);
    bind("Panel/PanelInput/btn_lichTo", kPickEnd);
    bind("Panel/PanelInput/btn_tim", kSearch);
    bind("Panel/buttonClose", kClose);

    // `place` marks the spot: the menu copies its bounds but becomes a child of the same parent.
    // Unfolding goes through onButtonTouch() like a button tap, while folding is ignored.
    const auto addMenu = [this](Node& place, std::vector<DropDown::Entry> entries, int opener) {
        const Rect at = place.bounds();
        auto* menu = place.parent()->add<MenuRateTypeLSG>(
            {.at = {at.left(), at.top()}, .anchor = anchors::kTopLeft, .z = 6}, at.size, std::move(entries));
        menu->onChoose([this](const DropDown::Entry& entry) { onSelectRateBet(entry.id, entry.text); });
        menu->onExpand([this, opener](bool open) {
            if (open)
                onButtonTouch(opener);
        });
        return menu;
    };
    std::vector<DropDown::Entry> kinds;
    for (std::size_t i = 0; i < kKindKeys.size(); ++i)
        kinds.push_back({static_cast<int>(i) + 1, tr(kKindKeys[i])});
    kindMenu_ = addMenu(*layout().get("Panel/PanelInput/panel_goldTichLuy"), kinds, kOpenKinds);
    std::vector<DropDown::Entry> searchTypes;
    for (const auto& [code, key] : kSearchTypes)
        searchTypes.push_back({code, tr(key)});
    searchTypeMenu_ = addMenu(*layout().get("Panel/PanelInput/panelTK/panel_value_0"), searchTypes, kOpenSearchTypes);
    // Lists opened later lie over those of earlier rows.
    kindMenu_->setZ(8);

    // The first table carries the guild's id; those of later picks carry their kind.
    showTable(guildId());
    // The answer fills in both days through onWebserviceSuccess(); search() refuses to run while
    // either is empty.
    WebServiceManager::getInstance()->GetHistoryGoldAssociationDistanceDate();
}

// showTable() clears the area before it adds a table, so the first child is the current one. The
// result is null when the area is empty or holds something else, and should not be kept across a
// call of showTable().
ColumnTableBase* LichSuGoldScroll::table() const
{
    const auto& children = layout().get("Panel/PanelResult")->children();
    return children.empty() ? nullptr : dynamic_cast<ColumnTableBase*>(children.front().get());
}

void LichSuGoldScroll::onButtonTouch(int tag)
{
    switch (tag) {
    case kPickStart: dates().pick(DateRangeForm::kStart); break;
    case kPickEnd: dates().pick(DateRangeForm::kEnd); break;
    case kSearch: search(); break;
    case kOpenKinds: openMenu(kKindMenu); break;
    case kOpenSearchTypes: openMenu(kSearchTypeMenu); break;
    // Removal can destroy this overlay, so nothing may touch its members afterwards.
    case kClose: removeFromParent(); break;
    default: break;
    }
}

void LichSuGoldScroll::openMenu(Menu menu)
{
    // The two lists share code numbers: 2 is kOwnerTransfers in one and "menu_searchNick" in the
    // other. This records how to read the next choice.
    openMenu_ = menu;
    (menu == kKindMenu ? kindMenu_ : searchTypeMenu_)->expand(true);
    (menu == kKindMenu ? searchTypeMenu_ : kindMenu_)->expand(false);
    layout().get("Panel/PanelResult")->setVisible(false);
}

void LichSuGoldScroll::search()
{
    const std::string from = dates().start();
    const std::string to = dates().end();
    // The start day is checked first, so with both days missing the player is told of the start
    // alone.
    if (from.empty()) {
        app().showDialogTextNotify(tr("lang_DayStart"), nullptr);
        return;
    }
    if (to.empty()) {
        app().showDialogTextNotify(tr("lang_DayEnd"), nullptr);
        return;
    }
    const std::string kind = std::to_string(kind_);
    WebServiceManager& web = *WebServiceManager::getInstance();
    switch (kind_) {
    case kFundTransfers:
    case kOwnerTransfers:
        // With kind 2 and the nickname search chosen, this sends "2", the text of the search box
        // and "2" as the search type.
        web.GetHistoryGoldAssociation(from, to, kind, searchBox_->text(), std::to_string(searchType_));
        break;
    case kGoldGiven: web.GetHistoryGoldAssociation(from, to, kind, goldBox_->text(), kGivenSearch); break;
    case kPointsGiven: web.GetHistoryGoldAssociation(from, to, kind, pointsBox_->text(), kGivenSearch); break;
    // Level gifts and turnover show no filter panel, so no box is read for them.
    default: web.GetHistoryGoldAssociation(from, to, kind, "", ""); break;
    }
}

void LichSuGoldScroll::onSelectRateBet(int code, const std::string& /*text*/)
{
    if (openMenu_ != kKindMenu) {
        // A new search type changes the next request but not the table, so nothing is rebuilt
        // here.
        searchType_ = code;
        return;
    }
    kind_ = code;
    if (code < kFundTransfers || code > kTurnover)
        return;
    showTable(kind_);
}

// The table class and the panels follow `kind_`, not `number`, so `kind_` must be set before the
// call. With `kind_` at 4, for example, the points panel alone is visible and a
// TableLSGGoldDongGop is built.
void LichSuGoldScroll::showTable(int number)
{
    Node* area = layout().get("Panel/PanelResult");
    area->removeAllChildren();
    layout().get("Panel/PanelInput/panelTK")->setVisible(kind_ == kFundTransfers || kind_ == kOwnerTransfers);
    layout().get("Panel/PanelInput/panelInputGold")->setVisible(kind_ == kGoldGiven);
    layout().get("Panel/PanelInput/panelInputDiem")->setVisible(kind_ == kPointsGiven);
    const Size size = area->size();
    const Placement at{.anchor = anchors::kBottomLeft};
    switch (kind_) {
    case kFundTransfers:
    case kOwnerTransfers: area->add<TableLSBChuyenGold>(at, number, size, size); break;
    case kGoldGiven:
    case kPointsGiven: area->add<TableLSGGoldDongGop>(at, number, size, size); break;
    case kLevelGifts: area->add<TableLSGTangGold>(at, number, size, size); break;
    default: area->add<TableLSGDoangSo>(at, number, size, size); break;
    }
}

void LichSuGoldScroll::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (!reply)
        return;
    // Matched by name alone, so a history reply that reports failure also ends the loading and
    // shows the area.
    if (isHistory(api)) {
        app().hideLoading();
        layout().get("Panel/PanelResult")->setVisible(true);
    } else if (auto* range = Api::kGuildHistoryDates.match(api, reply)) {
        app().hideLoading();
        if (range->succeeded())
            dates().setDays(range->getBegin(), range->getCur());
    }
}
