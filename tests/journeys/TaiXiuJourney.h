#pragma once

#include "journeys/Journey.h"
#include "sandbox/games/TaiXiu.h"
#include "sandbox/server/Catalogue.h"
#include "ui/tables/taixiu/BidDialog.h"
#include "ui/tables/taixiu/TaiXiuScene.h"

namespace tx = Z708::Core::InfoTaiXiu;

/// The own stakes at Tai Xiu, through the board and the bet dialog: a layer over any journey at its table.
template <class Table>
class TaiXiuMoves : public Table {
protected:
    using Table::Table;

    TaiXiuScene& table() const { return dynamic_cast<TaiXiuScene&>(*this->screen()); }
    Node* spot(const std::string& name) const { return table().find(name); }

    /// Taps a spot, composes the amount with the unit buttons and confirms it.
    void bet(const std::string& spotName, std::initializer_list<const char*> buttons)
    {
        this->tap(spot(spotName));
        this->settle();
        ASSERT_NE(this->template find<BidDialog>(), nullptr) << spotName;
        for (const char* button : buttons)
            this->tap(this->template find<Button>(button));
        this->tap(this->template find<Button>("Button_BetConfirm"));
        this->settle();
    }
};

/// Tai Xiu tables of the sandbox, joined from the lobby.
class TaiXiuJourney : public TaiXiuMoves<Journey> {
protected:
    using TaiXiuMoves::TaiXiuMoves;

    void join(int bots = 0)
    {
        enterLobby(GameId::TaiXiu);
        served = &sandbox.addTable({.game = sandbox::kTaiXiu, .bots = bots, .turnSeconds = 30});
        sendToServer(TableMessageFactory::getMessageRequestJoinRoom(served->id(), -1));
        awaitScene(SceneId::TaiXiu);
    }
    void awaitBetting()
    {
        await(
            "betting", [this] { return table().isBettingOpen(); }, 30);
        settle();
    }
    long long gold() { return sandbox.account(kPlayer).gold; }

    int ownChipsOn(int position) const
    {
        const auto& chips = table().chipPiles().staked(position);
        return static_cast<int>(std::ranges::count_if(chips, [](const auto& chip) { return isOwnUser(chip->tag()); }));
    }

    const sandbox::TaiXiu& game() const { return dynamic_cast<const sandbox::TaiXiu&>(*served->game()); }

    sandbox::Table* served = nullptr;
};
