/*
 * Deals, turns over, marks and removes the shared cards of the board, with `count_` as the one
 * record of how many places are taken. `deal` animates new cards from the deck and `layOpen` sets
 * them at once; both take the next place from `count_`. The sprites live on the board, so `clear`,
 * `cards` and `highlight` find them again by name and tag.
 */
#include "ui/tables/xito/CommunityCards.h"

#include "games/Card.h"
#include "games/rules/CardIds.h"

namespace {

constexpr float kScale = 0.7F;
constexpr int kFlop = 3;
constexpr float kFlopSpreadDelay = 1.7F;
constexpr Color kDimmed{134, 134, 134};
constexpr const char* kLanded = "bai";
constexpr const char* kGathered = "baicho";

} // namespace

CommunityCards::CommunityCards(Node& board) : board_(&board) {}

Vec2 CommunityCards::place(int number) const
{
    return board_->find(fmt::format("Node_Card_{}", number))->position();
}

// The card narrows to nothing at full height, so the picture is swapped while no width shows. The
// callback casts unchecked: run this on sprites only.
Action CommunityCards::turnOver(int id)
{
    return sequence(call([] { playSound("chung/Chia1LaBai"); }), scaleTo(0.2F, 0, kScale), callWith([id](Node& card) {
                        static_cast<Sprite&>(card).setPicture(Card::aceHighFrame(id));
                        card.setTag(id);
                        card.setZ(-1);
                    }),
                    scaleTo(0.2F, kScale, kScale));
}

Sprite* CommunityCards::addFromDeck(int id)
{
    const Vec2 deck = board_->find("Node_Card")->position();
    return board_->add<Sprite>({.at = deck, .scale = 0, .tag = id, .name = kLanded}, Card::kBackFrame);
}

int CommunityCards::deal(const std::vector<int>& ids)
{
    int dealt = 0;
    std::vector<int> flop;
    for (const int id : ids) {
        if (count_ >= kMost)
            break;
        if (!isCardId(id))
            continue;
        const int index = dealt++;
        Sprite* card = addFromDeck(id);
        if (++count_ <= kFlop) {
            // The id in the name is how `spreadFlop` finds this card again.
            card->setName(fmt::format("{}{}", kGathered, id));
            card->run(sequence(delay(1.0F), parallel(scaleTo(0.3F, kScale), moveTo(0.3F, place(1)))));
            flop.push_back(id);
        } else {
            // `count_` already includes this card, so the fourth flies to place 4. Index 0 waits 1
            // s, index 1 waits 1.5 s.
            card->run(sequence(delay(static_cast<float>(index) * 0.5F + 1.0F),
                               parallel(scaleTo(0.3F, kScale), moveTo(0.3F, place(count_))), turnOver(id)));
        }
    }
    // The flop has gathered after 1.3 s, which leaves 0.4 s of rest before it spreads.
    if (count_ == kFlop && !flop.empty())
        board_->after(kFlopSpreadDelay, board_->guarded([this, flop] { spreadFlop(flop); }));
    return dealt;
}

void CommunityCards::spreadFlop(const std::vector<int>& ids)
{
    for (int i = 0; i < std::ssize(ids); ++i) {
        auto* card = board_->child<Sprite>(fmt::format("{}{}", kGathered, ids[i]));
        if (!card)
            continue; // the table was cleared meanwhile
        card->setName(kLanded);
        card->setTag(ids[i]);
        card->setZ(-1);
        card->run(turnOver(ids[i]));
        // The slide waits 0.5 s because the turn itself takes 0.4 s.
        card->run(sequence(delay(0.5F), moveTo(0.3F, place(i + 1))));
    }
}

bool CommunityCards::layOpen(int id)
{
    if (count_ >= kMost)
        return false;
    // An id that is no card takes no place but still returns true.
    if (!isCardId(id))
        return true;
    ++count_;
    board_->add<Sprite>({.at = place(count_), .scale = kScale, .z = -1, .tag = id, .name = kLanded},
                        Card::aceHighFrame(id));
    return true;
}

void CommunityCards::clear()
{
    for (Sprite* card : cards())
        card->removeFromParent();
    count_ = 0;
}

std::vector<Sprite*> CommunityCards::cards() const
{
    // This list is separate from the board's children, so `clear` can remove cards while walking
    // it.
    std::vector<Sprite*> found;
    for (const RefPtr<Node>& child : board_->children())
        if (auto* card = dynamic_cast<Sprite*>(child.get());
            card && (card->name() == kLanded || card->name().starts_with(kGathered)))
            found.push_back(card);
    return found;
}

void CommunityCards::highlight(const std::vector<int>& best)
{
    for (Sprite* card : cards()) {
        if (std::ranges::count(best, card->tag()) == 0) {
            card->setColor(kDimmed);
            continue;
        }
        card->add<NineSlice>({.at = card->center(), .anchor = {0.5F, 0.5F}, .name = "glow"}, "res/poker/viensang.png",
                             Size(card->width() + 10, card->height() + 10));
    }
}
