/*
 * Builds the settings with which the card tables differ from the defaults of `SeatedTableStyle`.
 * Each public function returns a fresh value and keeps no state, so a caller may change its copy
 * freely. Xi To, Lieng and Poker start from `betting` and then overwrite single fields, while the
 * others are written out in one initializer. A field that is not named keeps the default from the
 * struct, so a changed default reaches the tables that are silent about it.
 */
#include "ui/tables/common/CardTableStyles.h"

#include "ui/framework/Tags.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/common/SeatedTableScene.h"
#include "ui/tables/common/TopPanelTLMN.h"

namespace CardTableStyles {
namespace {

// Returns a new list on each call, which is why `betting` and `mauBinh` can erase a step from
// theirs without changing the list of another table.
std::vector<BackStep> messageBoxFirst()
{
    return {BackStep::MessageDialog, BackStep::MessageBox, BackStep::Dialogs, BackStep::Emoticons,
            BackStep::Chat,          BackStep::DataBox,    BackStep::Menu};
}

/// What Xi To, Lieng and Poker share.
SeatedTableStyle betting(int gameId, void (TopPanelTLMN::*arrangeTopBar)())
{
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new setting cannot simply go at the end. Values set here reach all three tables unless their
    // own function overwrites them, as `poker` does with `leavesOnNewConnection` and
    // `ownerIconOnRight`.
    SeatedTableStyle style{.frame = {.gameId = gameId,
                                     .topBarId = SceneId::XiTo,
                                     .arrangeTopBar = arrangeTopBar,
                                     .leavesOnNewConnection = false,
                                     .leavesResultsOn = true,
                                     .backSteps = messageBoxFirst(),
                                     .gameDialogs = {DialogTag::BuyIn},
                                     .backKeySounds = true},
                           .seats = {.soloSeat = 3,
                                     .hiddenWhenSolo = {1, 2, 4, 5},
                                     .ownerIconOnRight = {1, 2},
                                     .showsTableGold = true,
                                     .ownSeatIsBadge = false,
                                     .sitsDownAtSoloTable = false,
                                     .dropsLostUsersInMatch = true,
                                     .hearsKickNotices = true,
                                     .arrivalTitleKey = "key_title_change_setting",
                                     .hurrySound = {},
                                     .emoticonsClick = false}};
    // Six steps remain, from `MessageDialog` to `Menu`, in their old order.
    std::erase(style.frame.backSteps, BackStep::DataBox);
    return style;
}

} // namespace

SeatedTableStyle tienLen()
{
    // Even the game id comes from the defaults here, so changing the default `gameId` or
    // `topBarId` changes this table too.
    return {.frame = {.jackpotPlate = JackpotPlate::GroupContainsVip}};
}

SeatedTableStyle samLoc()
{
    // `kSamBoxTag` is a plain number next to the `DialogTag` values used elsewhere in
    // `gameDialogs`, and must stay equal to the tag that the box is given.
    return {.frame = {.gameId = GameId::SamLoc,
                      .topBarId = SceneId::SamLoc,
                      .clockAt = 0.85F,
                      .backSteps = messageBoxFirst(),
                      .gameDialogs = {kSamBoxTag}}};
}

SeatedTableStyle phom()
{
    // Worked out anew on each call, so the style has to be built once the screen size is known. A
    // table centre at y 300 on a screen 600 high gives 0.5, and both side seats use the result.
    const float table = SeatedTableScene::tableCenter().y / screenSize().height; // as a part of the screen's height
    // The entries of the two side seats belong together: they share the height `table` and the
    // offset -50, and their x offsets, -20 and 20, mirror each other. Moving one alone makes the
    // table lopsided. `places` and `chatBubbles` have four entries each.
    return {.frame = {.gameId = GameId::Phom,
                      .topBarId = SceneId::Phom,
                      .arrangeTopBar = &TopPanelTLMN::setPosForU9La,
                      .jackpotPlate = JackpotPlate::GroupIsVip,
                      .idleLimit = 50,
                      .backSteps = messageBoxFirst()},
            // The own seat stands at the left, clear of the U button at the left of the action buttons and of the
            // own change of gold that rises right of it.
            // The top seat sits left of the middle, against the top edge, with its cards to its right; the side
            // seats a little above the middle of the table.
            .seats = {.places = {{.ofScreen = {0, 0}, .ofSeat = {0, 0}, .offset = {110, 5}},
                                 {.ofScreen = {1, table}, .ofSeat = {-1, 0}, .offset = {-20, -50}},
                                 {.ofScreen = {0.5F, 1}, .ofSeat = {-0.5F, -1}, .offset = {-170, 0}},
                                 {.ofScreen = {0, table}, .ofSeat = {0, 0}, .offset = {20, -50}}},
                      .watchesFromLowestSeat = false,
                      .numberMeansPlaying = true,
                      .sitsDownAtSoloTable = false,
                      .hearsKickNotices = true,
                      .backKeyNeedsPlayingSeat = true,
                      .hurrySound = {},
                      .chatBubbles = {{ChatNotify::Right, 0, {50, 50}},
                                      {ChatNotify::Right, 0, {100, 100}},
                                      {ChatNotify::Top, 1, {60, 80}},
                                      {ChatNotify::Left, 0, {50, 100}}}}};
}

SeatedTableStyle xiTo()
{
    // Keeps the default idle limit and clock place, which `betting` does not touch; Lieng drops
    // the first and Poker both.
    SeatedTableStyle style = betting(GameId::XiTo, &TopPanelTLMN::rePosition);
    style.frame.jackpotPlate = JackpotPlate::GroupIsVip;
    return style;
}

SeatedTableStyle lieng()
{
    SeatedTableStyle style = betting(GameId::Lieng, &TopPanelTLMN::setPosForLieng);
    // An emptied optional means that there is no value, which is not the same as 0. Leaving this
    // line out would bring back the default limit and not switch it off.
    style.frame.idleLimit.reset();
    style.seats.reseatsOnRejoin = true;
    style.seats.switchesFollowSeat = false;
    return style;
}

SeatedTableStyle poker()
{
    // Shares three changes with `lieng`: no idle limit, `reseatsOnRejoin` on and
    // `switchesFollowSeat` off. A change to one of these in only one function makes the two tables
    // differ.
    SeatedTableStyle style = betting(GameId::Poker, &TopPanelTLMN::setPosForPoker);
    style.frame.idleLimit.reset();
    style.frame.clockAt.reset();
    // Turns round the `false` that `betting` has set, so it must come after that call.
    style.frame.leavesOnNewConnection = true;
    style.frame.returnsToJoinedGroup = true;
    style.frame.resignsFromTournament = false;
    // Empties the {1, 2} from `betting`, so no seat is listed for the right side.
    style.seats.ownerIconOnRight.clear();
    style.seats.reseatsOnRejoin = true;
    style.seats.switchesFollowSeat = false;
    return style;
}

SeatedTableStyle mauBinh()
{
    // Uses the top bar id of Xi To but does not go through `betting`, so a change there does not
    // reach this table. The two z values keep an order: `menuResultsZ` is 40 above `chatZ`, and
    // both are above `ZOrder::Dialog`.
    SeatedTableStyle style{.frame = {.gameId = GameId::MauBinh,
                                     .topBarId = SceneId::XiTo,
                                     .jackpotPlate = JackpotPlate::GroupIsVip,
                                     .formatBet = formatGoldShort,
                                     .idleLimit = 100,
                                     .leavesOnNewConnection = false,
                                     .starRefreshDelay = 13,
                                     .leavesResultsOn = true,
                                     .backSteps = messageBoxFirst(),
                                     .backKeySounds = true,
                                     .entrySound = false,
                                     .chatZ = ZOrder::Dialog + 10,
                                     .menuResultsZ = ZOrder::Dialog + 50},
                           // The crown stands left of every plate but the right seat's; the table keeps the left
                           // seat far enough in for it.
                           .seats = {.ownerIconOnRight = {1},
                                     .ownSeatIsBadge = false,
                                     .sitsDownAtSoloTable = false,
                                     .dropsLostUsers = false, // they stay seated until the server lets them go
                                     .hearsKickNotices = true,
                                     .dealClosesBoxes = false,
                                     .arrivalTitleKey = "key_title_change_setting",
                                     .hurrySound = {},
                                     .emoticonsClick = false}};
    // The same step is removed as in `betting`, by a separate call; the two have to be changed
    // together if they are to stay alike.
    std::erase(style.frame.backSteps, BackStep::DataBox);
    return style;
}

SeatedTableStyle chan()
{
    // `confirmationGameId` differs from `gameId`, so the two must not be merged. The side seats
    // are no mirror images here: the right one has -1 and -5 as its x values, the left one 0.5 and
    // -70. `std::nullopt` leaves the clock without a place, as `reset` does in `poker`.
    return {.frame = {.gameId = GameId::Chan,
                      .confirmationGameId = GameId::ChanOld,
                      .topBarId = SceneId::Chan,
                      .arrangeTopBar = &TopPanelTLMN::setPosForU9La,
                      .formatBet = formatGoldShort,
                      .idleLimit = 100,
                      .clockAt = std::nullopt,
                      .resignsFromTournament = false,
                      .backSteps = messageBoxFirst()},
            .seats = {.places = {{.ofScreen = {0.5F, 0}, .ofSeat = {-0.5F, 0}, .offset = {5, 0}},
                                 {.ofScreen = {1, 0.5F}, .ofSeat = {-1, -0.5F}, .offset = {-5, 20}},
                                 {.ofScreen = {0.5F, 1}, .ofSeat = {-0.5F, -1}, .offset = {0, 0}},
                                 {.ofScreen = {0, 0.5F}, .ofSeat = {0.5F, -0.5F}, .offset = {-70, 20}}},
                      .watchesFromLowestSeat = false,
                      .ownSeatIsBadge = false,
                      .sitsDownAtSoloTable = false,
                      .hearsKickNotices = true,
                      .backKeyNeedsPlayingSeat = true,
                      .leavesWhenAllLeave = false,
                      .tournamentSeatsRefuseTaps = false,
                      .hurrySound = {}}};
}

} // namespace CardTableStyles
