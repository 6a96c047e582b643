#pragma once

#include "journeys/TableFrameJourney.h"
#include "sandbox/games/Chan.h"
#include "sandbox/games/ChessGame.h"
#include "ui/tables/chan/ChanScene.h"
#include "ui/tables/chess/ChessTableScene.h"
#include "ui/tables/phom/PhomScene.h"
#include "ui/tables/xito/PokerActionBar.h"
#include "ui/tables/xito/PokerScene.h"
#include "ui/tables/xocdia/XocDiaScene.h"

#include <random>

// The player's own moves at each table, made by taps as a player makes them: with the sandbox's bot as the adviser
// where the game has one. Each is a layer over a table journey (a play-through, a benchmark), whose `tapMove` taps what
// the screen asks of the player, if anything, and says whether it did.

/// Xi To and Lieng: calls, folds now and then, and raises by one of the bet buttons.
template <class Table>
class BettingMoves : public Table {
protected:
    using Table::Table;

    void seedMoves(unsigned seed) { random_.seed(seed); }

    bool tapMove()
    {
        const auto press = [this](const char* button) {
            this->tap(button);
            return true;
        };
        const unsigned whim = random_() % 10;
        if (this->find("Button_AcceptBid"))
            return press(whim == 0 ? "Button_GiveUp" : "Button_AcceptBid");
        if (this->find("Button_Bid")) {
            if (whim > 2)
                return press("Button_NotBid");
            this->tap(fmt::format("Button_Bid_{}", 1 + whim));
            return press("Button_Bid");
        }
        return false;
    }

private:
    std::mt19937 random_{1};
};

/// Poker: the player calls, checks and folds as a bot would, and now and then goes all in with the slider.
template <class Table>
class PokerMoves : public Table {
protected:
    using Table::Table;
    static constexpr int kAllInEvery = 7;

    PokerScene& pokerTable() const { return dynamic_cast<PokerScene&>(*this->screen()); }

    bool tapMove()
    {
        if (!this->served->isPlaying() || !this->sandbox.hasTurn(Table::kPlayer))
            return false;
        const std::vector<std::string> buttons = pokerTable().actionBar().shown();
        if (buttons.empty() || pokerTable().actionBar().preActions().inPreActionMode())
            return false;
        const auto suggested = this->served->game()->suggestMove(this->me().seat);
        if (!suggested)
            return false;
        const int cmd = JsonDocument(suggested->toString())["cmd"].asInt();
        const bool mayCheck = std::ranges::count(buttons, "check") > 0;
        if (cmd == 4 && ++raises_ % kAllInEvery == 0) {
            const Slider& slider = *this->screen()->template find<Slider>("Slider");
            this->drag(slider.toWorld({0, slider.height() / 2}),
                       slider.toWorld({slider.width() * 1.2F, slider.height() / 2}));
            return this->tryTap(this->screen()->find("Button_Bid"));
        }
        const char* button = cmd == 6 && !mayCheck ? "Button_GiveUp" : mayCheck ? "Button_NotBid" : "Button_AcceptBid";
        return this->tryTap(this->screen()->find(button));
    }

private:
    int raises_ = 0;
};

/// Phom: the bot's choice made with the own buttons, the hand's cards and the lay-down chooser.
template <class Table>
class PhomMoves : public Table {
protected:
    using Table::Table;

    PhomScene& table() const { return dynamic_cast<PhomScene&>(*this->screen()); }

    /// The caption of the own button of that name, empty while it is hidden.
    std::string shownButton(std::string_view name) const
    {
        const Button& button = table().ownHand().button(name);
        return button.isShown() ? button.template find<Label>("T")->text() : "";
    }
    void tapCardId(int card)
    {
        if (const Sprite* sprite = table().ownHand().handRow().first(card))
            this->tapAt(sprite->toWorld({30, 100}));
    }
    /// Taps until only that card is raised.
    void selectOnly(int card)
    {
        for (const int raised : table().ownHand().getSelectList())
            if (raised != card)
                tapCardId(raised);
        if (table().ownHand().getSelectList().empty())
            tapCardId(card);
    }

    bool tapMove()
    {
        if (!this->served->isPlaying() || !this->sandbox.hasTurn(Table::kPlayer) || this->sceneId() != SceneId::Phom)
            return false;
        if (const auto* chooser = this->template find<HaPhomDialog>(HaPhomDialog::kName)) {
            const auto alternatives = this->template findAll<Button>(
                [chooser](const Button& button) { return button.name() == "B" && button.isWithin(chooser); });
            return !alternatives.empty() && this->tryTap(alternatives.front());
        }
        const auto suggested = this->served->game()->suggestMove(this->me().seat);
        if (!suggested)
            return false;
        const JsonDocument move(suggested->toString());
        const auto tapShown = [this](std::string_view name, const std::string& caption) {
            return shownButton(name) == caption && this->tryTap(&table().ownHand().button(name));
        };
        if (tapShown("B4", tr("phomBTN_u")))
            return true;
        switch (move["cmd"].asInt()) {
        case 3: return tapShown("B", tr("phomBTN_an")) || tapShown("B2", tr("phomBTN_rut"));
        case 6: return tapShown("B2", tr("phomBTN_rut"));
        case 4: return tapShown("B", tr("phomBTN_ha"));
        case 7:
        case 94: return tapShown("B2", tr("phomBTN_gui"));
        case 2:
            if (tapShown("B2", tr("phomBTN_gui")))
                return true;
            selectOnly(move["c"].asInt());
            return tapShown("B", tr("phomBTN_danh"));
        default: return false;
        }
    }
};

/// Chan: the bot's choice made with the fan, the action bar and the stock's draw button.
template <class Table>
class ChanMoves : public Table {
protected:
    using Table::Table;

    ChanScene& table() const { return dynamic_cast<ChanScene&>(*this->screen()); }
    NodeCard& hand() const { return table().myArea().hand(); }

    /// A point high on the card, which the cards to its right do not cover.
    void tapCard(int id)
    {
        const auto& cards = hand().cards();
        const CardChan* card = *std::ranges::find(cards, id, &CardChan::getIDCardChan);
        this->tapAt(card->toWorld(Vec2(card->width() * 0.2F, card->height() * 0.85F)));
        this->settle();
    }

    bool tapMove()
    {
        if (!this->served->isPlaying() || !this->sandbox.hasTurn(Table::kPlayer) || !table().actionBar().isShown())
            return false;
        const auto move = this->served->game()->suggestMove(this->me().seat);
        if (!move)
            return false;
        const JsonDocument request(move->toString());
        const int cmd = request["cmd"].asInt();
        const auto press = [&](Button& button) {
            if (!button.isShown() || !button.isEnabled())
                return false;
            this->tap(&button);
            return true;
        };
        switch (cmd) {
        case 2:
        case 6:
        case 3:
            if (!checkExist(hand().cardIds(), request["c"].asInt()))
                return false;
            tapCard(request["c"].asInt());
            return press(table().actionBar().button(cmd == 2   ? ChanButton::Danh
                                                    : cmd == 6 ? ChanButton::TraCua
                                                               : ChanButton::An));
        case 4: return press(table().stockPanel().drawButton());
        case 5: return press(table().actionBar().button(ChanButton::Duoi));
        case 8: return press(table().actionBar().button(ChanButton::Chiu));
        default: return false;
        }
    }

    /// The own win: asked for with its button where the room waits for it, then declared in its dialog as the plain
    /// win, or the proposal confirmed where the room makes one.
    bool tapWin()
    {
        if (!this->screen()->child("_XuongCuocUDialog")) {
            const auto move =
                this->served->isPlaying() ? this->served->game()->suggestMove(this->me().seat) : std::nullopt;
            constexpr int kAskWin = 98;
            return move && JsonDocument(move->toString())["cmd"].asInt() == kAskWin &&
                   this->tryTap(&table().actionBar().button(ChanButton::U));
        }
        if (!this->findText(tr("Chan_btn_Xuong")) && !this->tryTap(this->findText(tr("Chan_U_Xuong"))))
            return false;
        return this->tryTap(this->findText(tr("Chan_btn_Xuong")));
    }
};

/// Co Tuong and Co Up: a move chosen at random from the server's legal ones, made by touching the piece and its target.
/// The opponent's offers are refused, and notices closed. Over a play-through, which tells the turn that the screen
/// shows.
template <class Table>
class ChessMoves : public Table {
protected:
    using Table::Table;

    /// A move that the server has not answered in this time was lost with the connection, and is made again.
    static constexpr double kAnswerSeconds = 3;

    const ChessTableScene& chessTable() const { return dynamic_cast<const ChessTableScene&>(*this->screen()); }
    const sandbox::ChessGame& chessGame() const
    {
        return dynamic_cast<const sandbox::ChessGame&>(*this->served->game());
    }
    void seedMoves(unsigned seed) { random_.seed(seed); }
    /// The bot's move rather than one at random: a game of the usual length.
    void followTheBot() { followsTheBot_ = true; }

    bool tapMove()
    {
        if (auto* box = this->template find<DialogNotifyLayer>(); box && box->isVisible()) {
            if (!this->tryTap(this->findText(tr("deny_btn_upper"))))
                this->back();
            return false;
        }
        const int seat = this->me().seat;
        if (!this->served->isPlaying() || seat < 1 || this->sandbox.view(Table::kPlayer).turn != seat ||
            this->shownTurn() != seat || chessTable().pieces().empty())
            return false;
        const std::string position = servedPoints();
        if (position == movedFrom_ && this->now() - movedAt_ < kAnswerSeconds)
            return false; // waiting for the answer
        const std::vector<sandbox::xiangqi::Move> moves = chessGame().position().legalMoves();
        if (moves.empty())
            return false;
        sandbox::xiangqi::Move move = moves[random_() % moves.size()];
        if (const auto advice = followsTheBot_ ? chessGame().suggestMove(seat) : std::nullopt) {
            const JsonDocument chosen(advice->toString());
            if (chosen.has("ido") && chosen.has("idn"))
                move = {chosen["ido"].asInt(), chosen["idn"].asInt()};
        }
        this->tapAt(cellOnScreen(move.from));
        this->tapAt(cellOnScreen(move.to));
        movedFrom_ = position;
        movedAt_ = this->now();
        return true;
    }

    /// Every point: "." empty, the piece's code, or "?" for a face-down piece; blue in letters from "a".
    std::string servedPoints() const
    {
        namespace xiangqi = sandbox::xiangqi;
        std::string points(xiangqi::kPoints, '.');
        for (int point = 0; point < xiangqi::kPoints; ++point)
            if (const xiangqi::Square square = chessGame().position().at(point); square.piece != xiangqi::None)
                points.at(static_cast<std::size_t>(point)) = pointText(square.piece, square.colour, square.hidden);
        return points;
    }
    static char pointText(int code, int colour, bool faceDown)
    {
        namespace xiangqi = sandbox::xiangqi;
        if (faceDown)
            return colour == xiangqi::Blue ? '#' : '?';
        return static_cast<char>((colour == xiangqi::Blue ? 'a' - 1 : '0') + code);
    }

private:
    Vec2 cellOnScreen(int index) const
    {
        const Cell& cell = *chessTable().board().cells.at(static_cast<std::size_t>(index));
        return chessTable().template find<Sprite>("banco_1")->toWorld(cell.getPosition());
    }

    std::mt19937 random_{1};
    bool followsTheBot_ = false;
    std::string movedFrom_;
    double movedAt_ = 0;
};

/// Xoc Dia: chips chosen and spots touched on the board.
template <class Table>
class XocDiaMoves : public Table {
protected:
    using Table::Table;

    const XocDiaScene& table() const { return dynamic_cast<const XocDiaScene&>(*this->screen()); }
    Node* node(std::string_view name) const { return table().layout().template get<Node>(name); }
    void tapChip(int button) { this->tap(node(fmt::format("Panel_Main/Panel_Bid/Button_Bid_{}", button))); }
    void tapSpot(const char* name) { this->tap(node(std::string("Panel_Main/banchoi/") + name)); }
    /// A refused bet is told in a notice, which the player closes.
    void closeNotice()
    {
        if (const auto* notice = this->template find<DialogNotifyLayer>(); notice && notice->isShown())
            this->back();
    }

    static constexpr std::array<const char*, 6> kSpots{"Panel_4_Do",    "Panel_4_Trang", "Panel_3_Do",
                                                       "Panel_3_Trang", "Panel_Chan",    "Panel_Le"};
};
