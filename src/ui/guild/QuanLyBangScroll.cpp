/*
 * Searches what guild members gave and received between two days, and opens a gold transfer to a
 * member picked from the results. The chosen criterion shapes the value box through `kCriteria`
 * and goes out with the search. setUp() asks for the allowed date bounds and the default days,
 * which come back as separate replies. The results table is built once and stays hidden until a
 * search is answered; unfolding the criteria list hides it again.
 */
#include "ui/guild/QuanLyBangScroll.h"

#include "ui/framework/DialogRegistry.h"
#include "ui/framework/Money.h"
#include "ui/framework/Tags.h"
#include "ui/guild/DateRangeForm.h"
#include "ui/guild/GuildMenus.h"
#include "webservice/WebServiceManager.h"

#include <fmt/format.h>

namespace {

constexpr float kRegroupDelay = 0.1F;

/// What choosing a criterion does to the form: the value box's placeholder, the two hints beside it, and its keyboard.
struct CriterionLook {
    // Names the entry in the criteria list as well as the placeholder.
    const char* key;
    bool atLeastShown;
    bool unitShown;
    bool digits;
};
// Indexed by criterion id minus one, so the rows must keep the order of Criterion: kAccountCode is
// 3 and reads row 2, "menu_MaTK".
constexpr CriterionLook kCriteria[] = {
    {"menu_GoldTichLuy", true, true, true},
    {"menu_DiemTichLuy", true, false, true},
    {"menu_MaTK", false, false, true},
    {"menu_NickEmail", false, false, false},
};

/// "1250000" and "1.250.000" give "1.250.000"; text that is no number gives "0".
std::string regrouped(std::string_view typed)
{
    return formatGold(static_cast<double>(readGold(typed)));
}

} // namespace

ItemQLBUserCell::ItemQLBUserCell() : ColumnRow("ItemQLVUser.csb", true)
{
    auto* button = layout().get<Button>("PanelResult/Panel_0_0_0/Panel_LabelChuyerGold/Button_1");
    button->setTag(0);
    // Takes the nickname at the tap, so a refilled row opens the transfer to the member it shows
    // now.
    onTap(button, [this] { openGuildTransfer(*this, nick_); });
}

void ItemQLBUserCell::setItem(const SearchManagerAssociationInfo& info)
{
    // Kept whole, since the transfer needs the full nickname while the column below may show it
    // shortened.
    nick_ = info.getNick();
    // The server does not number these rows, so the band follows their place.
    setColumns(position, {{"Panel_labelNick", text::shorten(info.getNick(), kNickBytes)},
                          {"Panel_LabelChuyenTuGoldBang", goldColumn(info.getGoldCont())},
                          {"Panel_LabelDiemTichLuy", formatGold(static_cast<double>(info.getExpCont()))},
                          {"Panel_LabelGoldTichLuy", goldColumn(info.getAssGoldTransfer())},
                          {"Panel_LabelChuyenTuBangChu", goldColumn(info.getOwnerGoldTransfer())}});
}

TableQLBUserScrolll::TableQLBUserScrolll(int guildId, Size size)
    : ColumnTable(guildId, size, size, {.layout = "TableQLBUser.csb", .listInLayout = true, .scrollUnfolds = false},
                  {Api::kGuildManagementSearch})
{}

void TableQLBUserScrolll::onRowTap(int index)
{
    // Takes the nickname from the item behind the row, which leads to the same transfer as the
    // row's own button.
    openGuildTransfer(*this, items().at(static_cast<std::size_t>(index))->getNick());
}

// Climbs from the parent of `from` and stops at the nearest BangHoiDialog_renew; `from` itself is
// not tested. If there is none above it, openDialog() gets a null holder.
void openGuildTransfer(const Node& from, const std::string& nick)
{
    Node* dialog = nullptr;
    for (Node* node = from.parent(); node && !dialog; node = node->parent())
        if (dynamic_cast<BangHoiDialog_renew*>(node))
            dialog = node;
    openDialog(dialogs::GoldTransfer{.type = dialogs::GoldTransfer::kFromGuild,
                                     .nickName = nick,
                                     .tag = DialogTag::TransferTo},
               ZOrder::Dialog, dialog);
}

QuanLyBangScroll::QuanLyBangScroll(int guildId, Size size) : DateRangeOverlay(guildId, size) {}

void QuanLyBangScroll::setUp()
{
    setUpOverlay("QuanLyBangScroll.csb");
    Node* input = layout().get("Panel/PanelInput");
    const auto bind = [this](const char* path, int tag) {
        auto* button = layout().get<Button>(path);
        button->setTag(tag);
        onTap(button, [this, tag] { onButtonTouch(tag); });
    };
    bind("Panel/PanelInput/btn_lichFrom", kPickStart);
    bind("Panel/PanelInput/btn_lichTo", kPickEnd);

    std::vector<DropDown::Entry> entries;
    // Ids run from 1 to 4 and read rows 0 to 3. onSelectRateBet() gets the same ids back.
    for (int id = kGoldGiven; id <= kNickOrEmail; ++id)
        entries.push_back({id, tr(kCriteria[id - 1].key)});
    Node* menuPlace = layout().get("Panel/PanelInput/panel_goldTichLuy");
    const Rect place = menuPlace->bounds();
    menu_ = input->add<MenuRateType>({.at = {place.left(), place.top()}, .anchor = anchors::kTopLeft, .z = 6},
                                     place.size, entries);
    menu_->onChoose([this](const DropDown::Entry& entry) { onSelectRateBet(entry.id, entry.text); });
    // Opening the list hides the results until the next answer.
    menu_->onExpand([this](bool open) {
        if (open)
            onButtonTouch(kOpenMenu);
    });

    value_ = addFormBox(*layout().get("Panel/PanelInput/panel_gold"), "value");
    // Row 0 belongs to kGoldGiven, the initial `criterion_`; no choice has been made yet to set
    // the placeholder.
    value_->setPlaceholder(tr(kCriteria[0].key));
    value_->onReturn([this] { editBoxReturn(); });

    Node* resultArea = layout().get("Panel/PanelResult");
    results_ = resultArea->add<TableQLBUserScrolll>({.anchor = anchors::kBottomLeft}, guildId(), resultArea->size());
    resultArea->setVisible(false);
    bind("Panel/PanelInput/btn_tim", kSearch);
    bind("Panel/buttonClose", kClose);

    WebServiceManager& web = *WebServiceManager::getInstance();
    // The two answers may come in either order, as each is matched and applied on its own in
    // onWebserviceSuccess().
    web.GetHistoryGoldAssociationDistanceDate();
    web.GetMinMaxSearchManagerAssociation();
}

void QuanLyBangScroll::close()
{
    removeFromParent();
}

void QuanLyBangScroll::onButtonTouch(int tag)
{
    switch (tag) {
    case kPickStart: dates().pick(DateRangeForm::kStart); break;
    case kPickEnd: dates().pick(DateRangeForm::kEnd); break;
    case kSearch: search(); break;
    case kOpenMenu:
        // Reached from the menu's own unfolding as well as from a direct call with this tag, which
        // is why the menu is also told to expand.
        layout().get("Panel/PanelResult")->setVisible(false);
        menu_->expand(true);
        break;
    case kClose: close(); break;
    default: break;
    }
}

void QuanLyBangScroll::search()
{
    const std::string start = dates().start();
    const std::string end = dates().end();
    if (start.empty()) {
        app().showDialogNotify(tr("lang_DayStart"));
        return;
    }
    if (end.empty()) {
        app().showDialogNotify(tr("lang_DayEnd"));
        return;
    }
    const std::string value = value_->text();
    // The text is passed on as it stands, including the dots that editBoxReturn() put into an
    // amount. An empty box is sent as "0".
    WebServiceManager::getInstance()->GetSearchManagerAssociation(start, end, std::to_string(criterion_),
                                                                  value.empty() ? "0" : value);
}

void QuanLyBangScroll::onSelectRateBet(int id, const std::string& /*text*/)
{
    criterion_ = id;
    // Keeps the index inside `kCriteria`. Choosing id 2, for example, reads row 1: the "at least"
    // hint shows, the unit hides and the box accepts digits.
    if (id >= kGoldGiven && id <= kNickOrEmail) {
        const CriterionLook& look = kCriteria[id - 1];
        value_->setPlaceholder(tr(look.key));
        layout().get("Panel/PanelInput/Text_4")->setVisible(look.atLeastShown);
        layout().get("Panel/PanelInput/Text_5")->setVisible(look.unitShown);
        value_->setAccepts(look.digits ? EditBox::Accepts::Digits : EditBox::Accepts::Anything);
    }
    // What was typed for one criterion, such as an amount, would be meaningless under another,
    // such as a nickname.
    value_->setText("");
}

void QuanLyBangScroll::editBoxReturn()
{
    // Account codes and nicknames stay as typed: regrouping would put dots into a code and turn a
    // nickname such as "abc" into "0".
    if (criterion_ != kGoldGiven && criterion_ != kPointsGiven)
        return;
    // Worked out now and captured by value, so the delayed call writes the text as it was when
    // editing ended.
    const std::string grouped = regrouped(value_->text());
    after(kRegroupDelay, [this, grouped] { value_->setText(grouped); });
}

void QuanLyBangScroll::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (!reply)
        return;
    if (auto* bounds = Api::kGuildSearchDates.match(api, reply)) {
        app().hideLoading();
        if (!bounds->succeeded())
            return;
        format_ = bounds->getFormat();
        // The bounds limit which days can be used, while the reply handled next sets the days
        // themselves.
        dates().setBounds(bounds->getMinDate(), bounds->getMaxDate());
        layout().get<Label>("Panel/PanelInput/T_0")->setText(bounds->getMessage());
    } else if (auto* range = Api::kGuildHistoryDates.match(api, reply)) {
        app().hideLoading();
        if (range->succeeded())
            dates().setDays(range->getBegin(), range->getEnd());
    } else if (auto* found = Api::kGuildManagementSearch.match(api, reply)) {
        app().hideLoading();
        // An expired token is not reported as a failed search: the area is shown and no message
        // appears.
        if (found->succeeded() || found->getStatus() == WebStatus::kTokenExpired)
            layout().get("Panel/PanelResult")->setVisible(true);
        else
            app().showDialogNotify(found->getMess());
    }
}
