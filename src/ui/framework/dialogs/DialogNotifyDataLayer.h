#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"

/// A table's terms: as an invitation or a question with two buttons, or as a card to read.
class DialogNotifyDataLayer : public Z708BaseDialog {
public:
    struct Offer {
        std::string title1;
        std::string title2;
        long long gold = 0;
        std::vector<int> ruleIds;
        bool solo = false;
        int gameId = 0;
        int turnTime = 0;
    };

    using Z708BaseDialog::Z708BaseDialog;

    void showDialog(Offer offer, bool withButtons, IDialogActionListener* listener);

    /// Fast, middling or slow, in words.
    static std::string getStrTime(int turnTime, int gameId);
    /// Empty for a rule that the game lacks, or that depends on one that the shown offer lacks.
    std::string getRulesFormID(int ruleId, int gameId) const;
    bool checkRules(int ruleId) const { return std::ranges::count(offer_.ruleIds, ruleId) > 0; }

private:
    void wireButtons(Layout& layout, bool withButtons);
    std::string rulesText() const;

    Offer offer_;
};
