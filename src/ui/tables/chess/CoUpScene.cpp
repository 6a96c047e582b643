/*
 * Plays the server's messages out on the board of ChessTableScene, and adds two match clocks,
 * counted offers and trays of captured pieces. The face-down list lives in
 * cells().listBoardUpside: the deal or a snapshot sets it, moves and passes renew it. A one-second
 * timer lowers the clock picked by clock1Running_, and moves bring in the server's figures.
 * Questions about a take-back open dialogs whose tags come back in onDialogOK and onDialogCancel,
 * where the answer is sent. layOutTable must have made the clock labels before a clock is set or
 * read.
 */
#include "ui/tables/chess/CoUpScene.h"

#include "games/models/PackedText.h"

namespace {

constexpr std::string_view kClockTimer = "runTimeFull";
constexpr int kOffers = 3;
constexpr int kHurrySeconds = 30;
constexpr Color kClockGreen{32, 255, 0}, kClockRed{255, 19, 0};
constexpr int kSlots1 = 12, kSlots2 = 7;
// Added to a piece code so that face-down captures are counted apart from open ones. It is larger
// than the highest code, 8, so the two sets of keys cannot meet: an open 3 counts under 3, a
// face-down 3 under 103.
constexpr int kFaceDownKey = 100;
/// The back of a piece taken face down, whose face the viewer has not seen.
constexpr int kUnknownPiece = 8;

} // namespace

CoUpScene::CoUpScene(int sceneId) : ChessTableScene(sceneId, GameId::CoUp, "CoUpScene", true) {}

void CoUpScene::layOutTable()
{
    listenToGame(CoUpMessageManager::getInstance(), this);
    ChessTableScene::layOutTable();
    // Index 0 is the bottom clock and index 1 the top one. The labels stay hidden until
    // setTimeFullMatch gives them real figures.
    for (int clock = 0; clock < 2; ++clock) {
        Node* place = layout().get<Node>(clock == 0 ? "Panel_Main/Node_Time_1" : "Panel_Main/Node_Time_2");
        clocks_[clock].label = place->add<Label>({.at = {0, clock == 0 ? 15.0F : -30.0F}, .z = -1},
                                                 std::to_string(clock + 1), kBoldFont, 30, kClockGreen);
        clocks_[clock].label->setVisible(false);
    }
}

void CoUpScene::addControls()
{
    ChessTableScene::addControls();
    // The tap sends nothing to the server yet; the request leaves from onDialogOK once kAskUndo is
    // confirmed.
    onTap(layout().get<Button>("Panel_Main/Button_Undo"),
          [this] { app().showDialogNotify(tr("title_require_undo"), true, this, kAskUndo); });
    showUndoButton(false);
}

MessagePtr CoUpScene::moveRequest(const Chess& piece, int target, int targetColour, bool takesGeneral)
{
    // The colour comes from the cell, not from the piece, so getIndex() must still name the point
    // the move starts from.
    const Cell& from = *board().cells.at(static_cast<std::size_t>(piece.getIndex()));
    return CoUpMessageFactory::sendDownChess(viewerNo(), piece.getIndex(), target, piece.getChessValue(),
                                             from.getColor(), targetColour, takesGeneral, piece.getChessType(), "");
}

MessagePtr CoUpScene::drawAnswer(bool agree)
{
    const std::string nick = app().ownUser ? app().ownUser->getNickName() : "";
    return CoUpMessageFactory::sendConfirmCauHoa(viewerNo(), nick, agree, false);
}

// A game

void CoUpScene::onChiaBai(const RefPtr<CoUpStartGameModel>& start)
{
    // The counts are restored before the buttons are drawn again, because showUndoButton writes
    // takeBacksLeft_ into its title.
    drawOffersLeft_ = takeBacksLeft_ = kOffers;
    pendingClock_ = false;
    setRefused("Panel_Main/Button_Undo", false);
    setRefused("Panel_Main/Button_CauHoa", false);
    for (int side = 0; side < 2; ++side)
        capturedCount_[side].clear(), capturedSlot_[side].clear();
    cells().listBoardUpside = start->getListBoardUpsideEncrypt();
    startGame(start->getFirstGo(), start->getListUser(), start->getListBoardUpsideEncrypt());
    showUndoButton(false);
    const Z708Player* first = seats().getHUDPlayerWithPlayerNo(1);
    const bool firstAtBottom = first && first->seatIndex == 0;
    // The bottom clock runs when the player who goes first sits at the bottom. With player 1 at
    // the bottom and getFirstGo() 1, true == true starts it; with getFirstGo() 2 the top one runs;
    // with player 1 on top and getFirstGo() 2, false == false gives the bottom one again.
    clock1Running_ = firstAtBottom == (start->getFirstGo() != 2);
    const int minutes = room() ? room()->getTimeout() : 0;
    setTimeFullMatch(minutes, 0, minutes, 0);
    every(kClockTimer, 1.0F, [this](float) { runTimeFull(); });
    onScore(start->listScore);
}

void CoUpScene::onDownChess(const RefPtr<CoUpDownChessModel>& move)
{
    playMove(*move);
    const int left = move->getTimeRemainToPlayer();
    const bool ownTurnNext = viewerNo() > 0 && move->getNextPlayer() == viewerNo();
    // A seated viewer's own clock is the bottom one, so the viewer's number is enough. A watcher
    // has no number above 0, and the screen seat of the next player decides instead.
    clock1Running_ = viewerNo() > 0 ? ownTurnNext : [&] {
        const Z708Player* next = seats().getHUDPlayerWithPlayerNo(move->getNextPlayer());
        return next && next->seatIndex == 0;
    }();
    // The time in the message belongs to the player who has just moved, whose clock now stops, so
    // clock1Running_ has to be switched first. 125 seconds become 2 minutes and 5 seconds.
    Clock& stopped = clocks_[clock1Running_ ? 1 : 0];
    stopped.minutes = left / 60;
    stopped.seconds = left % 60;
    // A player back in the game has the same full clock as a watcher, and it starts as the watcher's does.
    if (std::exchange(pendingClock_, false)) {
        Clock& starting = clocks_[clock1Running_ ? 0 : 1];
        starting.minutes = pending_.minutes;
        starting.seconds = pending_.seconds;
    }
}

void CoUpScene::moveFinished(const ChessMoveModel& played, Chess* moved)
{
    const auto& move = static_cast<const CoUpDownChessModel&>(played);
    const int to = move.getNewIndex();
    const auto at = [](const std::vector<int>& list, int index) { return index < std::ssize(list) ? list[index] : 0; };
    // A face-down piece shows the face that the server reveals.
    if (moved && at(move.arrBoard, to) >= ChessRules::Tot && at(move.arrBoard, to) <= ChessRules::Tuong)
        moved->setValueChess(at(move.arrBoard, to), at(move.listBoardUpside, to));
    // Only a move between two open points can be taken back.
    const auto& flags = cells().listBoardUpside;
    // 0 in the list means face up or empty; an index outside the list does not count as open.
    const auto faceUp = [&](int index) { return index >= 0 && index < std::ssize(flags) && flags[index] == 0; };
    const bool wasOpen = faceUp(move.getOldIndex()) && faceUp(to);
    // Replaced only after wasOpen is known: flags refers to this same list, and with the new
    // values a piece that has just been turned up would pass for one that was open before the
    // move.
    cells().listBoardUpside = move.listBoardUpside;
    const bool ownMove = move.getPlayerNo() == viewerNo();
    showUndoButton(ownMove && allowDrawLose_ && wasOpen && takeBacksLeft_ > 0);
}

void CoUpScene::onPassPlay(const RefPtr<CoUpPassPlayModel>& pass)
{
    cells().listBoardUpside = pass->listBoardUpside;
    passTurn(*pass);
}

void CoUpScene::onWin(const RefPtr<CoUpWinModel>& win)
{
    showUndoButton(false);
    // Only a seated viewer keeps the reasons for resultText; for a watcher these fields stay as
    // they were. ruleText_ is likewise left alone unless the chasing rule decided the game.
    if (viewerNo() > 0) {
        lostType_ = win->getLostType();
        duoiDai_ = win->getDuoiDai();
        winnerNo_ = win->getPlayerNoWin();
        loserNo_ = win->getPlayerNoLose();
        if (duoiDai_ == 1)
            ruleText_ = win->getStrRule();
    }
    showWinner(win->getPlayerNoWin());
}

void CoUpScene::onEndMatch(const RefPtr<CoUpEndMatchModel>& result)
{
    stopTimer(kClockTimer);
    // Stored before the rows are handed to finishMatch, because resultText appends it to the
    // winner's row.
    endText_ = result->getStrResult();
    finishMatch(result->getDealerUser(), {result->getItemMatch().begin(), result->getItemMatch().end()});
}

void CoUpScene::onUpdateInfo(const RefPtr<CoUpUpdateInfoModel>& snapshot)
{
    resetForSnapshot();
    updatePlayerNo(snapshot->getListUser());
    cells().listBoardUpside = snapshot->listBoardUpside;
    buildBoard(snapshot->arrBoard, snapshot->arrColor, snapshot->listBoardUpside);
    showHistory(snapshot->listHistoryMove, snapshot->listHistoryPos);
    onScore(snapshot->listScore);
    // "a,b,t": the seconds left on the bottom seat's clock and on the top one's, and who is to move.
    const std::vector<int> times = packedInts(snapshot->getTimeRemainToViewer(), ",");
    const auto at = [&](std::size_t i) { return i < times.size() ? times[i] : 0; };
    const Z708Player* first = seats().getHUDPlayerWithPlayerNo(1);
    const int full = room() ? room()->getTimeout() : 0;
    const Clock real[2] = {{at(0) / 60, at(0) % 60, nullptr}, {at(1) / 60, at(1) % 60, nullptr}};
    Clock shown[2] = {{full, 0, nullptr}, {full, 0, nullptr}};
    pending_ = {full, 0, nullptr};
    // The third number is compared with 1, the player number, and then matched with that player's
    // seat. For "125,600,1" with player 1 at the bottom, the bottom clock runs from 2 : 05, the
    // top one shows the full match, and pending_ holds 10 : 00 until the next move starts it.
    clock1Running_ = (at(2) == 1) == (!first || first->seatIndex == 0);
    // Without a player 1 at the table the seconds are not used: both clocks, and pending_ as well,
    // keep the full match time.
    if (first) {
        const int running = clock1Running_ ? 0 : 1;
        shown[running] = real[running];
        pending_ = real[1 - running];
    }
    pendingClock_ = true;
    setTimeFullMatch(shown[0].minutes, shown[0].seconds, shown[1].minutes, shown[1].seconds);
    every(kClockTimer, 1.0F, [this](float) { runTimeFull(); });
}

std::string CoUpScene::resultText(const ResultRowModel& row) const
{
    // The winner is tested first, so the reasons for losing reach only the other rows: the chasing
    // rule comes before the lost type, and a false lostType_ adds the text for running out of
    // time.
    if (row.getPlayerNo() == winnerNo_)
        return row.getInfo() + " " + endText_;
    if (duoiDai_ == 1)
        return row.getInfo() + " " + ruleText_;
    return lostType_ ? row.getInfo() : row.getInfo() + " " + tr("lose_hetgio");
}

// Clocks

float CoUpScene::turnSeconds() const
{
    // The room's figure comes from the server: counted in floats, a spoiled one cannot overflow.
    const int minutes = room() ? room()->getTimeout() : 0;
    // The division is done in whole minutes, so the remainder is dropped: 25 minutes give 2, which
    // is 120 seconds. Without a room the result is 0.
    return static_cast<float>(minutes / 10) * 60.0F;
}

void CoUpScene::setTimeFullMatch(int minutes1, int seconds1, int minutes2, int seconds2)
{
    clocks_[0].minutes = minutes1, clocks_[0].seconds = seconds1;
    clocks_[1].minutes = minutes2, clocks_[1].seconds = seconds2;
    for (int clock = 0; clock < 2; ++clock) {
        clocks_[clock].label->setVisible(true);
        clocks_[clock].label->setTextColor(kClockGreen); // a new game is green again
        writeClock(clock);
    }
}

void CoUpScene::runTimeFull()
{
    // Only one clock moves per tick. 2 : 00 becomes 1 : 59, and 0 : 00 stays where it is, since
    // the end of the game comes from the server and not from here.
    const int running = clock1Running_ ? 0 : 1;
    Clock& clock = clocks_[running];
    if (clock.seconds < 1) {
        if (clock.minutes > 0)
            --clock.minutes, clock.seconds = 59;
    } else {
        --clock.seconds;
    }
    // Red sets in when 0 : 31 drops to 0 : 30. This method does not turn a label green again;
    // setTimeFullMatch does.
    if (clock.minutes == 0 && clock.seconds <= kHurrySeconds)
        clock.label->setTextColor(kClockRed);
    writeClock(running);
}

void CoUpScene::writeClock(int clock)
{
    clocks_[clock].label->setText(fmt::format("{} : {:02}", clocks_[clock].minutes, clocks_[clock].seconds));
}

std::pair<std::string, std::string> CoUpScene::clocks() const
{
    return {clocks_[0].label->text(), clocks_[1].label->text()};
}

// Offers and take-backs

void CoUpScene::setVisibleButtonDrawLose(bool show)
{
    // The base class sets the visibility first, so that a player with no offers left can still
    // have the button hidden afterwards.
    ChessTableScene::setVisibleButtonDrawLose(show);
    auto* draw = layout().get<Button>("Panel_Main/Button_CauHoa");
    draw->setTitle(text::fill(tr("title_cau_hoa"), drawOffersLeft_));
    if (drawOffersLeft_ < 1)
        draw->setVisible(false);
}

void CoUpScene::onConfirmCauHoa(const RefPtr<CoUpConfirmHoaModel>& answer)
{
    if (!answer->getAgreeHoa())
        app().showDialogNotify(text::fill(tr("title_deny_draw"), answer->getNickName()));
    // The server's count replaces the local one before the button is refreshed, so the title shows
    // the new number, and a count of 0 hides the button although true is passed.
    drawOffersLeft_ = answer->getCount();
    if (answer->getAlwayDeny())
        setRefused("Panel_Main/Button_CauHoa", true);
    setVisibleButtonDrawLose(true);
}

void CoUpScene::showUndoButton(bool show)
{
    auto* undo = layout().get<Button>("Panel_Main/Button_Undo");
    // The title is written even when the button is being hidden, so it already carries the present
    // count when it next appears.
    undo->setTitle(text::fill(tr("title_xin_di_lai"), takeBacksLeft_));
    undo->setVisible(show);
}

void CoUpScene::onXinDiLai(const std::string& nickName, int)
{
    app().showDialogNotify(text::fill(tr("title_confirm_undo"), nickName), true, this, kUndoReceived);
}

void CoUpScene::setRefused(const char* button, bool refused)
{
    auto* control = layout().get<Button>(button);
    control->setEnabled(!refused);
    control->setColor(refused ? colors::kGray : colors::kWhite);
}

void CoUpScene::onConfirmXinDiLai(bool agreed, bool alwaysDeny)
{
    if (!agreed)
        app().showDialogNotify(tr("title_di_lai_fail"));
    if (alwaysDeny)
        setRefused("Panel_Main/Button_Undo", true);
    --takeBacksLeft_; // a refused take-back costs one too
    showUndoButton(takeBacksLeft_ > 0);
}

void CoUpScene::onUndoChess(const RefPtr<CoUpUndoModel>& undo)
{
    // Only the board goes back: the pieces taken stay as the server last listed them.
    const std::vector<int> flags = cells().listBoardUpside;
    // The face-down list is used again as it stands: a take-back is offered only after a move
    // between two open points, and such a move turns no piece up. It was copied beforehand, so
    // clearing the pieces cannot change what buildBoard receives.
    clearPieces();
    buildBoard(undo->arrBoard, undo->arrColor, flags);
    showHistory(undo->listHistoryMove, undo->listHistoryPos);
    setTurn(undo->getNextPlayer());
    setVisibleButtonDrawLose(canMove_);
    // The player whose move was taken back is to move again, so the count is the viewer's only
    // when the next turn is the viewer's. It overrides whatever was counted locally.
    if (undo->getNextPlayer() == viewerNo())
        takeBacksLeft_ = undo->getCount();
    if (undo->getAlwayDenyUser())
        setRefused("Panel_Main/Button_Undo", true);
    showUndoButton(false);
}

void CoUpScene::onDialogOK(int tag, int value, void* data)
{
    // The base class sees each tag first; the two take-back tags are then handled here. Agreeing
    // to the opponent's request sends the undo itself, while refusing goes through onDialogCancel.
    ChessTableScene::onDialogOK(tag, value, data);
    if (tag == kAskUndo)
        sendToServer(CoUpMessageFactory::sendRequestMoveAgain());
    else if (tag == kUndoReceived)
        sendToServer(CoUpMessageFactory::sendUndoChess());
}

void CoUpScene::onDialogCancel(int tag, int value, void* data)
{
    ChessTableScene::onDialogCancel(tag, value, data);
    if (tag == kUndoReceived)
        sendToServer(CoUpMessageFactory::sendResponseMoveAgain(false));
}

// Captured pieces

void CoUpScene::onChessEat(const RefPtr<CoUpChessEatModel>& captures)
{
    // Each message carries the whole lists, and drawCaptured adds to the counts, so counts, slots
    // and pictures are emptied first. Otherwise pieces already shown would be counted twice.
    for (int side = 0; side < 2; ++side) {
        capturedCount_[side].clear();
        capturedSlot_[side].clear();
        for (int slot = 1; slot <= (side == 0 ? kSlots1 : kSlots2); ++slot)
            layout().get<Sprite>(fmt::format("Panel_Chess_{}/Sprite_{}", side + 1, slot))->setVisible(false);
    }
    // The first list lands on panel 1 in the opponent's colour, the second on panel 2.
    const bool blueViewer = viewerNo() == 2;
    // A code without a matching flag is treated as taken face down.
    const auto draw = [&](const std::vector<int>& codes, const std::vector<int>& flags, int side) {
        for (std::size_t i = 0; i < codes.size(); ++i)
            drawCaptured(side, codes[i], i < flags.size() ? flags[i] : 1);
    };
    draw(captures->listChessEatOne, captures->listNumberEatOne, blueViewer ? 2 : 1);
    draw(captures->listChessEatTwo, captures->listNumberEatTwo, blueViewer ? 1 : 2);
    fitTrays();
}

void CoUpScene::drawCaptured(int side, int code, int flag)
{
    if (code < 1 || code > kUnknownPiece || code == ChessRules::Tuong)
        return; // no piece of the board
    // Undoes the choice of side made in onChessEat: side 2 for viewer 2, and side 1 for anyone
    // else, both give panel 1.
    const bool panel1 = (side == 2) == (viewerNo() == 2);
    const int panel = panel1 ? 0 : 1;
    const int key = code + (flag == 1 ? kFaceDownKey : 0);
    const int count = ++capturedCount_[panel][key];
    // A new kind takes the next free slot, and a repeated one keeps its first. The count must be
    // raised before this, because the size of the map then includes the new key: the first kind
    // gets slot 1, the second slot 2.
    const int slot =
        capturedSlot_[panel].try_emplace(key, static_cast<int>(capturedCount_[panel].size())).first->second;
    if (slot > kSlots1)
        return;
    // Panel 2 has seven pictures, so slots 8 to 12 are drawn on the seventh.
    const int sprite = panel1 ? slot : std::min(slot, kSlots2);
    const std::string path = fmt::format("Panel_Chess_{}/Sprite_{}", panel + 1, sprite);
    auto* picture = layout().get<Sprite>(path);
    const int colour = side == 2 ? 2 : 1;
    if (code >= 1 && code <= 6)
        picture->setPicture(Chess::pictureOf(code, colour, false));
    else if (code == kUnknownPiece)
        picture->setPicture(Chess::pictureOf(code, colour, true));
    picture->setVisible(true);
    // The number appears from the second piece of a kind on; a single piece shows no count.
    layout().get<Sprite>(path + "/Sprite_Status")->setVisible(count > 1);
    layout().get<Label>(path + "/Sprite_Status/Text")->setText(std::to_string(count));
    if (panel1)
        layout().get<Sprite>(path + "/Sprite_Status_Up")->setVisible(flag == 1);
}
