#pragma once

#include "ui/framework/panes/DropDown.h"
#include "ui/framework/panes/FullScreenDialog.h"

/// Hears which gold a transfer is paid from.
class IMenuTransGold {
public:
    virtual void onSelectItem(int method) = 0;

protected:
    ~IMenuTransGold() = default;
};

/// Sends gold to a player by nickname: the player's own gold directly, or a guild owner's guild gold behind the
/// second-level password. It shows the gold that can be spent, the most that may go now and what will remain, and
/// asks before it sends. It stays open after a transfer.
class TransGoldScence : public FullScreenDialog, public IMenuTransGold, public IDialogActionListener {
public:
    /// Own gold first; any other mode starts with the guild's.
    static constexpr int kPlayerMode = 1;

    explicit TransGoldScence(int tag) : FullScreenDialog(tag, {.title = tr("movegold"), .panelInset = 95}) {}

    /// Call once, after the dialog is made.
    void setType(int mode);
    /// The receiver; asks at once for the most that may be sent (in guild mode the guild's, whatever the receiver).
    void setNickName(const std::string& nick);

    void onSelectItem(int method) override;
    void onDialogOK(int tag, int value, void* data) override;
    void onDialogCancel(int tag, int value, void* data) override;
    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

    /// The transfer button.
    void touchBtnXacNhanEvent();

    long long currentGold() const { return currentGold_; }
    long long remainingGold() const { return remainingGold_; }
    long long maximum() const { return maximum_; }
    const std::string& amount() const { return amount_; }

protected:
    void setUp() override;

private:
    /// The number that stands for each source depends on the mode.
    int guildMethod() const { return type_ == kPlayerMode ? 1 : 2; }
    int ownMethod() const { return type_ == kPlayerMode ? 2 : 1; }
    bool isGuildGold() const { return method_ == guildMethod(); }

    void addBoxes(Size panel);
    void addFigures();
    void addMethods();
    void onAmountReturn();
    /// The typed amount, clamped to the maximum; gives whether it had to be.
    bool takeAmount();
    void askForMaximum();
    void startGuildTransfer(const CheckWallet& wallet);
    void useOwnGold();
    void showMaximum(long long maximum);
    void showFigures();

    int type_ = 2;
    int method_ = 2;
    long long currentGold_ = 0;
    long long remainingGold_ = 0;
    long long maximum_ = 0;
    /// Decimal digits, as last accepted by the amount box; empty while it was never changed.
    std::string amount_;
    std::string receiver_;

    EditBox* receiverBox_ = nullptr;
    EditBox* amountBox_ = nullptr;
    Label* maximumLabel_ = nullptr;
    Label* currentValue_ = nullptr;
    Label* remainingValue_ = nullptr;
    /// Where the boxes start, and the current-gold bar.
    Rect receiverFrame_;
    float receiverCaptionTop_ = 0;
    Rect currentBar_;
    DropDown* methods_ = nullptr;
};
