#pragma once

#include "journeys/InBothShapes.h"
#include "journeys/TableFrameJourney.h"
#include "ui/framework/Money.h"
#include "ui/framework/dialogs/DialogNotifyDataLayer.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/common/ChangeGoldLayer.h"

/// Each bet on the table, its plate and its chips, lies clear of every seat's name plate and cards. The seat at
/// `chipsOverOwnPlate`, when one is named, lays its second column of chips over the end of its own name plate: that is
/// where its table puts them.
inline void expectBetsBesideThePlates(const Driver& screen, std::string_view chipsOverOwnPlate = {})
{
    const auto plates = screen.findAll<Sprite>([](Sprite& plate) {
        const bool seatPlate = plate.name() == "plate" && dynamic_cast<const Z708Player*>(plate.parent());
        const bool card = (plate.name() == "bai" || plate.name() == "secretCard") && plate.parent() &&
                          plate.parent()->name() == "Panel_Card";
        return seatPlate || card;
    });
    const auto bets = screen.findAll<Node>(
        [](Node& node) { return (node.name() == "bordertext" && node.opacity() > 0) || node.name() == "phinh"; });
    ASSERT_FALSE(bets.empty()) << "no bet lies on the table";
    const auto allowed = [&](const Node& bet, const Sprite& plate) {
        return !chipsOverOwnPlate.empty() && bet.name() == "phinh" && bet.parent()->name() == chipsOverOwnPlate &&
               plate.name() == "plate" && plate.parent()->parent() == bet.parent();
    };
    for (const Node* bet : bets)
        for (const Sprite* plate : plates)
            EXPECT_FALSE(!allowed(*bet, *plate) && bet->worldBounds().intersects(plate->worldBounds()))
                << bet->name() << " of " << bet->parent()->name() << " on the " << plate->name() << " of the seat at "
                << plate->parent()->parent()->name();
}

/// The own cards, each as it is drawn, lie clear of the own name plate, of the dealer's mark and of every action button
/// that is shown.
inline void expectOwnCardsInTheClear(const Driver& screen, const Node& cardPanel, const Z708Player& ownSeat)
{
    std::vector<std::pair<std::string, engine::Rect>> others{{"the own plate", ownSeat.find("plate")->worldBounds()}};
    for (const Node* node : screen.findAll<Node>([](Node& node) {
             return node.name() == "dealer" || node.name() == "first" || node.name() == "Button_GiveUp" ||
                    node.name() == "Button_NotBid" || node.name() == "Button_AcceptBid" || node.name() == "Button_Bid";
         }))
        others.emplace_back(node->name(), node->worldBounds());
    int cards = 0;
    for (const RefPtr<Node>& card : cardPanel.children())
        if (card->isShown() && dynamic_cast<const Sprite*>(card.get())) {
            ++cards;
            for (const auto& [name, bounds] : others)
                EXPECT_FALSE(card->worldBounds().intersects(bounds)) << "own card " << cards << " under " << name;
        }
    EXPECT_GT(cards, 0) << "the own cards are dealt";
}

/// At the tables of Xi To and Lieng, where the bots bet at the usual pace.
class BettingJourney : public TableFrameJourney {
protected:
    using TableFrameJourney::TableFrameJourney;

    /// Sits at a table of bots, and waits for the first cards.
    void sitAt(int gameId, int bots = 2)
    {
        join({.game = gameId, .bots = bots, .turnSeconds = 20});
        await(
            "the deal", [this] { return served->isPlaying(); }, 30);
        settle();
    }
    Node& cardPanel(int screenSeat) const
    {
        return *screen()->find(fmt::format("Node_Player_{}", screenSeat + 1))->child("Panel_Card");
    }
    /// The card ids on a seat, left to right.
    std::vector<int> shownCards(int screenSeat) const
    {
        std::vector<std::pair<float, int>> cards;
        for (const RefPtr<Node>& card : cardPanel(screenSeat).children())
            if (card->name() == "bai" || card->name() == "secretCard")
                cards.emplace_back(card->x(), card->tag());
        std::ranges::sort(cards);
        std::vector<int> ids;
        for (const auto& [x, id] : cards)
            ids.push_back(id);
        return ids;
    }
    /// Cuts the connection, and waits until the client has made a new one by itself and has been shown the table.
    void loseConnection()
    {
        sandbox.cutConnection(kPlayer);
        await("a new connection", [this] { return !me().isAway(); });
        settle();
    }
    /// At the end of a match, the hands shown on the seats, each with its name, lie apart.
    void expectHandsApart() const
    {
        std::vector<std::pair<int, engine::Rect>> hands;
        for (int seat = 0; seat < seats().size(); ++seat) {
            std::optional<engine::Rect> hand;
            for (const RefPtr<Node>& part : cardPanel(seat).children()) {
                const auto* name = dynamic_cast<const SkeletalAnimation*>(part.get());
                const engine::Rect box =
                    name ? name->transformToWorld().apply(name->drawnBounds()) : part->worldBounds();
                if (part->isShown() && !box.empty())
                    hand = hand ? hand->united(box) : box;
            }
            if (hand)
                hands.emplace_back(seat, *hand);
        }
        ASSERT_GE(hands.size(), 2U) << "the hands are shown";
        for (std::size_t i = 0; i < hands.size(); ++i)
            for (std::size_t j = i + 1; j < hands.size(); ++j)
                EXPECT_FALSE(hands[i].second.intersects(hands[j].second))
                    << "the hands of seats " << hands[i].first << " and " << hands[j].first;
    }
    /// Each seat's change of gold at the end of a match, where it waits before it rises, lies clear of every hand.
    void expectGoldClearOfOtherHands() const
    {
        const auto figureOf = [](const GoldFly& change) {
            const Label* figure = change.findIf<Label>([](const Label&) { return true; });
            return figure ? figure->worldBounds() : change.worldBounds();
        };
        const auto figure = [](const GoldFly& change) {
            const Label* label = change.findIf<Label>([](const Label&) { return true; });
            return label ? label->text() : std::string();
        };
        const auto changes = findAll<GoldFly>();
        ASSERT_FALSE(changes.empty()) << "the changes of gold are shown";
        for (const GoldFly* change : changes)
            for (int seat = 0; seat < seats().size(); ++seat) {
                for (const RefPtr<Node>& card : cardPanel(seat).children()) {
                    if (card->isShown() && dynamic_cast<const Sprite*>(card.get())) {
                        EXPECT_FALSE(figureOf(*change).intersects(card->worldBounds()))
                            << "the change of gold " << figure(*change) << " over the hand of seat " << seat;
                    }
                }
            }
    }
    /// The buttons that compose a bet stand clear of every seat's name plate.
    void expectBidTypesClearOfThePlates() const
    {
        const auto plates = findAll<Sprite>([](Sprite& plate) {
            return plate.name() == "plate" && plate.isShown() && dynamic_cast<const Z708Player*>(plate.parent());
        });
        int shown = 0;
        for (int type = 1; type <= 5; ++type)
            for (const Button* button :
                 findAll<Button>([&](Button& button) { return button.name() == fmt::format("Button_Bid_{}", type); }))
                if (button->isShown()) {
                    ++shown;
                    for (const Sprite* plate : plates)
                        EXPECT_FALSE(button->worldBounds().intersects(plate->worldBounds()))
                            << button->name() << " over the plate of the seat at " << plate->parent()->parent()->name();
                }
        EXPECT_GT(shown, 0) << "the bet is composed";
    }
    /// The own cards lie beside the own name plate, not over it.
    void expectOwnCardsBesideThePlate() const { expectOwnCardsInTheClear(*this, cardPanel(0), seats().bottom()); }
    /// The own avatar, opened again, leaves every own card uncovered.
    void expectOwnAvatarBesideTheCards() const
    {
        const Z708Player& own = seats().bottom();
        ASSERT_TRUE(own.findIf<Z708BaseAvatar>([](const Z708BaseAvatar& avatar) { return avatar.isShown(); }));
        expectOwnAvatarOnTheScreen();
        for (const Sprite* part : findAll<Sprite>([&own](const Sprite& part) { return part.isWithin(&own); }))
            for (const RefPtr<Node>& card : cardPanel(0).children()) {
                if (card->isShown() && dynamic_cast<const Sprite*>(card.get())) {
                    EXPECT_FALSE(card->worldBounds().intersects(part->worldBounds()))
                        << part->picture().name() << " covers an own card";
                }
            }
    }
    bool ownTurnShows() const { return find("Button_AcceptBid") || find("Button_Bid"); }
    long long ownStack() const { return served->game()->view().tableGold.at(me().seat); }
    std::string ownGoldShown() const { return seats().bottom().child<Label>("gold")->text(); }

    /// Bets until the table gold is below ten bets, then brings one more bet through the buy-in button and its
    /// dialog, in the middle of the match, and sees the seat and the server agree on what follows.
    void topUpDuringTheMatch(std::string_view game)
    {
        const long long bet = 1'000;
        const double end = now() + 90;
        while (now() < end && served->isPlaying() && ownStack() >= 10 * bet) {
            if (find("Button_AcceptBid"))
                tap("Button_AcceptBid");
            else if (find("Button_Bid")) {
                tap("Button_Bid_1");
                tap("Button_Bid");
            }
            advance(0.25F);
        }
        settle();
        ASSERT_TRUE(served->isPlaying()) << "the match ended before the gold fell below ten bets";
        const long long before = ownStack();
        ASSERT_EQ(ownGoldShown(), formatGoldShort(static_cast<double>(before)));

        await("the room's terms put away", [this] { return !find<DialogNotifyDataLayer>(); });
        tap("Button_ChangeGold");
        const auto* dialog = find<ChangeGoldLayer>();
        ASSERT_TRUE(dialog) << "below ten bets the buy-in button opens the dialog";
        screenshot(fmt::format("{}/topup", game));
        const auto steps = findAll<Button>([dialog](Button& button) {
            for (const Node* up = &button; up; up = up->parent())
                if (up == dialog)
                    return button.name() == "Button_Bid_1";
            return false;
        });
        ASSERT_EQ(steps.size(), 1U);
        tap(steps.front());
        tap("Button_Confirm");
        EXPECT_FALSE(find<ChangeGoldLayer>()) << "during a match, confirming closes the dialog";
        await("the top-up on the seat", [&] { return ownGoldShown() != formatGoldShort(static_cast<double>(before)); });
        EXPECT_EQ(ownStack(), before + bet) << "the server adds one bet";
        EXPECT_EQ(ownGoldShown(), formatGoldShort(static_cast<double>(ownStack())));
    }

    /// Takes the own turns as they come, until the match ends: raises once by half a bet and a bet, then calls and
    /// checks. Each stage is looked at through `look` once.
    void playMatch(const std::function<void(std::string_view stage, float after)>& look = {})
    {
        const auto see = [&](std::string_view stage, float after) {
            if (look)
                look(stage, after);
            else
                advance(after);
        };
        bool raised = false, pots = false;
        const double end = now() + 180;
        while (now() < end && served->isPlaying()) {
            if (!raised && find("Button_Bid")) {
                tap("Button_Bid_3");
                tap("Button_Bid_2");
                see("compose", 0.3F);
                tap("Button_Bid");
                raised = true;
                see("raised", 0.6F);
            } else if (find("Button_AcceptBid")) {
                see("call", 0.2F);
                tap("Button_AcceptBid");
            } else if (find("Button_NotBid")) {
                tap("Button_NotBid");
            }
            if (!pots && find("Panel_GroupCoin_1")) {
                pots = true;
                see("pots", 0.7F);
            }
            advance(0.25F);
        }
        ASSERT_FALSE(served->isPlaying()) << "the match did not end";
    }
};

/// A betting table in both window shapes, where a match with three bots is pictured stage by stage.
class BettingStages : public InBothShapes<BettingJourney> {
protected:
    /// Pictures the deal, each stage of the match, the result, the winnings and the wait for the next match, under
    /// `folder`.
    void lookAtEveryStage(int game, const std::string& folder)
    {
        sitAt(game, 3);
        look(folder + "/deal", 2);
        expectOwnCardsBesideThePlate();
        tapWhenReady("avatarToggle");
        look(folder + "/own-avatar");
        expectOwnAvatarBesideTheCards();
        tap("avatarToggle");
        playMatch([&](std::string_view stage, float after) {
            look(fmt::format("{}/{}", folder, stage), after);
            if (stage == "call")
                expectBetsBesideThePlates(*this, game == GameId::Lieng ? "Node_Player_4" : "");
            if (stage == "compose")
                expectBidTypesClearOfThePlates();
        });
        look(folder + "/result", 1.6F);
        expectHandsApart();
        expectGoldClearOfOtherHands();
        look(folder + "/winnings", 1.6F);
        await(
            "the countdown", [this] { return find("Text_CountDown") || served->isPlaying(); }, 10);
        look(folder + "/waiting", 0.2F);
    }
    /// Pictures, under `folder`, a match at a table that `bots` fill, as a watcher sees it.
    void lookAsAWatcher(int game, int bots, const std::string& folder)
    {
        join({.game = game, .bots = bots, .turnSeconds = 20});
        await(
            "a match", [this] { return served->isPlaying(); }, 30);
        advance(4);
        ASSERT_FALSE(me().isSeated()) << "the table is full";
        look(folder + "/watching");
    }
};
