/*
 * Taps through the dialog in which a Chan winner declares his win, and checks the ids it would
 * send, the clips it speaks, its colours and its fan of cards. A tap goes through updatePoint,
 * which changes the count of a row; recoverList and clipOf then turn the counts into ids and a
 * clip. The opponent's result dialog is held to the same fan, and two small notices are checked
 * for how they close.
 */
#include "ui/framework/FrameworkTest.h"
#include "ui/tables/chan/ChanNoticeDialogs.h"
#include "ui/tables/chan/NodeCard.h"
#include "ui/tables/chan/XuongCuocUDialog.h"
#include "ui/tables/chan/XuongCuoc_DoiPhuongDialog.h"

namespace {

class Declaration : public FrameworkTest {
protected:
    // Adds a new dialog on each call and points the member at it. An earlier dialog stays on the
    // screen until the test removes it. The room B test calls setRoomB on top of the room A
    // setting made here.
    XuongCuocUDialog& open()
    {
        dialog = screen->add<XuongCuocUDialog>({.z = 2000}, 23);
        dialog->setdata("Thu Hà", 2, 60);
        dialog->setRoomAorVIP();
        return *dialog;
    }

    /// The clips that each tap plays, -1 for none.
    std::vector<int> tapRow(int row, int times)
    {
        // The counts are read after the tap, so each clip belongs to the new state: the tap that
        // brings a counted row back to 0 gives -1. The array has 25 places, so kRows must not be
        // larger than that; places beyond kRows stay 0.
        std::vector<int> clips;
        for (int i = 0; i < times; ++i) {
            dialog->updatePoint(row);
            std::array<int, 25> counts{};
            for (int r = 0; r < XuongCuocUDialog::kRows; ++r)
                counts[r] = dialog->count(r);
            clips.push_back(XuongCuocUDialog::clipOf(row, counts));
        }
        return clips;
    }

    XuongCuocUDialog* dialog = nullptr;
};

TEST_F(Declaration, CountedRowsWrapAndSpeakTheirCount)
{
    open();
    EXPECT_FALSE(dialog->checkNULL());
    EXPECT_EQ(dialog->recoverList(), CardIds{1}) << "nothing chosen is the plain win";
    // Row 5 counts 1, 2, 3, 4 and then returns to 0 on the fifth tap. That is why three more taps
    // end on clip 19 again, the one for a count of 3.
    EXPECT_EQ(tapRow(5, 5), (std::vector<int>{42, 13, 19, 24, -1})) << "chíu 1 to 4, then none";
    EXPECT_EQ(tapRow(5, 3).back(), 19);
    EXPECT_EQ(XuongCuocUDialog::recoverItem(3, 5), 30);
    dialog->cleanPoint(5);
    // Row 9 goes one further than row 5: the fifth tap still counts, though it has no clip, and
    // the sixth returns the row to 0.
    EXPECT_EQ(tapRow(9, 6), (std::vector<int>{41, 12, 18, 23, -1, -1})) << "thiên khai's fifth is silent";
    EXPECT_EQ(XuongCuocUDialog::recoverItem(5, 9), 38);
    EXPECT_EQ(tapRow(0, 2), (std::vector<int>{7, 7})) << "a plain row speaks also as it clears";
}

TEST_F(Declaration, SendsInRowOrderAndPairsDiaUWithChiuU)
{
    open();
    tapRow(12, 1);
    tapRow(0, 1);
    // Each of these rows sends its number plus one: row 0 gives 1 and row 12 gives 13.
    EXPECT_EQ(dialog->recoverList(), (CardIds{1, 13})) << "in row order, not in the order chosen";
    dialog->cleanAllPoint();
    EXPECT_EQ(tapRow(4, 1).back(), -1);
    EXPECT_EQ(tapRow(6, 1).back(), 26) << "the second of địa ù and chíu ù speaks them together";
    EXPECT_EQ(dialog->recoverList(), (CardIds{4, 5}));
    EXPECT_NE(dialog->summary().find(tr("Chan_Dia_U")), std::string::npos);
    // Row 6 goes back to 0 here while row 4 is still chosen, so the pair's clip is heard once
    // more. The next tap clears row 4 with its partner already gone, and nothing is spoken.
    EXPECT_EQ(tapRow(6, 1).back(), 26) << "clearing one of the two speaks as choosing it did";
    EXPECT_EQ(tapRow(4, 1).back(), -1) << "địa ù alone has no line";

    dialog->cleanAllPoint();
    tapRow(2, 1);
    EXPECT_EQ(tapRow(10, 2), (std::vector<int>{30, 30})) << "bạch thủ after chì, chosen and cleared";
    // The two taps before left row 10 cleared, so with row 2 cleared as well the next pair of taps
    // starts from an empty dialog and gets clip 29 instead of 30.
    dialog->cleanPoint(2);
    EXPECT_EQ(tapRow(10, 2), (std::vector<int>{29, 29}));
}

TEST_F(Declaration, ARoomBShowsTheProposal)
{
    auto proposal = makeRef<ChanUserUModel>();
    // One proposed id can set two rows: 39 comes back as 4 and 5, the same ids that rows 4 and 6
    // send together. 10 comes back as itself.
    proposal->listCuoc = {39, 10};
    open().setRoomB(*proposal);
    EXPECT_EQ(dialog->recoverList(), (CardIds{4, 5, 10}));
    advance(1.5F);
    EXPECT_TRUE(dialog->find<Button>("Button_1")->isShown());
    EXPECT_FALSE(dialog->find<Button>("Button_1_0")->isShown()) << "nothing to clear";

    // Taken away first, because open() would otherwise lay the second dialog over this one.
    dialog->removeFromParent();
    open().setRoomB(*makeRef<ChanUserUModel>());
    EXPECT_FALSE(dialog->find<Button>("Button_1")->isVisible()) << "an empty proposal leaves only the time-out";
}

/// The angles of the fanned cards, in the order they lie, once they have opened.
std::vector<float> fanOf(Node& dialog)
{
    // The panel may hold other children than cards; the cast passes over them, so that the size of
    // the result can be compared with the size of the hand.
    std::vector<float> angles;
    for (const RefPtr<Node>& node : dialog.find<Node>("PanelXoeBai")->children())
        if (dynamic_cast<const CardChan*>(node.get()))
            angles.push_back(node->rotation());
    return angles;
}

TEST_F(Declaration, BothWinDialogsFanTheHandAsTheOwnHandIs)
{
    const CardIds twenty = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    const CardIds eight = {0, 1, 2, 3, 4, 5, 6, 7};
    for (const CardIds& hand : {twenty, eight}) {
        // Neighbouring cards are 90 / 7 degrees apart in both hands. Eight cards have 7 gaps, 90
        // degrees in all and 45 to each side; twenty have 19 gaps, about 244.29 degrees and 122.14
        // to each side.
        const float half = hand.size() == 20 ? 122.142853F : 45;
        open().showbaiXoe(hand, {hand.back()});
        auto* result = screen->add<XuongCuoc_DoiPhuongDialog>({.z = 2000}, 333);
        result->showbaiXoeA(hand, {hand.back()});
        advance(1.5F);
        for (Node* shown : {static_cast<Node*>(dialog), static_cast<Node*>(result)}) {
            const std::vector<float> angles = fanOf(*shown);
            ASSERT_EQ(angles.size(), hand.size());
            EXPECT_NEAR(angles.front(), -half, 0.01) << hand.size() << " cards";
            EXPECT_NEAR(angles.back(), half, 0.01) << hand.size() << " cards";
        }
        dialog->removeFromParent();
        result->removeFromParent();
    }
}

TEST_F(Declaration, RowsAndResultLinesTakeTheirColours)
{
    open();
    // Found once by its text and read again after each change, so the row has to recolour this
    // label rather than replace it.
    const Label* row = screen->findIf<Label>([](const Label& text) { return text.text() == tr("Chan_Tom"); });
    ASSERT_TRUE(row);
    EXPECT_EQ(row->style().color, (Color{48, 41, 23})) << "not chosen";
    dialog->updatePoint(11);
    EXPECT_EQ(row->style().color, (Color{228, 55, 4})) << "chosen";
    dialog->cleanPoint(11);
    EXPECT_EQ(row->style().color, (Color{48, 41, 23})) << "cleared";

    auto model = makeRef<EndMathChanModel>();
    model->setTypeU(2);
    // The own user stands second, with the gain, and his line is expected in blue; the other line
    // is brown.
    model->listNick = {"Văn Nam", app().ownUser->name};
    model->listResultText = {": -5000", ": 5000"};
    auto* result = screen->add<XuongCuoc_DoiPhuongDialog>({.z = 2000}, 333);
    result->setdata(*model, {});
    for (const auto& [name, colour] : {std::pair("T_1", Color{95, 50, 7}), std::pair("T_1_0", Color{95, 50, 7}),
                                       std::pair("T_2", Color{0, 0, 255}), std::pair("T_2_0", Color{0, 0, 255})})
        EXPECT_EQ(result->find<Label>(name)->style().color, colour) << name;
}

} // namespace

namespace {

class ChanNotices : public FrameworkTest {};

TEST_F(ChanNotices, TheTimedNoticeClosesItselfAndTheListByItsButton)
{
    auto* notice = screen->add<XuongCuocDialog>({.z = 2000}, 1);
    notice->settime(3);
    // Two whole seconds take the count from 3 to 1, and the extra tenth keeps the check clear of
    // the tick itself.
    advance(2.1F);
    EXPECT_TRUE(waitForText("1", 0.1F));
    advance(1.1F);
    EXPECT_EQ(screen->findIf<XuongCuocDialog>([](const XuongCuocDialog&) { return true; }), nullptr) << "gone at 0";
    screen->add<XuongCuocDialog>({.z = 2000}, 1)->settime(0);
    stepFrame();
    EXPECT_EQ(screen->findIf<XuongCuocDialog>([](const XuongCuocDialog&) { return true; }), nullptr)
        << "no time is no notice";

    auto* list = screen->add<KetQuaDialog>({.z = 2000}, 2);
    stepFrame();
    // Rows are looked up by number from 0, so kRows - 1 is the last one.
    EXPECT_NE(list->find<Layout>(KetQuaDialog::kRows - 1), nullptr);
    tap(list->find<Button>("btnClose"));
    stepFrame();
    EXPECT_EQ(screen->findIf<KetQuaDialog>([](const KetQuaDialog&) { return true; }), nullptr);
}

} // namespace
