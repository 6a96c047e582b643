#pragma once

#include "ui/framework/Ui.h"
#include "ui/framework/panes/WebReplies.h"

#include <string>
#include <string_view>

class ColumnTableBase;
class DateRangeForm;
class MenuRateTypeLSG;

/// The leader's gold history of the guild: one of six kinds between two days, with the filter of the kind, shown by
/// the history table of that kind. It lies over the whole guild dialog until its close button or the back key.
class LichSuGoldScroll : public Node, public ScopedWebListener {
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
    DateRangeForm& dates() const { return *dates_; }
    MenuRateTypeLSG& kindMenu() const { return *kindMenu_; }
    MenuRateTypeLSG& searchTypeMenu() const { return *searchTypeMenu_; }
    /// The table of the kind, in the result area.
    ColumnTableBase* table() const;
    Layout& layout() const { return *layout_; }

protected:
    void setUp() override;

private:
    void search();
    void showTable();
    void openMenu(Menu menu);

    int guildId_;
    Size size_;
    int kind_ = kFundTransfers;
    int searchType_ = 1;
    Menu openMenu_ = kKindMenu;
    Layout* layout_ = nullptr;
    DateRangeForm* dates_ = nullptr;
    EditBox* goldBox_ = nullptr;
    EditBox* pointsBox_ = nullptr;
    EditBox* searchBox_ = nullptr;
    MenuRateTypeLSG* kindMenu_ = nullptr;
    MenuRateTypeLSG* searchTypeMenu_ = nullptr;
};
