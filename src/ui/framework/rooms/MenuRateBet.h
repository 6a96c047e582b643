#pragma once

#include "ui/framework/Ui.h"
#include "ui/framework/rooms/RoomListeners.h"

#include <array>

/// The list that picks the unit of the bet buttons. Closed, it shows the unit in force; it opens upward.
class MenuRateBet : public Widget {
public:
    struct Unit {
        const char* textKey;
        long long amount;
    };
    static constexpr std::array<Unit, 3> kUnits{
        {{"donvi_ty", 1'000'000'000}, {"donvi_trieu", 1'000'000}, {"donvi_ngin", 1'000}}};
    static constexpr int kNoUnit = -1;
    static constexpr int kBillion = 0;
    static constexpr int kThousand = 2;

    explicit MenuRateBet(IMenuCreateRoomListener& listener);

    /// Also tells the listener.
    void select(int unit);
    void expand(bool open);
    /// Open, or still moving.
    bool isExpand() const;
    void disable();

private:
    void onUnitTapped(int unit);
    bool takesTouchAt(Vec2 position);
    void close();
    void grow(float seconds);
    void updatelist();

    IMenuCreateRoomListener& listener_;
    Panel* panel_;
    std::vector<Text*> rows_;
    int selected_ = kThousand;
    bool open_ = false;
};
