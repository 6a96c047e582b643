#include "ui/tables/chan/ChanScene.h"

#include "ui/tables/common/TableTest.h"

namespace {

class ChanSceneTest : public TableTest {};

/// The owner is offered the start after a result only while the server has named no other dealer.
TEST_F(ChanSceneTest, TheOwnerIsOfferedTheStartOnlyWhenNoOtherDealerIsNamed)
{
    constexpr int kResultDialog = 333;
    for (const auto& [dealer, offered] : {std::pair(0LL, true), std::pair(2LL, false), std::pair(7LL, true)}) {
        auto* table = open<ChanScene>(250, 1, {2});
        room->intVariables["oid"] = kOwnId;
        if (dealer != 0)
            table->onDealerUser(dealer);
        Node* start = table->find("start");
        ASSERT_TRUE(start);
        start->setVisible(false);
        table->onDialogCancel(kResultDialog, 0, nullptr);
        EXPECT_EQ(start->isVisible(), offered) << "dealer " << dealer;
    }
}

} // namespace
