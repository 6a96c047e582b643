/*
 * Loads the two chess table layouts in two window shapes, looks up each node by the path the
 * tables use, and fills the screen for a picture. The variant carries what differs between the
 * layouts: the number of captured pieces on each side and the buttons. Node_1 from the layout is
 * the corner from which the opening is laid out, so a misplaced node shows in the screenshot.
 */
#include "ui/tables/chess/ChessBoard.h"
#include "ui/tables/chess/ListHistoryStep.h"

#include "ui/framework/FrameworkTest.h"

namespace {

struct Variant {
    const char* layout;
    int capturedSlots1, capturedSlots2;
    std::vector<const char*> buttons;
    Size window;

    // GoogleTest finds this by its name and prints a variant as its layout and window height
    // instead of as raw bytes.
    friend void PrintTo(const Variant& v, std::ostream* out) { *out << v.layout << " at " << v.window.height; }
};

class ChessLayouts : public FrameworkTest, public testing::WithParamInterface<Variant> {
protected:
    // The window is given to the base when the fixture is built; GoogleTest has the parameter
    // ready by then.
    ChessLayouts() : FrameworkTest(GetParam().window) {}
};

/// Every node that the tables look up is there, and the opening, the move list and the buttons fit on the screen.
TEST_P(ChessLayouts, HoldEveryNodeThatTheTablesLookUp)
{
    const Variant& variant = GetParam();
    auto* layout = screen->add<Layout>(variant.layout);
    auto* board = layout->get<Sprite>("Panel_Main/banco_1");
    const Vec2 corner = layout->get<Node>("banco_1/Node_1")->position();
    // The nodes are fetched by type and then dropped: the lookup itself is what counts here, and
    // in the loop below.
    for (const char* name : {"Node_Effect_1", "Node_Effect_2", "Text_Noti_1", "Text_Noti_2", "Text_Noti_3"})
        layout->get<Node>(fmt::format("banco_1/{}", name));
    for (const char* name :
         {"Node_Player_1", "Node_Player_2", "Text_Win_One", "Text_Win_Two", "Panel_History/Text_Number"})
        layout->get<Node>(fmt::format("Panel_Main/{}", name));
    // Runs to the larger count, and each panel stops at its own. With 12 and 7, slots 8 to 12 are
    // looked up in the first panel alone.
    for (int slot = 1; slot <= std::max(variant.capturedSlots1, variant.capturedSlots2); ++slot)
        for (const auto& [panel, slots] :
             {std::pair{"Panel_Chess_1", variant.capturedSlots1}, std::pair{"Panel_Chess_2", variant.capturedSlots2}})
            if (slot <= slots) {
                auto* sprite = layout->get<Sprite>(fmt::format("{}/Sprite_{}", panel, slot));
                layout->get<Label>(fmt::format("{}/Sprite_{}/Sprite_Status/Text", panel, slot));
                // Three captured pieces stay visible on each side, and the other slots are hidden
                // for the picture.
                sprite->setVisible(slot <= 3);
            }
    // Shown all at once, so that the picture reveals buttons that overlap or leave the screen.
    for (const char* button : variant.buttons)
        layout->get<Button>(fmt::format("Panel_Main/{}", button))->setVisible(true);

    std::vector<RefPtr<Chess>> pieces;
    for (int index = 0; index < ChessRules::kCells; ++index)
        if (ChessRules::CHESS[index] != 0) {
            pieces.push_back(makeRef<Chess>(ChessRules::CHESS[index], index <= 44 ? 1 : 2, index, "4"));
            pieces.back()->setPosition(chessPointOf(index, 1, corner));
            board->addChild(&pieces.back()->getChessSprite());
        }
    auto* moves = layout->get<Panel>("Panel_History")->add<ListHistoryStep>();
    moves->updateList({"P2=5", "M8+7", "M2+3", "X9=8"}, {1, 2, 1, 2});
    advance(0.1F);
    // The two windows are told apart by height alone, so their heights must differ or one picture
    // would replace the other.
    screenshot(fmt::format("chess/{}-{}", variant.layout, variant.window.height));
}

const std::vector<const char*> kCoTuongButtons{"Button_ChapCo", "Button_CauHoa", "Button_XinThua", "Button_DealCard"};
const std::vector<const char*> kCoUpButtons{"Button_Undo", "Button_CauHoa", "Button_XinThua", "Button_DealCard"};

// Each layout is run with both windows. A new node count or button set belongs in these rows, not
// in the test body.
INSTANTIATE_TEST_SUITE_P(Both, ChessLayouts,
                         testing::Values(Variant{"CoTuongScene", 6, 6, kCoTuongButtons, Driver::kWide},
                                         Variant{"CoTuongScene", 6, 6, kCoTuongButtons, Driver::kSquarish},
                                         Variant{"CoUpScene", 12, 7, kCoUpButtons, Driver::kWide},
                                         Variant{"CoUpScene", 12, 7, kCoUpButtons, Driver::kSquarish}));

} // namespace
