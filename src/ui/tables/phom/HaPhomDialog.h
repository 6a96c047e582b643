#pragma once

#include "games/rules/CardIds.h"
#include "ui/framework/dialogs/Z708BaseDialog.h"

class IGetPhomSelected {
public:
    virtual ~IGetPhomSelected() = default;
    virtual void onPhomSelected(const CardIds& cards) = 0;
};

/// Two melds of the lay-down proposal that share a card, side by side. A tap on one completes it with the best
/// melds among the rest of the proposal and hands the cards to the listener.
class HaPhomDialog final : public Z708BaseDialog {
public:
    static constexpr const char* kName = "dialogHP";

    explicit HaPhomDialog(int tag);

    void setlistenPhomSelected(IGetPhomSelected* listener) { listener_ = listener; }
    /// The close button hides the dialog and says so here; a later tap on the lay-down button shows it again.
    std::function<void()> onClosed;

    void setdata(const CardIds& first, const CardIds& second, const CardIds& third);
    void show() override;

    /// What a choice of the first (1) or the second (2) alternative lays down.
    CardIds choice(int alternative) const;

protected:
    void setUp() override;

private:
    void layOut(const char* panel, const CardIds& cards);
    void choose(int alternative);

    Layout* layout_ = nullptr;
    CardIds first_, second_, third_;
    IGetPhomSelected* listener_ = nullptr;
};
