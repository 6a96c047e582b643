#pragma once

#include "games/protocol/GameRequests.h"
#include "journeys/Journey.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/tables/common/SeatedTableScene.h"

/// The screen of a game's tables.
inline int tableSceneOf(int gameId)
{
    switch (gameId) {
    case GameId::SamLoc: return SceneId::SamLoc;
    case GameId::Phom: return SceneId::Phom;
    case GameId::CoTuong: return SceneId::CoTuong;
    case GameId::CoUp: return SceneId::CoUp;
    case GameId::MauBinh: return SceneId::MauBinh;
    case GameId::Chan: return SceneId::Chan;
    case GameId::Poker: return SceneId::Poker;
    case GameId::TaiXiu: return SceneId::TaiXiu;
    case GameId::XocDia: return SceneId::XocDia;
    case GameId::XiTo: return SceneId::XiTo;
    case GameId::Lieng: return SceneId::Lieng;
    default: return SceneId::TLMN;
    }
}

/// Journeys through what every table has, taken at a Tien Len table.
class TableFrameJourney : public Journey {
protected:
    using Journey::Journey;

    /// Takes the first free seat of a new table, or watches if it is full.
    void join(const sandbox::TablePlan& plan = {})
    {
        if (sceneId() != SceneId::Lobby)
            enterLobby(plan.game);
        served = &sandbox.addTable(plan);
        sendToServer(TableMessageFactory::getMessageRequestJoinRoom(served->id(), -1));
        awaitScene(tableSceneOf(plan.game));
    }
    /// Joins a table of bots, and waits for the first deal.
    void joinMatch(const sandbox::TablePlan& plan = {})
    {
        sandbox.fixNextDeal({.leader = 2});
        join(plan);
        await("the deal", [this] { return served->isPlaying(); });
        advance(2);
    }
    /// Everybody else leaves the match, which ends it.
    void endMatch()
    {
        for (sandbox::User* user : served->seated())
            if (user->isBot())
                served->leave(*user);
        await("the end of the match", [this] { return !served->isPlaying(); });
    }

    const TableSeats& seats() const { return dynamic_cast<const SeatedTableScene&>(*screen()).seats(); }
    /// The own seat's avatar, opened again beside the plate, is whole on the screen, its ring and all.
    void expectOwnAvatarOnTheScreen() const
    {
        const auto* ring = seats().bottom().findIf<Sprite>(
            [](const Sprite& part) { return part.isShown() && part.picture().name() == "timer/borderavatar.png"; });
        ASSERT_TRUE(ring) << "the own avatar is shown";
        const engine::Rect window({}, screenSize());
        const engine::Rect drawn = ring->worldBounds();
        EXPECT_EQ(window.united(drawn), window) << "the own avatar is cut: " << drawn.left() << "," << drawn.bottom()
                                                << " " << drawn.size.width << "x" << drawn.size.height;
    }
    sandbox::User& me() const { return **std::ranges::find(served->members(), false, &sandbox::User::isBot); }
    int ownId() { return sandbox.account(kPlayer).id; }

    void back()
    {
        pressBack();
        settle();
    }
    void chooseInMenu(const char* key)
    {
        tapWhenReady("menu");
        settle();
        tapText(tr(key));
        settle();
    }
    void tapSeat(int screenSeat)
    {
        tapAt(seats()[screenSeat].toWorld(seats()[screenSeat].avatarPosition()));
        settle();
    }
    /// Who is away when a match is to be confirmed loses the seat, and is told so in a notice: closes it and takes a
    /// free seat again.
    void sitDownAgain()
    {
        if (const auto* notice = find<DialogNotifyLayer>(); notice && tryTap(notice->find<Button>("close")))
            settle();
        // A solo table hides the seats at the sides.
        const auto free = std::ranges::find_if(
            seats(), [](const Z708Player* seat) { return seat->isShown() && seat->uiType() == Z708PlayerUIType::Sit; });
        if (free != seats().end() && tryTap(*free))
            settle();
    }
    void setRoomVariable(const JsonArray& variable)
    {
        receive(System::RoomVariables, {{"r", served->id()}, {"vl", JsonArray().add(variable)}});
    }

    sandbox::Table* served = nullptr;
};
