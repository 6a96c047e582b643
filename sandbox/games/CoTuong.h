#pragma once

#include "sandbox/games/ChessGame.h"

#include <set>

namespace sandbox {

/// Co Tuong: open Chinese chess. Before the first move each player may give up to three of his own pieces as a
/// handicap, never the general or the middle soldier; a time-out passes the turn.
class CoTuong final : public ChessGame {
public:
    explicit CoTuong(Table& table);

private:
    struct Giver {
        bool choosing = false;
        bool done = false;
        /// The points emptied, and what stood there.
        std::vector<std::pair<int, xiangqi::Square>> given;
    };

    xiangqi::Position openingPosition() override { return xiangqi::Position::opening(); }
    void opened() override;
    bool actOwn(Player& player, Cmd cmd, const JsonReader& request) override;

    void setPhase(Player& player, bool begin, bool end);
    void give(Player& player, int point);
    void takeBack(Player& player, int point);
    void sendHandicap(Cmd cmd, const Player& player);
    void closePhase();

    std::map<int, Giver> givers_;
    /// The ids of the pieces given, by point.
    std::map<int, int> givenIds_;
};

} // namespace sandbox
