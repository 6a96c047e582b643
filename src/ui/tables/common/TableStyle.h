#pragma once

// What differs between tables as data. The defaults are Tien Len's.

#include "ui/framework/Money.h"
#include "ui/framework/Tags.h"
#include "ui/framework/Ui.h"

class TopPanelTLMN;

/// What the back key can close. It closes one kind a press, and offers to leave when none is open.
enum class BackStep { MessageDialog, MessageBox, Dialogs, Emoticons, Chat, DataBox, Menu };

/// The rooms in which the top bar shows the jackpot.
enum class JackpotPlate { Never, GroupContainsVip, GroupIsVip };

/// The frame of any table.
struct TableStyle {
    int gameId = GameId::TLMN;
    /// The game whose terms the box asking to confirm changed settings names, when it is not `gameId`.
    std::optional<int> confirmationGameId;

    /// The scene id that the top bar is made for, and the arrangement that it then takes.
    int topBarId = SceneId::TLMN;
    void (TopPanelTLMN::*arrangeTopBar)() = nullptr;
    JackpotPlate jackpotPlate = JackpotPlate::Never;
    std::string (*formatBet)(double) = formatGold;

    /// The seconds of silence in a match after which the connection is given up. Without them, no ping is sent.
    std::optional<int> idleLimit = 40;
    /// Whether that limit also holds between matches.
    bool idleBetweenMatches = false;
    /// The right end of the tournament clock, as a fraction of the width. Without it, the table has no clock.
    std::optional<float> clockAt = 0.83F;
    /// Whether the table returns to the lobby when the server has forgotten the session.
    bool leavesOnNewConnection = true;
    /// Whether it then names the group that the room was joined in, rather than the lobby's.
    bool returnsToJoinedGroup = false;
    /// Whether a seated player gives up the seat of a tournament before leaving.
    bool resignsFromTournament = true;
    /// Seconds before the top bar shows a new star, for a table whose result is still being shown.
    float starRefreshDelay = 0;
    /// What the table leaves in `Z708Application::isShowEndMatch`.
    bool leavesResultsOn = false;

    std::vector<BackStep> backSteps{BackStep::MessageDialog, BackStep::Dialogs, BackStep::Emoticons, BackStep::Chat,
                                    BackStep::MessageBox,    BackStep::DataBox, BackStep::Menu};
    /// The tags of the game's own dialogs, which `BackStep::Dialogs` removes too.
    std::vector<int> gameDialogs;
    bool backKeySounds = false;

    /// Whether the table greets the player with a sound as it opens.
    bool entrySound = true;
    /// The chat panel's depth, and that of the results asked for from the menu.
    int chatZ = ZOrder::Dialog;
    int menuResultsZ = ZOrder::Dialog;
};

/// A chat bubble that lies on the table instead of in its seat.
struct ChatBubblePlace {
    int type;
    float anchorY;
    /// From the seat's corner.
    Vec2 offset;
};

/// Where a seat widget's lower left corner lies: a share of the design width and the screen height, less a share of
/// the widget's own size, plus a fixed offset.
struct SeatPlace {
    Vec2 ofScreen;
    Vec2 ofSeat;
    Vec2 offset;
};

/// The seats of a table, and how it follows those who come and go. Their number is the game's (`GameId::seatsAt`).
struct SeatStyle {
    /// Where the opponent sits at a table for two, and the screen seats that such a table lacks.
    int soloSeat = 2;
    std::vector<int> hiddenWhenSolo{1, 3};
    /// On the left of the left seat, the owner's crown would be off the screen.
    std::vector<int> ownerIconOnRight{1, 3};
    /// By screen seat. Without them, the seats lie around the frame's own table.
    std::vector<SeatPlace> places;
    /// Seats show the gold brought to the table, not the account's.
    bool showsTableGold = false;
    /// A spectator looks from the lowest taken seat; otherwise from seat 1, unless the table is for two.
    bool watchesFromLowestSeat = true;
    /// Everybody whom the server gives a player number counts as playing, whatever the status.
    bool numberMeansPlaying = false;
    /// A player who arrives without a number in a match gets the own seat as a badge (see `Z708PlayerType`).
    bool ownSeatIsBadge = true;

    bool sitsDownAtSoloTable = true;
    /// Whether a user whose connection is lost leaves the seat between matches, and also during one.
    bool dropsLostUsers = true;
    bool dropsLostUsersInMatch = false;
    bool reseatsOnRejoin = false;
    bool hearsKickNotices = false;
    /// Standing up and sitting down turn the star and jackpot switches off and on.
    bool switchesFollowSeat = true;
    /// The back key asks how to leave only if the own seat takes part in the match.
    bool backKeyNeedsPlayingSeat = false;
    /// The table is left for the lobby once nobody sits at it any more.
    bool leavesWhenAllLeave = true;
    /// At a tournament table a tap on a seat only tells that seats are the tournament's to give.
    bool tournamentSeatsRefuseTaps = true;
    /// A new match closes the result board and the question about leaving, both of the match before.
    bool dealClosesBoxes = true;

    const char* arrivalTitleKey = "key_title_info_game";
    /// Played as the own turn runs out, before the warning that all tables share; none if empty.
    std::string_view hurrySound = "tienlen/HoiThucDanhBai";
    bool emoticonsClick = true;
    /// By screen seat.
    std::vector<ChatBubblePlace> chatBubbles;
};

struct SeatedTableStyle {
    TableStyle frame;
    SeatStyle seats;
};
