/*
 * Draws what one seat has in a betting game: its bet, chips, pot marks and cards. A
 * BettingSeatStyle holds the differences between the two games. The bet plate is the reference
 * point, since chips are placed from its position and height, so moveBet and showBet should come
 * before chips are added. Cards and the fold mark go into the card panel, the rest under the
 * anchor.
 */
#include "ui/tables/common/BettingSeat.h"

#include "games/Card.h"
#include "ui/framework/Money.h"
#include "ui/tables/common/Chips.h"

BettingSeatStyle BettingSeatStyle::xiTo()
{
    return {.potMarks = 4,
            .potMarkOffset = {0, 70},
            .ownPotMarkRaise = 40,
            .betPlaces = {{260, 118}, {-310, -20}, {-310, -20}, {310, -20}, {310, -20}},
            .betFont = kBoldFont,
            .ownCards = {0.95F, 2.8F, 25 * 0.95F},
            .otherCards = {0.85F, 2.8F, 25 * 0.85F},
            .clearsDealerMark = true};
}

// Six seats instead of five, with hands hidden. ownCards and clearsDealerMark are not set here and
// keep their defaults.
BettingSeatStyle BettingSeatStyle::lieng()
{
    return {.potMarks = 5,
            .potMarkOffset = {-10, 35},
            .ownPotMarkRaise = 35,
            .betPlaces = {{160, 130}, {-170, -45}, {-170, -45}, {100, -90}, {170, -45}, {170, -45}},
            .betFont = kRegularFont,
            .otherCards = {.scale = 0.7F},
            .hidesHands = true,
            .hiddenHandOffsets = {{-62, -11}, {51, 2}, {51, -24}, {-44, 19}, {-24, -24}, {-24, 2}},
            .thrownChipZ = 100,
            .thrownChipLift = 0,
            .removesIdleChips = true,
            .movesBottomSeat = true};
}

// Keeps the address of the style, not a copy, so the style must outlive the seat; a temporary
// straight from xiTo() or lieng() would not. The anchor and the panel must stay alive as well.
BettingSeat::BettingSeat(Node& anchor, Node& cardPanel, int screenSeat, const BettingSeatStyle& style)
    : style_(&style),
      anchor_(&anchor),
      cardPanel_(&cardPanel),
      cardPanelHome_(cardPanel.position()),
      betPlate_(anchor.add<NineSlice>({.z = 1, .name = "bordertext", .visible = false}, "res/xito/border_stroke.png")),
      betLabel_(anchor.add<Label>({.z = 20, .name = "labelBid"}, "", style.betFont, 24))
{
    for (int pot = 1; pot <= style.potMarks; ++pot) {
        auto* mark = anchor.add<Sprite>({.z = 1, .name = fmt::format("gr{}", pot), .visible = false},
                                        fmt::format("res/xito/gr{}.png", pot));
        // Centres four marks around the offset, at -1.5, -0.5, 0.5 and 1.5 widths. A fifth
        // continues the row at 2.5.
        mark->setX((static_cast<float>(pot) - 2.5F) * mark->width() + style.potMarkOffset.x);
        potMarks_.push_back(mark);
    }
    raisePotMarks(style.potMarkOffset.y);
    // The style needs a place for this screen seat: xiTo lists five, for seats 0 to 4, and lieng
    // six.
    moveBet(style.betPlaces.at(screenSeat));
}

void BettingSeat::showPotMark(int pot)
{
    // Pots are numbered from 1; a number without a mark is ignored.
    if (pot >= 1 && std::cmp_less_equal(pot, potMarks_.size()))
        potMarks_[pot - 1]->setVisible(true);
}

void BettingSeat::raisePotMarks(float raise)
{
    // The height is worked out from scratch, so repeated calls do not add up: a mark 20 high with
    // a raise of 70 sits at 100.
    for (Sprite* mark : potMarks_)
        mark->setY(1.5F * mark->height() + raise);
}

void BettingSeat::moveBet(Vec2 place)
{
    betPlate_->setPosition(place);
    betLabel_->setPosition(place);
}

void BettingSeat::showBet(double amount)
{
    // A bet shown while the last ones are still fading into the pots stays shown.
    betLabel_->stopAllActions();
    betPlate_->stopAllActions();
    // The text comes before the plate, whose size is taken from it. Short amounts get a wider
    // margin: a label 30 wide gives a plate of 70, one of 80 gives 90.
    betLabel_->setText(formatGold(amount));
    betLabel_->setOpacity(255);
    betPlate_->setSize({betLabel_->width() + (betLabel_->width() < 50 ? 40 : 10), betLabel_->height()});
    betPlate_->setVisible(true);
    betPlate_->setOpacity(255);
}

Sprite* BettingSeat::stackChip(int denomination, int height)
{
    constexpr int kShownChips = 10;
    Sprite* chip = makeChip(denomination);
    // Chip 0 rests on the plate's upper edge and each further one sits 5 higher. With a plate 30
    // high, a chip of 20 and height 2, the rise is 25 + 10 = 35. From the eleventh on, chips are
    // made but hidden.
    const float rise = (betPlate_->height() + chip->bounds().size.height) / 2 + 5 * static_cast<float>(height);
    return anchor_->addChild(chip,
                             {.at = betPlate_->position() + Vec2(0, rise), .z = 2, .visible = height < kShownChips});
}

Sprite* BettingSeat::throwChip(int denomination, int index, Vec2 from)
{
    constexpr int kPileHeight = 5;
    constexpr int kShownChips = 3 * kPileHeight;
    Sprite* chip = makeChip(denomination);
    const Size size = chip->bounds().size;
    // Piles of five fill the middle, then the left, then the right: index 7 is column 1, row 2, so
    // left and 10 up. From index 15 on, a chip flies to the middle pile and is hidden on arrival.
    const int column = index / kPileHeight;
    const int row = index % kPileHeight;
    const float besides[] = {0, -size.width - 5, size.width + 5};
    const Vec2 place = betPlate_->position() +
                       Vec2(column < 3 ? besides[column] : 0, style_->thrownChipLift + 5 * static_cast<float>(row) +
                                                                  (betPlate_->height() + size.height) / 2);
    anchor_->addChild(chip, {.at = from, .z = style_->thrownChipZ});
    chip->run(index < kShownChips ? moveTo(0.3F, place) : sequence(moveTo(0.3F, place), setShown(false)));
    return chip;
}

void BettingSeat::fadeBet(float seconds)
{
    betPlate_->run(fadeOut(seconds));
    betLabel_->run(fadeOut(seconds));
}

Sprite* BettingSeat::layCard(int cardId, int slot, const CardFan& fan)
{
    auto* card = cardPanel_->add<Sprite>(
        {.scale = fan.scale, .tag = cardId, .name = cardId == kHiddenCard ? "secretCard" : "bai"},
        Card::aceHighFrame(cardId));
    // The step is the scaled card width divided by cardsPerWidth, so a larger value overlaps the
    // cards more. A card 100 wide at scale 0.7 with a value of 2 puts slot 2 at 70.
    card->setPosition(static_cast<float>(slot) * card->width() * fan.scale / fan.cardsPerWidth, fan.y);
    return card;
}

void BettingSeat::showFoldMark()
{
    // The old mark is a child of the same panel, so it goes before the cards are counted. With
    // hidden hands the new mark sits on the second card, and a hand of fewer than two gets none.
    cardPanel_->removeChildByName("text");
    const auto& cards = cardPanel_->children();
    if (style_->hidesHands && cards.size() < 2)
        return;
    const Placement where = style_->hidesHands ? Placement{.at = cards[1]->position(), .scale = 0.5F, .name = "text"}
                                               : Placement{.at = {60, 0}, .name = "text"};
    cardPanel_->add<SkeletalAnimation>(where, "res/xito/spine/0.json", "res/xito/spine/0.atlas")->play("animation");
}

void BettingSeat::clearBet()
{
    betLabel_->stopAllActions();
    betPlate_->stopAllActions();
    betPlate_->setVisible(false);
    betLabel_->setOpacity(0);
    // child() gives one match at a time, so the loop runs until no chip is left. Cards and pot
    // marks stay, unlike in clear().
    while (Node* chip = anchor_->child("phinh"))
        chip->removeFromParent();
}

void BettingSeat::clear()
{
    for (Sprite* mark : potMarks_)
        mark->setVisible(false);
    cardPanel_->removeAllChildren();
    betPlate_->setVisible(false);
    betLabel_->setOpacity(0);
    for (const char* name : {"phinh", "text"})
        while (Node* leftover = anchor_->child(name))
            leftover->removeFromParent();
    // The dealer's mark is only hidden, not removed, so it can be shown again, and only a style
    // with clearsDealerMark asks for it.
    if (Node* dealerMark = anchor_->child("first"); dealerMark && style_->clearsDealerMark)
        dealerMark->setVisible(false);
}
