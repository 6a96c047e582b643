#pragma once

#include "ui/framework/Ui.h"

#include <array>

/// A row of the room list: room, bet, players, host and notes.
class RoomItemCell : public TableCell {
public:
    static constexpr Size kSize{1110, 70};
    /// The left edge of each column, which the header shares.
    static constexpr std::array<float, 5> kColumns = {0, kDesignWidth * 0.1484375F, kDesignWidth * 0.3684375F,
                                                      kDesignWidth * 0.5584375F, kDesignWidth * 0.7584375F};
    static constexpr float kTextInset = 10;

    void loadData(Z708Room* room);
    Z708Room* room() const { return room_.get(); }
    void highLight(bool on) { highlight_->setVisible(on); }

protected:
    void setUp() override;

private:
    Label* addText(float x, const char* name);
    void updateShowStatusCurUser();
    void showSeatIcons();
    void showHeadCount();

    RefPtr<Z708Room> room_;
    NineSlice* background_ = nullptr;
    NineSlice* highlight_ = nullptr;
    Label* name_ = nullptr;
    Label* bet_ = nullptr;
    Label* host_ = nullptr;
    Label* notes_ = nullptr;
    std::array<Sprite*, 4> seatIcons_{};
    /// Stand in for the seat icons at a table with more seats.
    Sprite* crowdIcon_ = nullptr;
    Label* headCount_ = nullptr;
};
