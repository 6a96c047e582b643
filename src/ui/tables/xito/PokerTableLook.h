#pragma once

#include "ui/tables/xito/PokerScene.h"

#include "games/Card.h"
#include "games/rules/CardIds.h"
#include "ui/framework/Money.h"
#include "ui/framework/Tags.h"
#include "ui/framework/chat/ListEmotion.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/common/CardTableStyles.h"
#include "ui/tables/common/Chips.h"
#include "ui/tables/common/TopPanelTLMN.h"
#include "ui/tables/xito/CommunityCards.h"
#include "ui/tables/xito/PokerActionBar.h"
#include "ui/tables/xito/PokerBidSlider.h"

/// What the Poker table's sources share: its sizes, colours and the places of its cards and chips.
namespace poker_table {

using poker::TurnAnswer;

inline constexpr int kFolded = 1;
inline constexpr int kHoleCards = 2;

inline constexpr int kResultTableTag = 999;
inline constexpr int kChatBubbleTag = 123;
inline constexpr int kEmoticonBubbleTag = 124;
inline constexpr int kBubbleZ = 100;
inline constexpr float kChatSeconds = 3;
inline constexpr int kSeatCount = GameId::seatsAt(GameId::Poker);
inline constexpr int kJackpotWinTag = 555;
/// Of a chip on its way to the pot, which a later gathering leaves alone.
inline constexpr int kSweptChip = 1;
inline constexpr float kSeenScale = 0.7F;
inline constexpr float kHiddenScale = 0.4F;
inline constexpr float kChipScale = 0.25F;
inline constexpr float kCardY = 25;
inline constexpr Color kDimmed{134, 134, 134};
inline constexpr Color kActionGreen{9, 161, 30};

/// The screen seats whose chips stack at the right end of the bet, towards the middle of the table.
inline constexpr int kRightStacks[] = {5, 6, 7};

/// How hole cards lie on a seat's card panel.
struct HoleFan {
    float scale = kSeenScale;
    float divisor = 3;
    float firstTurn = 0;
    float laterTurn = 0;
    /// The own seat, when it shows somebody else, moves its card panel here.
    std::optional<Vec2> panelAt;

    float rotation(int card) const { return card == 0 ? firstTurn : laterTurn; }
};

inline HoleFan holeFanOf(const Z708Player& seat, long long ownUserId)
{
    const Z708User* user = seat.getUserInfo();
    if (!user || user->id == ownUserId)
        return {};
    if (seat.seatIndex < 0 || seat.seatIndex > 8)
        return {.scale = kHiddenScale};
    if (seat.seatIndex == 0)
        return {kHiddenScale, 5, -3, 7, Vec2(170, 40)};
    return seat.seatIndex <= 4 ? HoleFan{kHiddenScale, 5, -3, 7} : HoleFan{kHiddenScale, 5, -7, 3};
}

inline BettingSeatStyle pokerSeats()
{
    return {
        .betPlaces =
            {{270, 60}, {170, 20}, {150, -60}, {35, -100}, {0, -100}, {0, -100}, {-55, -100}, {-150, -60}, {-200, 20}},
        .betFont = kBoldFont,
        .ownCards = {.scale = kSeenScale},
        .otherCards = {.scale = kSeenScale}};
}

inline bool stacksRight(const Z708Player& seat)
{
    return std::ranges::count(kRightStacks, seat.seatIndex) > 0;
}

inline std::string dotted(double amount)
{
    return formatGold(std::trunc(amount));
}

} // namespace poker_table
