#pragma once

#include "journeys/Journey.h"
#include "sandbox/games/TaiXiu.h"
#include "sandbox/server/Catalogue.h"
#include "ui/tables/taixiu/BidDialog.h"
#include "ui/tables/taixiu/TaiXiuScene.h"

namespace tx = Z708::Core::InfoTaiXiu;

/// Tai Xiu tables of the sandbox, joined from the lobby.
class TaiXiuJourney : public Journey {
protected:
    using Journey::Journey;

    TaiXiuScene& table() const { return dynamic_cast<TaiXiuScene&>(*screen()); }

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
    Node* spot(const std::string& name) const { return table().find(name); }
    long long gold() { return sandbox.account(kPlayer).gold; }

    /// Taps a spot, composes the amount with the unit buttons and confirms it.
    void bet(const std::string& spotName, std::initializer_list<const char*> buttons)
    {
        tap(spot(spotName));
        settle();
        ASSERT_NE(find<BidDialog>(), nullptr) << spotName;
        for (const char* button : buttons)
            tap(find<Button>(button));
        tap(find<Button>("Button_BetConfirm"));
        settle();
    }
    int ownChipsOn(int position) const
    {
        const auto& chips = table().chipPiles().staked(position);
        return static_cast<int>(std::ranges::count_if(chips, [](const auto& chip) { return isOwnUser(chip->tag()); }));
    }

    const sandbox::TaiXiu& game() const { return dynamic_cast<const sandbox::TaiXiu&>(*served->game()); }

    sandbox::Table* served = nullptr;
};
