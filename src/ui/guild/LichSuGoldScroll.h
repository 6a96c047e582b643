#pragma once

#include "ui/framework/Ui.h"
#include "ui/framework/panes/WebReplies.h"
#include "ui/guild/DateRangeForm.h"

#include <string>
#include <string_view>

class ColumnTableBase;
class MenuRateTypeLSG;

/// The leader's gold history of the guild: one of six kinds between two days, with the filter of the kind, shown by
/// the history table of that kind. It lies over the whole guild dialog until its close button or the back key.
class LichSuGoldScroll : public DateRangeOverlay {
public:
    static constexpr int kTag = 2106;
    static constexpr std::string_view kName = "LichSuGoldScroll";
    /// The buttons, by tag.
    enum Buttons { kPickStart = 0, kPickEnd = 1, kSearch = 2, kOpenKinds = 3, kOpenSearchTypes = 4, kClose = 10 };
    /// The history kinds.
    enum Kind {
        kFundTransfers = 1,
        kOwnerTransfers = 2,
        kGoldGiven = 3,
        kPointsGiven = 4,
        kLevelGifts = 5,
        kTurnover = 6
    };
    /// Which list was opened last.
    enum Menu { kKindMenu = 1, kSearchTypeMenu = 2 };

    LichSuGoldScroll(int guildId, Size size);

    void onButtonTouch(int tag);
    void onSelectRateBet(int code, const std::string& text);
    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

    int kind() const { return kind_; }
    int searchType() const { return searchType_; }
    MenuRateTypeLSG& kindMenu() const { return *kindMenu_; }
    MenuRateTypeLSG& searchTypeMenu() const { return *searchTypeMenu_; }
    /// The table of the kind, in the result area.
    ColumnTableBase* table() const;

protected:
    void setUp() override;

private:
    void search();
    /// Replaces the table by one of the current kind, made with that number.
    void showTable(int number);
    void openMenu(Menu menu);

    int kind_ = kFundTransfers;
    int searchType_ = 1;
    Menu openMenu_ = kKindMenu;
    EditBox* goldBox_ = nullptr;
    EditBox* pointsBox_ = nullptr;
    EditBox* searchBox_ = nullptr;
    MenuRateTypeLSG* kindMenu_ = nullptr;
    MenuRateTypeLSG* searchTypeMenu_ = nullptr;
};
