/*
 * Runs a two-seat chess table: lays out the scene, turns touches into move requests and plays the
 * server's moves back on the board. A touch passes through onBoardTouch to select or requestMove,
 * and requestMove changes no position; pieces travel when a move reaches playMove, and
 * finishMoveChess settles captures, indexes and history after a delay. Two records of the position
 * run side by side, the cells of board_ and the drawn pieces_, and they differ between those two
 * steps. buildBoard appends, so the board must be cleared first, and the viewer's number must be
 * settled before it, because points depend on the viewer.
 */
#include "ui/tables/chess/ChessTableScene.h"

#include "ui/tables/chess/ListHistoryStep.h"
#include "ui/tables/common/TopPanelTLMN.h"

namespace {

// Tied to the piece's own move time, so a change there also shifts the moment when captures and
// indexes are settled.
constexpr float kFinishDelay = Chess::kMoveSeconds;
constexpr float kKillSeconds = 0.2F;
constexpr int kResultZ = 2000;
/// The results box that opens by itself after a game stands under the top bar and the chat.
constexpr int kResultBoardZ = 501;
// Over the board and its panels, and under the result board, which covers a seat's rising gold.
constexpr int kChessSeatZ = 3;
// One slot for each kind of piece, not for each piece: showChessBeTake lets in codes 1 to 6 and
// counts repeats on a badge. The number is therefore both the slot count and the highest code
// accepted there.
constexpr int kSlots = 6;
/// Co Up keeps the opponent's pieces taken face down apart, in twice the slots, and its other panel has one more.
constexpr int kCoUpSlots[2] = {12, 7};
constexpr int kGeneral = ChessRules::Tuong;

std::string spine(std::string_view name)
{
    return fmt::format("res/cotuong/spine/{}", name);
}

/// Both chess tables seat two under the top bar of Xi To, without an idle limit. They keep the results box from
/// opening by itself, and leave it to open after the games of others. Their back key clicks, and sounds the way out
/// when it leaves.
SeatedTableStyle chessStyle(int gameId)
{
    return {.frame = {.gameId = gameId,
                      .topBarId = SceneId::XiTo,
                      .arrangeTopBar = &TopPanelTLMN::visibleforCoTuong,
                      .idleLimit = std::nullopt,
                      .clockAt = std::nullopt,
                      .leavesResultsOn = true,
                      .backKeySounds = true},
            .seats = {.soloSeat = 1, .hiddenWhenSolo = {}, .ownerIconOnRight = {}, .hurrySound = {}}};
}

} // namespace

// The board object exists from here on, but layout_, boardNode_ and the labels stay null until
// layOutTable has run, so methods that use them must wait for it.
ChessTableScene::ChessTableScene(int sceneId, int gameId, const char* layoutName, bool isCoUp)
    : SeatedTableScene(sceneId, chessStyle(gameId)),
      layoutName_(layoutName),
      isCoUp_(isCoUp),
      board_(makeRef<ChessBoard>())
{
    if (isCoUp_)
        board_->setIsCoUp();
}

// Building

void ChessTableScene::layOutTable()
{
    addBackground();
    layout_ = add<Layout>(layoutName_);
    boardNode_ = layout_->get<Sprite>("Panel_Main/banco_1");
    // The origin from which pointOf works out the place of a board index.
    corner_ = layout_->get<Node>("banco_1/Node_1")->position();
    // One touch area spans the whole board, beneath the pieces. It does not know which piece was
    // meant; ownPieceAt finds that out from the touch position.
    touchArea_ = boardNode_->add<Widget>({.z = -1}, boardNode_->size());
    touchArea_->onTouch([this](TouchPhase phase) { onBoardTouch(phase); });
    moveList_ = layout_->get<Panel>("Panel_History")->add<ListHistoryStep>();
    stepCounter_ = layout_->get<Label>("Panel_History/Text_Number");
    for (const char* name : {"Text_Noti_1", "Text_Noti_2", "Text_Noti_3"})
        layout_->get<Label>(fmt::format("banco_1/{}", name))->setVisible(false);
    // Stands last because it already uses the move list, the step counter and the board node
    // fetched above.
    resetBoard();
}

void ChessTableScene::placeSeat(Z708Player& seat)
{
    seat.editUIForChess(); // the rating under the plate, the owner's crown on the right
    Node* place = layout_->get<Node>(seat.seatIndex == 0 ? "Panel_Main/Node_Player_1" : "Panel_Main/Node_Player_2");
    // The place's position counts from its own parent, so it goes through world coordinates into
    // this scene's. Half the seat is then taken off through its centre, so that the middle of the
    // seat, not its corner, lands on the place.
    const Vec2 at = toLocal(place->parent()->toWorld(place->position()));
    addChild(&seat, {.at = at - seat.center(), .z = kChessSeatZ, .tag = seatTag(seat.seatIndex)});
}

// The draw and resign buttons send nothing themselves. Each opens a question with a tag, and the
// request leaves from onDialogOK when that tag comes back.
void ChessTableScene::addControls()
{
    auto* start = layout_->get<Button>("Panel_Main/Button_DealCard");
    useStartButton(start, start->add<Sprite>({.at = {78, 69}}, "playicon.png"));
    onTap(layout_->get<Button>("Panel_Main/Button_CauHoa"),
          [this] { app().showDialogNotify(tr("title_require_draw"), true, this, kAskDraw); });
    onTap(layout_->get<Button>("Panel_Main/Button_XinThua"),
          [this] { app().showDialogNotify(tr("title_require_lose"), true, this, kAskResign); });
    setVisibleButtonDrawLose(false);
}

// The same index lies at different points for different viewers. Positions worked out before the
// viewer's number changes are stale afterwards, so the pieces have to be built again.
Vec2 ChessTableScene::pointOf(int index) const
{
    return chessPointOf(index, viewerNo(), corner_);
}

// A game

void ChessTableScene::clearPieces()
{
    // Sprites are found by the names given in buildBoard and addEffect, so a node added under
    // another name survives this.
    for (const char* name : {"chess", "effect", "effect_move", "kill"})
        removeNamed(name);
    // The cells go with the pieces. Access by index, as in select, needs a buildBoard before it
    // can work again.
    board_->cells.clear();
    pieces_.clear();
    selectedIndex_ = -1;
}

void ChessTableScene::resetBoard()
{
    clearPieces();
    removeNamed("result");
    showHistory({}, {});
    for (int side = 0; side < 2; ++side) {
        // Counts and slots must be forgotten together with the hidden pictures. A count of 2 left
        // from the last game would make the first such piece taken in the next one show 3.
        capturedCount_[side].clear();
        capturedSlot_[side].clear();
        for (int slot = 1; slot <= (isCoUp_ ? kCoUpSlots[side] : kSlots); ++slot)
            layout_->get<Sprite>(fmt::format("Panel_Chess_{}/Sprite_{}", side + 1, slot))->setVisible(false);
    }
    fitTrays();
    setVisibleButtonDrawLose(false);
}

// Decides by the visibility of the slots and not by the capture counts, so it has to run after the
// slots have been shown or hidden.
void ChessTableScene::fitTrays()
{
    for (int side = 0; side < 2; ++side) {
        bool holds = false;
        for (int slot = 1; slot <= (isCoUp_ ? kCoUpSlots[side] : kSlots); ++slot)
            holds = holds || layout_->get<Sprite>(fmt::format("Panel_Chess_{}/Sprite_{}", side + 1, slot))->isVisible();
        layout_->get<Panel>(fmt::format("Panel_Chess_{}", side + 1))->setVisible(holds);
    }
}

void ChessTableScene::removeNamed(std::string_view name)
{
    // Several children may share a name, as the marks of a selection all do, so the search repeats
    // until none is found.
    while (Node* child = boardNode_->child(name))
        child->removeFromParent();
}

// Appends one cell per index in rising order, so a cell's place in the list equals its index.
// select, offerGeneral and the move requests rely on this, which is why the list must be empty on
// entry.
void ChessTableScene::buildBoard(const std::vector<int>& codes, const std::vector<int>& colours,
                                 const std::vector<int>& faceDown)
{
    // Arrays are read only as far as they reach.
    const auto at = [](const std::vector<int>& list, int index) { return index < std::ssize(list) ? list[index] : 0; };
    // Codes outside this range count as an empty point, so an unknown code from the server makes
    // no piece.
    const auto isPiece = [](int code) { return code >= ChessRules::Tot && code <= ChessRules::Tuong; };
    for (int index = 0; index < ChessRules::kCells; ++index) {
        const int code = isPiece(at(codes, index)) ? at(codes, index) : 0, colour = at(colours, index);
        // The colour of an empty point is dropped. startGame passes a colour for every index, and
        // without this select would take an empty point for one held by the opponent.
        board_->cells.push_back(makeRef<Cell>(true, pointOf(index), index, code ? colour : 0, code));
        if (code == 0)
            continue;
        // The text is the number of times the code occurs in the opening array, both sides
        // together.
        auto piece = makeRef<Chess>(code, colour, index, std::to_string(std::ranges::count(ChessRules::CHESS, code)),
                                    at(faceDown, index) != 0 ? 1 : 0);
        piece->setPosition(pointOf(index));
        // clearPieces and ownPieceAt look for this name; a piece without it could be neither
        // touched nor cleared away.
        piece->getChessSprite().setName("chess");
        boardNode_->addChild(&piece->getChessSprite());
        pieces_.push_back(piece);
    }
}

void ChessTableScene::startGame(int firstPlayerNo, const std::vector<RefPtr<UserInfoModel>>& players,
                                const std::vector<int>& faceDown)
{
    beginMatch();
    // Each game starts without the draw and resign buttons, until the server allows them through
    // onAllowShowDrawLose.
    allowDrawLose_ = false;
    resetBoard();
    // Must come before buildBoard and setTurn: the first asks for the viewer's number to place the
    // pieces, the second to decide whether the viewer may move.
    updatePlayerNo(players);
    std::vector<int> codes(ChessRules::CHESS.begin(), ChessRules::CHESS.end()), colours;
    // The opening array holds codes without sides, so the side follows from the half of the board:
    // indexes 0 to 44, five rows of nine, get colour 1, and 45 to 89 get colour 2.
    for (int index = 0; index < ChessRules::kCells; ++index)
        colours.push_back(index <= 44 ? 1 : 2);
    buildBoard(codes, colours, faceDown);
    setTurn(firstPlayerNo);
}

void ChessTableScene::setTurn(int playerNo)
{
    seats().startTurnTimerWithPlayerNo(playerNo, turnSeconds());
    // The second test matters for spectators, whose number is below 1: a turn given to player 0
    // would otherwise match a viewer numbered 0 and unlock the board.
    canMove_ = playerNo == viewerNo() && viewerNo() > 0;
}

// Changes the cells alone. The drawn pieces keep their places and indexes until a caller moves
// them, and with no cells built nothing happens.
void ChessTableScene::updateCells(const std::vector<int>& codes, const std::vector<int>& colours)
{
    // A short array leaves the cells past its end as they were.
    for (const RefPtr<Cell>& cell : board_->cells) {
        const auto index = static_cast<std::size_t>(cell->getIndex());
        if (index < colours.size())
            cell->setColor(colours[index]);
        if (index < codes.size())
            cell->setValueChess(codes[index]);
    }
}

Chess* ChessTableScene::getChessByIndex(int index) const
{
    // Compares the piece's own index, not the cells. During a move the piece is still found under
    // its old index, although the cells already show the new position.
    const auto found = std::ranges::find(pieces_, index, &Chess::getIndex);
    return found == pieces_.end() ? nullptr : found->get();
}

void ChessTableScene::onBegin(int playerNo)
{
    setTurn(playerNo);
}

// Touches

void ChessTableScene::onBoardTouch(TouchPhase phase)
{
    if (phase != TouchPhase::Ended || viewerNo() < 1)
        return; // spectators never touch the board
    const Vec2 world = touchArea_->touch().position;
    // With a piece selected, the touch names a target, whatever lies there. Touching another own
    // piece therefore sends that point and does not change the selection.
    if (selectedIndex_ >= 0)
        return requestMove(boardNode_->toLocal(world));
    Chess* piece = ownPieceAt(world);
    // The order of the tests matters. handicapTouch may itself send a request, and it is asked
    // even when the viewer is not to move; a selection follows only if it declines the touch and
    // the turn is the viewer's.
    if (piece && !handicapTouch(*piece) && canMove_)
        select(*piece);
}

Chess* ChessTableScene::ownPieceAt(Vec2 world) const
{
    // A piece is touched on its picture, the topmost first; the opponent's let the touch through to those below.
    const std::vector<RefPtr<Node>> drawn = boardNode_->children();
    // Later children are drawn over earlier ones, so the scan runs from the back of the list.
    for (auto node = drawn.rbegin(); node != drawn.rend(); ++node) {
        if ((*node)->name() != "chess" || !(*node)->isVisible() || !(*node)->hitTest(world))
            continue;
        // Leads from the touched sprite back to its piece by comparing addresses, as the sprite
        // itself tells neither colour nor index.
        const auto piece = std::ranges::find(
            pieces_, node->get(), [](const RefPtr<Chess>& p) -> const Node* { return &p->getChessSprite(); });
        if (piece != pieces_.end() && (*piece)->getChessColor() == ownColour())
            return piece->get();
    }
    return nullptr;
}

// The marks are a help for the eye: requestMove does not check a target against them.
void ChessTableScene::select(Chess& piece)
{
    removeNamed("effect");
    for (const int target : board_->getCellCanMove(piece, viewerNo())) {
        const Cell& cell = *board_->cells[target];
        // For player 2, whose own colour is 1, a target of colour 2 is a capture, while colour 0
        // is an empty point and gets the plain step mark.
        const bool takes = cell.getColor() != 0 && cell.getColor() != ownColour();
        addEffect(takes ? "vang" : "step", cell.getPosition(), "effect", 1, true);
        if (takes) {
            auto* mark = boardNode_->add<Sprite>({.name = "effect"}, "res/cotuong/_0019_2-kiem.png");
            mark->setPosition(cell.getPosition() - Vec2(0, mark->height() / 2));
        }
    }
    addEffect("select", piece.getChessSprite().position(), "effect", 1, true);
    // Kept as an index and not as a pointer, so requestMove looks the piece up afresh and gets
    // null if it has gone in the meantime.
    selectedIndex_ = piece.getIndex();
}

void ChessTableScene::requestMove(Vec2 local)
{
    Chess* piece = getChessByIndex(selectedIndex_);
    if (!piece)
        return;
    const auto& cells = board_->cells;
    // Searched from the end, so where the rectangles of two cells overlap, the one with the higher
    // index wins.
    const auto cell =
        std::find_if(cells.rbegin(), cells.rend(), [&](const RefPtr<Cell>& c) { return c->getRect().contains(local); });
    // Puts the piece back where it stood, even when the touch hits no cell.
    piece->setPosition(piece->getPreviousPosition());
    if (cell == cells.rend())
        return; // the selection and its marks stay
    // Any target is sent: the server judges.
    sendToServer(moveRequest(*piece, (*cell)->getIndex(), (*cell)->getColor(), false));
    // The piece has not moved yet; that waits for playMove. A request the server turns down
    // therefore leaves no position to undo.
    removeNamed("effect");
    selectedIndex_ = -1;
}

// The node name decides how long an effect stays: "effect" goes with the next selection or move,
// "effect_move" with the next move, and "kill" by a timer. Even an effect played once keeps its
// node until it is removed by name.
void ChessTableScene::addEffect(const std::string& name, Vec2 at, const char* nodeName, float scale, bool loops)
{
    auto* effect = boardNode_->add<SkeletalAnimation>({.at = at, .name = nodeName}, spine(name) + ".json",
                                                      spine(name) + ".atlas", scale);
    loops ? effect->loop("animation") : effect->play("animation");
}

// Moves from the server

void ChessTableScene::playMove(const ChessMoveModel& move)
{
    const int from = move.getOldIndex(), to = move.getNewIndex();
    Chess* piece = getChessByIndex(from);
    // A move with an index off the board, or from a point without a piece, is dropped whole:
    // cells, turn, timer and history stay as they were.
    if (from < 0 || from >= ChessRules::kCells || to < 0 || to >= ChessRules::kCells || !piece)
        return; // nothing to move there
    removeNamed("effect");
    removeNamed("effect_move");
    // The cells take the new position at once, while the piece keeps its old index until
    // finishMoveChess. Both steps must use the same old index to find it.
    updateCells(move.arrBoard, move.arrColor);
    piece->move(pointOf(to));
    setTurn(move.getNextPlayer());
    if (canMove_)
        selectedIndex_ = -1;
    // Comes after setTurn, which has just worked out canMove_ for the next player.
    setVisibleButtonDrawLose(canMove_);
    // The delayed step outlives this call, so it holds its own reference to the model. The move
    // passed in must therefore be a reference-counted object, not a local one.
    after(kFinishDelay,
          [this, model = RefPtr<ChessMoveModel>(const_cast<ChessMoveModel*>(&move))] { finishMoveChess(model); });
}

void ChessTableScene::finishMoveChess(const RefPtr<ChessMoveModel>& move)
{
    const int from = move->getOldIndex(), to = move->getNewIndex();
    // The point left behind gets a half-size mark, the point reached a full one, and both stay
    // until the next move.
    addEffect("select", pointOf(from), "effect_move", 0.5F, true);
    addEffect("select", pointOf(to), "effect_move", 1, true);
    if (move->getIsKillChess()) {
        // The taker still carries its old index, so the piece found at the target is the one
        // taken. The other two tests keep the moving piece from being removed if both indexes were
        // equal.
        const auto taken = std::ranges::find_if(pieces_, [&](const RefPtr<Chess>& p) {
            return p->getIndex() == to && p->getIndex() != from && p.get() != getChessByIndex(from);
        });
        if (taken != pieces_.end()) {
            if (!isCoUp_) // Co Up's panels are drawn from the server's own list
                showChessBeTake((*taken)->getChessColor(), (*taken)->getChessValue());
            (*taken)->getChessSprite().removeFromParent();
            // The sprite has to leave the board before this, as erasing may drop the last
            // reference to the piece and ends the use of `taken`.
            pieces_.erase(taken);
            addEffect("kill", pointOf(to), "kill", 1, false);
            after(kKillSeconds, [this] { removeNamed("kill"); });
        }
    }
    // Looked up again because the board may have been cleared during the delay; `moved` can then
    // be null and is passed on as such. The index changes after the capture is erased, so the two
    // do not share a point.
    Chess* moved = getChessByIndex(from);
    if (moved)
        moved->setIndexChess(to);
    if (move->getIsChieuTuong()) {
        // The player to move next is the one in check. For player 1 this gives colour 2.
        const int threatened = ChessRules::ownColor(move->getNextPlayer());
        const auto general = std::ranges::find_if(pieces_, [&](const RefPtr<Chess>& p) {
            return p->getChessValue() == kGeneral && p->getChessColor() == threatened;
        });
        if (general != pieces_.end()) {
            // The effect appears on the near side if the viewer is in check. A spectator sees the
            // board as player 1 does, so for them near means that player 1 is in check.
            const bool near = move->getNextPlayer() == viewerNo() || (viewerNo() < 1 && move->getNextPlayer() == 1);
            addEffect("chieutuong",
                      layout_->get<Node>(near ? "banco_1/Node_Effect_1" : "banco_1/Node_Effect_2")->position(),
                      "effect", 1, false);
            addEffect("do", (*general)->getChessSprite().position(), "effect", 1, false);
        }
    }
    historyTexts_.push_back(move->getHistoryDown());
    historyPlayers_.push_back(move->getPlayerNo());
    showHistory(historyTexts_, historyPlayers_);
    // Called last, so a derived class finds pieces, captures and history already settled.
    moveFinished(*move, moved);
}

void ChessTableScene::showHistory(std::vector<std::string> texts, std::vector<int> players)
{
    // The arguments are copies, so finishMoveChess can hand in these same members. The two lists
    // run in parallel, one text and one player per step.
    historyTexts_ = texts;
    historyPlayers_ = players;
    // The count is read before the texts are moved into the list.
    stepCounter_->setText(texts.empty() ? "" : text::fill(tr("content_number_step"), std::ssize(texts)));
    moveList_->updateList(std::move(texts), std::move(players));
}

void ChessTableScene::showChessBeTake(int colour, int code)
{
    // The general takes no slot, and any other code outside 1 to 6 is ignored.
    if (code == kGeneral || code < 1 || code > kSlots)
        return;
    // Side one holds what a seated player took; a spectator sees there what player 1 took.
    const int side = (colour == 2) == (viewerNo() == 2) ? 0 : 1;
    // The side above works out so: viewer 1 takes colour 1, and both comparisons are false, hence
    // equal, giving side 0. For viewer 2 a taken colour 2 makes both true, again side 0.
    const int count = ++capturedCount_[side][code];
    // A new kind gets the next free slot, as its count was entered just before; a known kind keeps
    // its own. Codes 1, 4, 1 in turn give slots 1, 2 and 1, and the last call puts 2 on the badge
    // of slot 1.
    const int slot = capturedSlot_[side].try_emplace(code, static_cast<int>(capturedCount_[side].size())).first->second;
    if (slot > kSlots)
        return;
    auto* sprite = layout_->get<Sprite>(fmt::format("Panel_Chess_{}/Sprite_{}", side + 1, slot));
    sprite->setPicture(Chess::pictureOf(code, colour, false));
    sprite->setVisible(true);
    auto* badge = layout_->get<Sprite>(fmt::format("Panel_Chess_{}/Sprite_{}/Sprite_Status", side + 1, slot));
    badge->setVisible(count > 1);
    layout_->get<Label>(fmt::format("Panel_Chess_{}/Sprite_{}/Sprite_Status/Text", side + 1, slot))
        ->setText(std::to_string(count));
    fitTrays();
}

// Expects a freshly built board and empty counts, since every call adds to what is there. Kinds
// fill the slots by code here, while in play they fill them in the order of capture.
void ChessTableScene::showMissingAsTaken()
{
    for (const int colour : {1, 2})
        for (int code = ChessRules::Tot; code < kGeneral; ++code) {
            // The opening array holds both sides, so half its count belongs to one. Ten soldiers
            // in it make five a side; with three left on the board, two are shown as taken.
            auto missing = std::ranges::count(ChessRules::CHESS, code) / 2;
            missing -= std::ranges::count_if(pieces_, [&](const RefPtr<Chess>& p) {
                return p->getChessValue() == code && p->getChessColor() == colour;
            });
            for (; missing > 0; --missing)
                showChessBeTake(colour, code);
        }
}

void ChessTableScene::passTurn(const ChessPassPlayModel& pass)
{
    setTurn(pass.getNextPlayer());
    setVisibleButtonDrawLose(canMove_);
    // When the viewer's own turn passes, the selection must go too, or the next touch would still
    // be read as a target.
    if (pass.getPlayerNo() == viewerNo()) {
        selectedIndex_ = -1;
        removeNamed("effect");
    }
}

// Answers for the viewer without a touch: the player who may take the general sends the capture as
// soon as the chance is announced. The target's colour is the opposite of the piece's cell, so 1
// gives 2.
void ChessTableScene::offerGeneral(const ChessKillKingModel& chance)
{
    if (chance.getPlayerNoKill() != viewerNo())
        return;
    const Chess* piece = getChessByIndex(chance.getOldPos());
    const Cell* from = piece ? board_->cells.at(static_cast<std::size_t>(piece->getIndex())).get() : nullptr;
    if (piece && from)
        sendToServer(moveRequest(*piece, chance.getKingPosition(), from->getColor() == 1 ? 2 : 1, true));
}

// Offers and the end

void ChessTableScene::onAllowShowDrawLose()
{
    // Sets the permission alone. The buttons appear with the next move or pass that gives the
    // viewer the turn.
    allowDrawLose_ = true;
}

void ChessTableScene::setVisibleButtonDrawLose(bool show)
{
    for (const char* name : {"Panel_Main/Button_CauHoa", "Panel_Main/Button_XinThua"})
        layout_->get<Button>(name)->setVisible(show && allowDrawLose_);
}

// The answer, yes or no, returns through onDialogOK or onDialogCancel under this tag.
void ChessTableScene::onXinHoa(const std::string& nickName, int)
{
    app().showDialogNotify(text::fill(tr("title_confirm_draw"), nickName), true, this, kDrawReceived);
}

void ChessTableScene::onXinThua(const std::string& nickName, int)
{
    app().showDialogNotify(text::fill(tr("title_confirm_lose"), nickName), true, this, kResignReceived);
}

void ChessTableScene::onConfirmXinThua(const std::string& nickName, int, bool agreed)
{
    // An agreement shows nothing here.
    if (!agreed)
        app().showDialogNotify(text::fill(tr("title_deny_lose"), nickName));
}

// Own questions send a request, received offers send an agreement. The draw answer goes through
// drawAnswer because each game builds its own message, while the resign answer is shared.
void ChessTableScene::onDialogOK(int tag, int value, void* data)
{
    SeatedTableScene::onDialogOK(tag, value, data);
    const std::string nick = app().ownUser ? app().ownUser->getNickName() : "";
    if (tag == kAskDraw)
        sendToServer(ChessMessageFactory::sendCauHoa(viewerNo()));
    else if (tag == kAskResign)
        sendToServer(ChessMessageFactory::sendXinThua(viewerNo()));
    else if (tag == kDrawReceived)
        sendToServer(drawAnswer(true));
    else if (tag == kResignReceived)
        sendToServer(ChessMessageFactory::sendConfirmXinThua(viewerNo(), nick, true));
}

// Cancelling one's own question sends nothing, but a received offer needs an explicit refusal.
void ChessTableScene::onDialogCancel(int tag, int value, void* data)
{
    SeatedTableScene::onDialogCancel(tag, value, data);
    const std::string nick = app().ownUser ? app().ownUser->getNickName() : "";
    if (tag == kDrawReceived)
        sendToServer(drawAnswer(false));
    else if (tag == kResignReceived)
        sendToServer(ChessMessageFactory::sendConfirmXinThua(viewerNo(), nick, false));
}

void ChessTableScene::onItemClicked(int item)
{
    if (item != TopPanelTLMN::kTopUpItem) // no top-up from the chess tables' menu
        SeatedTableScene::onItemClicked(item);
}

void ChessTableScene::showWinner(int winnerNo)
{
    setVisibleButtonDrawLose(false);
    if (viewerNo() < 1)
        return; // a spectator sees no verdict
    // Winner 0 stands for a draw. With winner 2, viewer 2 sees "win" and viewer 1 sees "lose".
    const char* name = winnerNo == 0 ? "draw" : winnerNo == viewerNo() ? "win" : "lose";
    auto* result =
        boardNode_->add<SkeletalAnimation>({.at = boardNode_->size().center(), .z = kResultZ, .name = "result"},
                                           spine(name) + ".json", spine(name) + ".atlas");
    // Plays once, but the node stays over the board until resetBoard removes it by name.
    result->play("animation");
}

void ChessTableScene::finishMatch(long long nextDealerId, const std::vector<RefPtr<ResultRowModel>>& rows)
{
    playingFlag = false;
    seats().stopAllTurnTimer();
    canMove_ = false;
    // A row whose player has no seat here changes no seat, yet still appears in the results below.
    for (const RefPtr<ResultRowModel>& row : rows)
        if (Z708Player* seat = seats().getHUDPlayerWithPlayerNo(row->getPlayerNo())) {
            seat->updateGold(text::toInt64(row->getGoldWinLose()), row->getID());
            // Sets the seat to the total sent by the server, after the change of this game has
            // been passed on.
            seat->setGold(text::toInt64(row->getGold()), seat->secondId);
            seat->updateElo();
        }
    if (!rows.empty() && rows.front()->getInfo() == "Cancel")
        app().showDialogNotify(tr("title_no_result_chess"));
    resultRows.clear();
    for (const RefPtr<ResultRowModel>& row : rows)
        resultRows.push_back({row->getID(), row->getName(), row->getGoldWinLose(), resultText(*row)});
    if (app().isShowEndMatch)
        showResult(kResultBoardZ);
    if (nextDealerId == ownUserId())
        showBtnDealCard();
    // Last, so that the gold and the results are handed over while the seats are still as the game
    // left them.
    standUpIfAsked();
}

// The labels follow the seats, not the player numbers. With counts 3 and 1 and player 1 in the far
// seat, the first label shows 1 and the second 3. Without a player 1 the labels stay as they are.
void ChessTableScene::onScore(const std::vector<RefPtr<ChessScoreModel>>& scores)
{
    const Z708Player* first = seats().getHUDPlayerWithPlayerNo(1);
    if (!first)
        return;
    for (const RefPtr<ChessScoreModel>& score : scores) {
        const bool bottom = first->seatIndex == 0;
        layout_->get<Label>("Panel_Main/Text_Win_One")
            ->setText(std::to_string(bottom ? score->getCountWinOne() : score->getCountWinTwo()));
        layout_->get<Label>("Panel_Main/Text_Win_Two")
            ->setText(std::to_string(bottom ? score->getCountWinTwo() : score->getCountWinOne()));
    }
}

void ChessTableScene::onNewUserExitRoom(const Z708User& user)
{
    // The score belongs to the pair at the table, so it restarts when a seated player leaves; a
    // spectator's exit does not touch it.
    if (user.playerNumber > 0)
        for (const char* name : {"Panel_Main/Text_Win_One", "Panel_Main/Text_Win_Two"})
            layout_->get<Label>(name)->setText("0");
    SeatedTableScene::onNewUserExitRoom(user);
}
