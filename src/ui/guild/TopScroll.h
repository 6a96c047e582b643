#pragma once

#include "ui/framework/panes/RequestedRows.h"
#include "ui/guild/BangHoiDialog_renew.h"
#include "ui/guild/ISwitchBangHoi.h"
#include "webservice/models/GuildModels.h"
#include "webservice/models/GuildTopModels.h"

#include <array>
#include <optional>

class Z708BaseAvatar;

/// One guild of a top list: its rank with a medal for the first three, its picture, name, leader, level and members,
/// and the figure that the list ranks by.
class TopGuildItemCell : public Node {
public:
    static constexpr float kHeight = 128;
    /// The panels of the kinds 1 to 6, each with its own figure.
    static constexpr std::array<const char*, 6> kKindPanels{
        "panelBangManh", "panelBangNapThe",      "panelBangTichLuy",
        "panelPhuBang",  "panelBangThuongNhieu", "panelBangLevel",
    };

    explicit TopGuildItemCell(float width);

    void setIndex(int index) { index_ = index; }
    void setKind(int kind) { kind_ = kind; }
    void setItem(const GuideTopStrongInMonthInfo& guild);
    void highlight(bool on);

private:
    int index_ = 0;
    int kind_ = 1;
    Node* item_;
    Z708BaseAvatar* avatar_ = nullptr;
};

/// A row of the guild's quick news among the tops. It shows nothing of a guild yet: only its highlight follows the
/// finger.
class TopGuildItemTinNhanhCell : public Node {
public:
    explicit TopGuildItemTinNhanhCell(float width);

    void setItem(const GuideKeySearchInfo& /*info*/) {}
    void highlight(bool on);

private:
    Node* item_;
};

/// One of the guild top lists, in the guild dialog's right area: the strongest guilds of the month, the top deposits
/// and contributions, the richest guilds, the highest rewards and the guilds rising in level. A row opens the guild's
/// card.
class TopScroll : public BaseBHLayer, public ScopedWebListener {
public:
    enum Kind { kStrong = 1, kDeposit = 2, kContributed = 3, kRich = 4, kReward = 5, kLevelUp = 6 };
    static constexpr int kTableTag = 97;

    TopScroll(int kind, Size size, Size expandedSize);

    /// The kind of the list on show.
    int shownKind() const { return shownKind_; }
    const std::vector<RefPtr<GuideTopStrongInMonthInfo>>& rows() const { return rows_->rows().items(); }
    TableView& table() const { return *table_; }

    void setListenSwitchGuild(ISwitchBangHoi* listener) { switchListener_ = listener; }
    /// Hands the row's guild to the switch listener, if there is one.
    void callBackSwitchGuild(int index);

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;
    void doExpand() override;

private:
    void onScrolled();

    TableView* table_ = nullptr;
    int shownKind_ = 0;
    std::optional<RequestedRows<ListGuideTopStrongMonth, TopGuildItemCell>> rows_;
    ISwitchBangHoi* switchListener_ = nullptr;
};
