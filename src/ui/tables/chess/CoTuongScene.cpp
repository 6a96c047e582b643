/*
 * Adds Co Tuong's own messages to the shared table, and the handicap phase in which players give
 * up pieces before play. onChiaBai builds the board and offers the choice, onStatusChapCo records
 * who is choosing, and handicapTouch turns touches into requests whose outcome arrives in
 * onChapCo. Given pieces stay in the piece list, marked external and set aside, so that they can
 * be taken back until onBegin removes them. The two selecting flags decide whether a touch belongs
 * to the handicap or to a move.
 */
#include "ui/tables/chess/CoTuongScene.h"

namespace {

/// The middle soldier of each side, which no handicap may take.
constexpr int kMiddleSoldierBlue = 31, kMiddleSoldierRed = 58;
// Also the number of set-aside places per side: onChapCo uses places 1 to 3 for one side and 4 to
// 6 for the other.
constexpr int kMostGiven = 3;

} // namespace

CoTuongScene::CoTuongScene(int sceneId) : ChessTableScene(sceneId, GameId::CoTuong, "CoTuongScene", false) {}

void CoTuongScene::layOutTable()
{
    listenToGame(CoTuongMessageManager::getInstance(), this);
    ChessTableScene::layOutTable();
}

// Both handicap buttons just report a wish to begin or to finish. What is shown changes when
// onStatusChapCo brings the server's answer.
void CoTuongScene::addControls()
{
    ChessTableScene::addControls();
    onTap(layout().get<Button>("Panel_Main/Button_ChapCo"),
          [this] { sendToServer(CoTuongMessageFactory::sendStatusChapCo(viewerNo(), true, false, "")); });
    onTap(layout().get<Button>("Panel_Main/Button_Finish_ChapCo"),
          [this] { sendToServer(CoTuongMessageFactory::sendStatusChapCo(viewerNo(), false, true, "")); });
    showHandicapButtons(false, false);
}

void CoTuongScene::showHandicapButtons(bool choose, bool finish)
{
    layout().get<Button>("Panel_Main/Button_ChapCo")->setVisible(choose);
    layout().get<Button>("Panel_Main/Button_Finish_ChapCo")->setVisible(finish);
}

void CoTuongScene::onChiaBai(const RefPtr<CoTuongStartGameModel>& start)
{
    // Lets onStatusChapCo recognise the first status after the deal, which starts the timers of
    // all seats.
    firstHandicapStatus_ = true;
    handicapSelecting_ = opponentSelecting_ = false;
    startGame(start->getFirstGo(), start->getListUser());
    // Follows startGame, which settles the viewer's number; a spectator is offered no handicap.
    // onScore below also needs the seats it has numbered.
    showHandicapButtons(viewerNo() > 0, false);
    onScore(start->listScore);
}

void CoTuongScene::onBegin(int playerNo)
{
    showHandicapButtons(false, false);
    for (const char* name : {"banco_1/Text_Noti_1", "banco_1/Text_Noti_2", "banco_1/Text_Noti_3"})
        layout().get<Label>(name)->setVisible(false);
    // With both flags down, handicapTouch declines touches and they choose moves again.
    handicapSelecting_ = opponentSelecting_ = false;
    // The pieces given as a handicap leave the game.
    for (const RefPtr<Chess>& piece : pieces())
        if (piece->getIsExternal())
            piece->getChessSprite().removeFromParent();
    // The sprites had to go first, in the loop above: once the pieces are erased, their sprites
    // can no longer be reached through the list.
    removeExternalPieces();
    ChessTableScene::onBegin(playerNo);
}

void CoTuongScene::onDownChess(const RefPtr<CoTuongDownChessModel>& move)
{
    // A move ends the offer of a handicap, even one that nobody took up.
    layout().get<Button>("Panel_Main/Button_ChapCo")->setVisible(false);
    playMove(*move);
}

MessagePtr CoTuongScene::moveRequest(const Chess& piece, int target, int targetColour, bool takesGeneral)
{
    // The colour sent comes from the cell, which holds the server's last board, and not from the
    // piece.
    const Cell& from = *board().cells.at(static_cast<std::size_t>(piece.getIndex()));
    return CoTuongMessageFactory::sendDownChess(viewerNo(), piece.getIndex(), target, piece.getChessValue(),
                                                from.getColor(), targetColour, takesGeneral, piece.getChessType(), "");
}

MessagePtr CoTuongScene::drawAnswer(bool agree)
{
    const std::string nick = app().ownUser ? app().ownUser->getNickName() : "";
    return CoTuongMessageFactory::sendConfirmCauHoa(viewerNo(), nick, agree);
}

void CoTuongScene::onConfirmCauHoa(const std::string& nickName, int, bool agreed)
{
    if (!agreed)
        app().showDialogNotify(text::fill(tr("title_deny_draw"), nickName));
}

void CoTuongScene::onEndMatch(const RefPtr<CoTuongEndMatchModel>& result)
{
    finishMatch(result->getDealerUser(), {result->getItemMatch().begin(), result->getItemMatch().end()});
}

void CoTuongScene::onUpdateInfo(const RefPtr<CoTuongUpdateInfoModel>& snapshot)
{
    // A snapshot starts afresh, in the viewer's own orientation.
    resetForSnapshot();
    // Must precede buildBoard, which places the pieces for this viewer, and showMissingAsTaken,
    // which picks the panel by the viewer's number.
    updatePlayerNo(snapshot->getListUser());
    buildBoard(snapshot->arrBoard, snapshot->arrColor, {});
    // The snapshot does not name the pieces taken: they are those that the board lacks.
    showMissingAsTaken();
    // resetForSnapshot has emptied the list, so the history is set after it.
    showHistory(snapshot->listHistoryMove, snapshot->listHistoryPos);
    onScore(snapshot->listScore);
}

// The handicap

void CoTuongScene::onStatusChapCo(const RefPtr<CoTuongStatusChapCoModel>& phase)
{
    // Reads and clears the flag in one step, so the timers start together just once per deal.
    // Later, the end of one player's choice stops that player's timer alone.
    if (std::exchange(firstHandicapStatus_, false)) {
        for (Z708Player* seat : seats())
            seat->startTurnTimer(turnSeconds());
    } else if (phase->getIsEnd()) {
        if (Z708Player* seat = seats().getHUDPlayerWithPlayerNo(phase->getPlayerNo()))
            seat->stopTurnTimer();
    }
    Label* own = layout().get<Label>("banco_1/Text_Noti_1");
    Label* other = layout().get<Label>("banco_1/Text_Noti_2");
    Label* first = layout().get<Label>("banco_1/Text_Noti_3");
    // Three views follow: the chooser gets the flag and the finish button, the opponent a notice
    // and a locked board, a spectator a notice for each player. The end is tested after the
    // beginning, so a message carrying both leaves the phase closed.
    if (viewerNo() > 0 && phase->getPlayerNo() == viewerNo()) {
        if (phase->getIsBegin()) {
            own->setVisible(true);
            handicapSelecting_ = true;
            showHandicapButtons(false, true);
        }
        if (phase->getIsEnd()) {
            own->setVisible(false);
            handicapSelecting_ = false;
            showHandicapButtons(false, false);
        }
    } else if (viewerNo() > 0) {
        if (phase->getIsBegin()) {
            opponentSelecting_ = true;
            other->setVisible(true);
        }
        if (phase->getIsEnd()) {
            opponentSelecting_ = false;
            other->setVisible(false);
        }
    } else {
        Label* notice = phase->getPlayerNo() == 1 ? first : other;
        if (phase->getIsBegin())
            notice->setVisible(true);
        if (phase->getIsEnd())
            notice->setVisible(false);
    }
}

// Counts the viewer's own given pieces; the opponent's do not use up the limit.
int CoTuongScene::countGiven() const
{
    return static_cast<int>(std::ranges::count_if(pieces(), [this](const RefPtr<Chess>& piece) {
        return piece->getIsExternal() && piece->getChessColor() == ownColour();
    }));
}

bool CoTuongScene::handicapTouch(Chess& piece)
{
    if (!handicapSelecting_)
        return opponentSelecting_; // nothing moves while the opponent chooses
    // Player 2 owns indexes 0 to 44 and player 1 the rest. In rows of nine, 31 is 3 * 9 + 4 and 58
    // is 6 * 9 + 4, the middle column of each soldier row.
    const int middle = viewerNo() == 2 ? kMiddleSoldierBlue : kMiddleSoldierRed;
    // Touching a given piece asks for it back. This comes before the limit, so it still works when
    // three have been given.
    if (piece.getIsExternal())
        sendToServer(CoTuongMessageFactory::sendCancleChapCo(viewerNo(), piece.getIndex(), "", piece.getChessValue(),
                                                             piece.getChessColor()));
    else if (countGiven() < kMostGiven && piece.getChessValue() != ChessRules::Tuong &&
             !(piece.getChessValue() == ChessRules::Tot && piece.getIndex() == middle))
        sendToServer(CoTuongMessageFactory::sendChapCo(viewerNo(), piece.getIndex(), "", piece.getChessValue(),
                                                       piece.getChessColor()));
    // The touch is used up even if nothing was sent, as for a fourth piece or the general, so no
    // move can be chosen meanwhile.
    return true;
}

bool CoTuongScene::isGivenSide(int playerNo) const
{
    // A spectator watches from player 1's side, so player 1's pieces go to the near places.
    return viewerNo() > 0 ? playerNo == viewerNo() : playerNo == 1;
}

void CoTuongScene::onChapCo(const RefPtr<CoTuongChapCoModel>& handicap)
{
    // The cells must be current first, since the loop finds given pieces by their emptied cells. A
    // given piece keeps its index, which is how it finds its way back.
    updateCells(handicap->arrBoard, handicap->arrColor);
    const int firstPlace = isGivenSide(handicap->getPlayerNo()) ? 1 : 4;
    for (const RefPtr<Cell>& cell : board().cells) {
        Chess* piece = getChessByIndex(cell->getIndex());
        if (!piece)
            continue;
        if (cell->getValueChess() != 0) {
            piece->setIsExternal(false);
            piece->setPosition(cell->getPosition());
            continue;
        }
        // A piece already set aside keeps its place; one newly given looks for the first free
        // place. With 1 and 2 occupied it goes to 3, and if the piece on 1 has returned, to 1.
        if (!piece->getIsExternal())
            for (int place = firstPlace; place < firstPlace + kMostGiven; ++place) {
                const Vec2 at = layout().get<Node>(fmt::format("banco_1/Node_Chess_Give_{}", place))->position();
                // Exact comparison works here because pieces are set aside at these very
                // coordinates.
                if (std::ranges::none_of(pieces(), [&](const RefPtr<Chess>& other) {
                        return other->getChessSprite().position() == at;
                    })) {
                    piece->setPosition(at);
                    break;
                }
            }
        piece->setIsExternal(true);
    }
}
