/*
 * Works a table of either game through the client's own screen, while the sandbox server behind it
 * fixes the deal, holds the bots still and knows the truth. Acting methods turn card names into
 * taps on sprites, and looking methods turn shown sprites back into names, which is how `select`
 * notices what a tap really did. `describeScreen` and `describeTruth` add the same phrase about
 * the Sam prompt, one from the client and one from the server, so that their texts can be
 * compared.
 */
#include "journeys/SheddingJourney.h"

#include "core/SoundManager.h"
#include "core/util/CoreUtils.h"
#include "engine/services/Audio.h"
#include "games/rules/SheddingPlays.h"
#include "sandbox/games/SamLoc.h"
#include "ui/framework/dialogs/DialogBaoSam.h"
#include "ui/tables/tienlen/CardSprite.h"
#include "ui/tables/tienlen/TableEffects.h"

using sandbox::Cards;

namespace {

// Goes by the type of the game object, so a table without a game counts as not Sam Loc.
bool isSamLoc(const sandbox::Table& table)
{
    return dynamic_cast<const sandbox::SamLoc*>(table.game()) != nullptr;
}

bool isRaised(const CardSprite& card)
{
    return card.children().front()->isVisible();
}

} // namespace

void SheddingJourney::sitAtTable(sandbox::TablePlan plan, const sandbox::FixedDeal& deal)
{
    // An hour between moves keeps the bots from acting on their own. This and the deal are set
    // before joining, since joining may start the match.
    sandbox.setBotPace(std::chrono::hours(1));
    sandbox.fixNextDeal(deal);
    // Replaces whatever count the plan came with: four hands give three bots, the first hand being
    // the player's.
    plan.bots = static_cast<int>(deal.hands.size()) - 1;
    join(plan);
    await("the deal", [this] { return served->isPlaying(); });
    // The server is already playing while the cards still fly out of the pack on the screen.
    advance(1.2F);
}

// Acts on the server's table as the user on that seat, who must exist. Command 3 passes; command 2
// plays the cards whose ids stand under "c".
void SheddingJourney::botPlays(int seat, std::string_view cards)
{
    const JsonObject move =
        cards.empty() ? JsonObject{{"cmd", 3}} : JsonObject{{"cmd", 2}, {"c", Cards::parse(cards).ids()}};
    served->act(*served->userAt(seat), JsonDocument(move.toString()));
    settle();
}

void SheddingJourney::receive(const JsonObject& event)
{
    sandbox.sendEvent(kPlayer, "pm", event);
    settle();
}

void SheddingJourney::awaitResult()
{
    await("the result", [this] { return !served->isPlaying(); });
    settle();
}

// Acting

Vec2 SheddingJourney::spotOn(std::string_view card) const
{
    // Sprites in the hand are named by card id, so "3s" is first turned into its number.
    const Node* sprite = find("hand")->child(std::to_string(Cards::parse(card).lowest()));
    if (!sprite)
        throw std::runtime_error(fmt::format("No {} in the hand {}", card, shownHand()));
    return sprite->position() + Vec2(20, 60);
}

// Each spot is looked up just before its tap, so a card that an earlier tap moved is still hit.
void SheddingJourney::tapCards(std::string_view cards)
{
    for (const std::string& card : CoreUtils::split(cards, " ", false))
        tapAt(spotOn(card));
}

// Each round lowers every card too many but raises just one that is missing, since that tap may
// raise others as well. With "3s 3d" wanted and "3s 5h" raised, it taps 3d and 5h, then looks
// again. It stops after `kHandSize` rounds, matched or not.
void SheddingJourney::select(std::string_view cards)
{
    const Cards wanted = Cards::parse(cards);
    for (int attempt = 0; attempt < TLMNRules::kHandSize && Cards::parse(raisedCards()) != wanted; ++attempt) {
        const Cards raised = Cards::parse(raisedCards());
        tapCards(((wanted - raised).first(1) | (raised - wanted)).names());
    }
}

void SheddingJourney::play(std::string_view cards)
{
    select(cards);
    tap("play");
    settle();
}

std::vector<std::string> SheddingJourney::kindsLost() const
{
    if (!isSamLoc(*served))
        return {};
    return {"pm 0"};
}

std::optional<std::string> SheddingJourney::momentToCut() const
{
    const auto* prompt = find<DialogBaoSam>();
    // A prompt that exists but is not shown yet is no moment to cut, though `describeScreen`
    // already counts it.
    if (!prompt || !prompt->isShown())
        return std::nullopt;
    return "the Sam prompt";
}

std::string SheddingJourney::describeScreen()
{
    std::string text = PlayThroughJourney::describeScreen();
    if (find<DialogBaoSam>())
        text += "; asked for Sam";
    return text;
}

/// A prompt on the screen must be one that the server waits for. The reverse does not hold: no snapshot tells the
/// window again, so a deal lost on the line opens no prompt, and an answer lost on the line leaves none.
std::string SheddingJourney::describeTruth()
{
    std::string text = PlayThroughJourney::describeTruth();
    // The order matters: the cast to a reference would throw at a Tien Len table, and the seat
    // means something only in a match.
    if (find<DialogBaoSam>() && isSamLoc(*served) && me().inMatch &&
        dynamic_cast<const sandbox::SamLoc&>(*served->game()).awaitsSam(me().seat))
        text += "; asked for Sam";
    return text;
}

// Returns false when there is nothing to do yet, so callers can repeat it while time passes. The
// Sam prompt comes first: names run from weakest to strongest, so a hand ending in "2h" announces
// Sam and any other passes. An empty suggestion means "skip".
bool SheddingJourney::makeMove()
{
    if (find<DialogBaoSam>())
        return tryTap(findText(tr(sandbox.handOf(kPlayer).ends_with("2h") ? "baosam_btn_upper" : "pass_btn_upper")));
    if (!served->isPlaying() || !sandbox.hasTurn(kPlayer) || !cardsOf("pack").empty())
        return false;
    const std::string cards = sandbox.suggestedPlay(kPlayer);
    select(cards);
    if (!tryTap(find(cards.empty() ? "skip" : "play"))) {
        screenshot("playthrough/stuck");
        throw std::runtime_error(fmt::format("No button for [{}] on [{}]", cards, lastPlay()));
    }
    return true;
}

// Looking

std::vector<CardSprite*> SheddingJourney::cardsOf(std::string_view part) const
{
    std::vector<CardSprite*> cards;
    for (const RefPtr<Node>& card : screen()->child(part)->children())
        if (card->isShown())
            cards.push_back(dynamic_cast<CardSprite*>(card.get()));
    // Children need not lie in the order they were added, so the position decides.
    std::ranges::sort(cards, {}, &Node::x);
    return cards;
}

std::string SheddingJourney::namesOf(std::string_view part, const std::function<bool(const CardSprite&)>& matches) const
{
    std::vector<int> ids;
    for (const CardSprite* card : cardsOf(part))
        if (!matches || matches(*card))
            ids.push_back(card->id());
    return sandbox::cardNames(ids);
}

std::string SheddingJourney::shownHand() const
{
    return namesOf("hand");
}

std::string SheddingJourney::raisedCards() const
{
    return namesOf("hand", isRaised);
}

std::string SheddingJourney::lastPlay() const
{
    // White alone marks the latest play; cards pushed aside are told by their other colour.
    return namesOf("pile", [](const CardSprite& card) { return card.color() == colors::kWhite; });
}

// A top play may still lie on the screen when the server has already cleared its pile. That counts
// as an empty table, so the two descriptions agree.
std::string SheddingJourney::shownTable()
{
    const CardIds cards = Cards::parse(lastPlay()).ids();
    const bool isTop = sceneId() == SceneId::TLMN ? TLMNRules::isTopPlay(cards) : SLRules::isTopPlay(cards);
    return isTop && sandbox.pileAt(kPlayer).empty() ? "" : lastPlay();
}

SheddingJourney::Names SheddingJourney::shownButtons() const
{
    Names names{"play", "skip", "takeTurn"};
    std::erase_if(names, [this](const std::string& name) { return !find<Button>(name); });
    return names;
}

SheddingJourney::Names SheddingJourney::shownEffects() const
{
    Names names;
    for (const RefPtr<Node>& effect : find<TableEffects>()->children()) {
        const auto* animation = dynamic_cast<const SkeletalAnimation*>(effect.get());
        const std::string count = effect->shownText();
        // An animation gives its data file's stem, a node with text its count, anything else its
        // own name: "1 sam", "2 5 cards", "0 boqua".
        names.push_back(fmt::format("{} {}", effect->tag(),
                                    animation       ? std::filesystem::path(animation->dataName()).stem().string()
                                    : count.empty() ? effect->name()
                                                    : count + " cards"));
    }
    std::ranges::sort(names);
    return names;
}

bool SheddingJourney::heard(std::string_view sound)
{
    return std::ranges::count(Audio::getInstance()->playedEffects(), SoundManager::getNameEffect(sound)) > 0;
}
