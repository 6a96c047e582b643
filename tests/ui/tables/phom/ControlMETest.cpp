/*
 * Checks the own hand control on an empty scene, without a table around it. The tests call its
 * methods directly and read back button tags, card ids and y positions. Several calls run on one
 * control in a row, so the checks depend on the state that earlier calls left.
 */
#include "ui/tables/phom/ControlME.h"

#include "support/Driver.h"

#include <gtest/gtest.h>

namespace {

class OwnHand : public testing::Test, public Driver {
protected:
    OwnHand()
    {
        start([] { Layouts::getInstance()->setTranslator(tr); });
        hand = showEmptyScene()->add<ControlME>({.at = {220, 0}});
    }

    bool shows(std::string_view button) const { return hand->button(button).isVisible(); }
    int codeOf(std::string_view button) const { return hand->button(button).tag(); }

    ControlME* hand = nullptr;
};

TEST_F(OwnHand, TheSendOrDrawButtonHidesOnlyForItsOwnCode)
{
    hand->turnOnOff_BTN2(true, PhomButton::Draw);
    // The hide names Send while the button carries Draw, so it must do nothing; the -1 further
    // down hides it without naming its code.
    hand->turnOnOff_BTN2(false, PhomButton::Send);
    EXPECT_TRUE(shows("B2")) << "it draws, and the send is not its business";
    hand->turnOnOff_BTN2(false, -1);
    EXPECT_FALSE(shows("B2"));

    hand->turnOnOff_BTN(true, PhomButton::Eat);
    hand->turnOnOff_BTN(true, PhomButton::DeclareU);
    EXPECT_EQ(codeOf("B"), PhomButton::Eat) << "an unknown code keeps the last one";
    hand->turnOnOff_BTN(false, PhomButton::Discard);
    EXPECT_FALSE(shows("B")) << "the main button hides whatever it shows";
}

TEST_F(OwnHand, ADrawnCardAlwaysReachesTheHand)
{
    hand->pushCardGet(-1);
    EXPECT_EQ(hand->handRow().ids(), (CardIds{-1})) << "the placeholder";
    // The new card takes the place of the old id, here the placeholder -1; the second call finds
    // no -1 and appends.
    hand->ChangeCardControl(17, PhomRow::Hand, -1);
    EXPECT_EQ(hand->handRow().ids(), (CardIds{17}));
    hand->ChangeCardControl(30, PhomRow::Hand, -1);
    EXPECT_EQ(hand->handRow().ids(), (CardIds{17, 30})) << "without a placeholder the card is added";

    // This push counts as a drawn card, so the placeholder asked for next is refused and the row
    // stays at 17, 30 and 5.
    hand->pushControl(5, PhomRow::Hand);
    hand->pushCardGet(-1);
    EXPECT_EQ(hand->handRow().size(), 3) << "after a drawn card, no placeholder until the discard";
    hand->clearAll();
    hand->pushCardGet(-1);
    EXPECT_EQ(hand->handRow().ids(), (CardIds{-1})) << "a new match forgets the drawn card";
}

TEST_F(OwnHand, AProposalRaisesOnlyCards)
{
    for (const int card : {1, 2, 4})
        hand->pushControlNoE(card, PhomRow::Hand);
    hand->turnOnOff_BTN(true, PhomButton::Discard);
    // Both buttons are shown before the proposal, so the checks on their height below are made on
    // visible buttons.
    hand->turnOnOff_BTN2(true, PhomButton::Send);
    hand->upList({1, 2, 4});
    EXPECT_EQ(hand->getSelectList(), (CardIds{1, 2, 4}));
    for (const int card : {1, 2, 4})
        EXPECT_EQ(hand->handRow().first(card)->y(), ControlME::kProposed) << card;
    EXPECT_LT(hand->button("B").y(), ControlME::kLowered);
    EXPECT_LT(hand->button("B2").y(), ControlME::kLowered);
}

} // namespace
