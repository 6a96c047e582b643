/*
 * Fills a layout with a table's titles, gold, turn time and rules, and connects its buttons to the
 * listener's answers. showDialog stores the offer before anything else, because the rule texts and
 * the check for dependent rules read it from there. The layout is loaded anew on each call, so its
 * buttons are wired again each time.
 */
#include "ui/framework/dialogs/DialogNotifyDataLayer.h"

#include "ui/framework/Money.h"

namespace {

constexpr std::size_t kMaxTitleBytes = 25;
/// The rules start behind their caption.
constexpr std::string_view kIndent = "           ";
constexpr int kChanBoU = 2;

// Rule ids count per game, so the same id means different rules in different games. A nonzero
// needs is the id of another rule that the offer must also contain; 0 sets no condition.
const struct {
    int gameId;
    int ruleId;
    const char* key;
    int needs = 0;
} kRules[] = {
    {GameId::TLMN, 1, "luat_miennam"},
    {GameId::TLMN, 2, "luat_demla"},
    {GameId::TLMN, 3, "luat_mienbac"},
    {GameId::TLMN, 4, "luat_nhatantat"},
    {GameId::Phom, 1, "rule_chot_ha_u_de"},
    {GameId::Phom, 2, "rule_ca_k"},
    {GameId::Phom, 3, "rule_dong_hoa"},
    {GameId::Phom, 4, "rule_u_thong"},
    {GameId::Phom, 5, "rule_u_k"},
    {GameId::Phom, 10, "rule_tu_ha_u"},
    {GameId::XiTo, 1, "luat_tudongtheola2"},
    {GameId::XiTo, 3, "luat_taymax"},
    {GameId::Poker, 1, "luat_taymax"},
    {GameId::Chan, 1, "Chan_LuatBao"},
    {GameId::Chan, kChanBoU, "Chan_LuatBoU"},
    {GameId::Chan, 3, "Chan_LuatUXuong", kChanBoU},
    {GameId::Chan, 4, "Chan_LuatKoUXuong", kChanBoU},
    {GameId::Chan, 5, "Chan_LuatUDuoi4Diem", kChanBoU},
    {GameId::Chan, 6, "Chan_LuatChoiNuoiGa"},
    {GameId::SamLoc, 1, "luat_samgiaungheo"},
    {GameId::CoUp, 1, "rule_an_quan"},
};

} // namespace

void DialogNotifyDataLayer::showDialog(Offer offer, bool withButtons, IDialogActionListener* listener)
{
    offer_ = std::move(offer);
    // The limit counts bytes, not letters, so accented text reaches it sooner. A title of 25 bytes
    // stays whole; one of 26 is cut and gets the dots.
    if (offer_.title1.size() > kMaxTitleBytes)
        offer_.title1 = std::string(text::cut(offer_.title1, kMaxTitleBytes)) + "...";

    // Takes away the layout of an earlier call, which would otherwise stay beneath the new one.
    content().removeChildByName("layerdata");
    auto* layout =
        content().add<Layout>({.name = "layerdata"}, withButtons ? "NotifyDataLayer.csb" : "NotifyDataLayerRule.csb");
    layout->setPosition(center() - layout->center());
    layout->get<Label>("Panel_Main/Text_Title1")->setText(offer_.title1);
    layout->get<Label>("Panel_Main/Text_Title2")->setText(offer_.title2);
    layout->get<Label>("Panel_Gold/Text_Gold")->setText(formatGold(static_cast<double>(offer_.gold)));
    layout->get<Label>("Panel_Time/Text_Time")->setText(getStrTime(offer_.turnTime, offer_.gameId));
    layout->get<Label>("Panel_Rule/Text_Rule")->setText(rulesText());
    wireButtons(*layout, withButtons);

    show();
    // A question waits for its answer; the card to read goes by itself and keeps nothing behind it from a tap.
    toogleFadeBlackLayer(withButtons);
    if (!withButtons)
        removeTouchEventListener();
    setActionDialogListener(listener);
}

void DialogNotifyDataLayer::wireButtons(Layout& layout, bool withButtons)
{
    const auto refuse = [this] {
        hide();
        reportCancel(DialogTag::Invitation);
        // Set after the report, so the listener still finds the old value, and whatever it sets
        // itself is overwritten here.
        app().lobbyFlag = true;
    };
    onTap(layout.get<Button>("Button_Close"), refuse);
    // Only the layout with buttons is asked for the three controls below.
    if (!withButtons)
        return;
    onTap(layout.get<Button>("Button_Cancel"), refuse);
    onTap(layout.get<Button>("Button_Ok"), [this] {
        hide();
        reportOK(DialogTag::Invitation);
        app().lobbyFlag = false;
    });
    layout.get<CheckBox>("CheckBox_Deny")->onChange([](bool deny) {
        playClick();
        Switch::kDenyInvitations.set(deny);
    });
}

std::string DialogNotifyDataLayer::rulesText() const
{
    std::string list;
    for (const int ruleId : offer_.ruleIds) {
        const std::string rule = getRulesFormID(ruleId, offer_.gameId);
        // An unknown rule adds neither text nor dash: if the second of three ids is unknown, the
        // first and third are joined by a single dash.
        list += (list.empty() || rule.empty() ? "" : " - ") + rule;
    }
    if (offer_.solo)
        list += (offer_.ruleIds.empty() ? "" : "- ") + tr("key_room_solo");
    return std::string(kIndent) + (list.empty() ? tr("title_no_rule") : list);
}

std::string DialogNotifyDataLayer::getStrTime(int turnTime, int gameId)
{
    using namespace GameId;
    constexpr int kTurnGames[] = {TLMN, Phom, XiTo, Poker, ChanOld, Lieng, SamLoc, CoTuong, CoUp, Chan};
    // A game that is neither in the list nor MauBinh gets no word for its speed.
    if (gameId != MauBinh && std::ranges::count(kTurnGames, gameId) == 0)
        return {};
    // The usual time is the middle word, and anything above or below it is slow or fast. A turn of
    // 30 is slow in TLMN, where 20 is usual, but fast in MauBinh, where 60 is.
    const int usual = gameId == MauBinh ? 60 : 20;
    return tr(turnTime == usual ? "luat_trungbinh" : turnTime > usual ? "luat_cham" : "luat_nhanh");
}

std::string DialogNotifyDataLayer::getRulesFormID(int ruleId, int gameId) const
{
    // The table has no rows for ChanOld, which shares those of Chan.
    const int game = gameId == GameId::ChanOld ? GameId::Chan : gameId;
    for (const auto& rule : kRules)
        if (rule.gameId == game && rule.ruleId == ruleId && (rule.needs == 0 || checkRules(rule.needs)))
            return tr(rule.key);
    return {};
}
