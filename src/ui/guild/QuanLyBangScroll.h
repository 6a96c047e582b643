#pragma once

#include "ui/guild/ColumnTable.h"
#include "ui/guild/DateRangeForm.h"
#include "webservice/models/GuildGoldModels.h"

#include <string>
#include <string_view>

class MenuRateType;

/// A member's row of the management search: what they gave and received, and the button that sends them guild gold.
class ItemQLBUserCell : public ColumnRow {
public:
    /// Nicknames longer than this many bytes are cut, with "...".
    static constexpr std::size_t kNickBytes = 16;

    ItemQLBUserCell();
    void setItem(const SearchManagerAssociationInfo& info);
    const std::string& nick() const { return nick_; }

private:
    std::string nick_;
};

/// The results of the management search; a row, or its button, opens the transfer of guild gold to that member.
class TableQLBUserScrolll : public ColumnTable<ListSearchManagerAssociation, ItemQLBUserCell> {
public:
    TableQLBUserScrolll(int guildId, Size size);
    void onRowTap(int index) override;
};

/// Opens the transfer out of the guild's gold to that member, over the guild dialog that holds `from`.
void openGuildTransfer(const Node& from, const std::string& nick);

/// The leader's search of what each member gave and received between two days, by one of four criteria. It lies over
/// the whole guild dialog until its close button or the back key.
class QuanLyBangScroll : public DateRangeOverlay {
public:
    static constexpr int kTag = 2105;
    static constexpr std::string_view kName = "QuanLyBangScroll";
    /// The buttons, by tag.
    enum Buttons { kPickStart = 0, kPickEnd = 1, kSearch = 2, kOpenMenu = 3, kClose = 10 };
    /// The criteria, by id.
    enum Criterion { kGoldGiven = 1, kPointsGiven = 2, kAccountCode = 3, kNickOrEmail = 4 };

    QuanLyBangScroll(int guildId, Size size);

    void onButtonTouch(int tag);
    void onSelectRateBet(int id, const std::string& text);
    /// Regroups an amount of the first two criteria, a tenth of a second later.
    void editBoxReturn();
    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

    int criterion() const { return criterion_; }
    EditBox& valueBox() const { return *value_; }
    MenuRateType& menu() const { return *menu_; }
    TableQLBUserScrolll& results() const { return *results_; }

protected:
    void setUp() override;

private:
    void search();
    void close();

    int criterion_ = kGoldGiven;
    std::string format_;
    EditBox* value_ = nullptr;
    MenuRateType* menu_ = nullptr;
    TableQLBUserScrolll* results_ = nullptr;
};
