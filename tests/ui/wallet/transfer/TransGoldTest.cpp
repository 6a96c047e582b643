/*
 * Opens the gold transfer dialog in a recorded scene for a player with 1.000.000 gold and works it
 * by taps and typing. The amount passes from the edit box into the dialog, which clamps it and
 * updates the remaining gold. The tests read labels, notices and the dialog's own amount.
 */
#include "recording/RecordingHost.h"
#include "support/Driver.h"
#include "ui/framework/Z708BaseScene.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/wallet/transfer/TransGoldScence.h"
#include "webservice/ProfileManager.h"
#include "webservice/models/ProfileModel.h"

#include <gmock/gmock.h>

namespace {

/// The dialog's own arithmetic, with no server behind it: whatever it asks goes unanswered.
class TransGold : public testing::Test, public Driver {
protected:
    TransGold()
    {
        start([] {
            RecordingHost::install();
            Z708Application::initAtlasGlobal();
            stage().show(Z708BaseScene::createScene<Z708BaseScene>(SceneId::Hall));
        });
        // The profile is set before the dialog is created, so the dialog finds a balance to show.
        // The coin text is grouped with dots, just as the "current" label shows it.
        auto profile = makeRef<ProfileModel>();
        profile->setCoin("1.000.000");
        profile->setUID(7);
        ProfileManager::getInstance()->setProfile(profile.get());
        dialog = stage().scene()->add<TransGoldScence>({.z = ZOrder::Dialog}, DialogTag::GoldTransfer);
        dialog->setType(TransGoldScence::kPlayerMode);
        advance(0.25F);
    }
    // The profile manager is shared by the whole process, so the profile is taken out again before
    // the next test.
    ~TransGold() override { ProfileManager::getInstance()->setProfile(nullptr); }

    void typeAmount(std::string_view text)
    {
        tap("amount");
        type(text);
    }
    std::string shown(std::string_view name) const { return find<Label>(name)->text(); }
    // Looks for the button inside the notice, so that a button of the same name elsewhere is not
    // tapped.
    void closeNotice()
    {
        tap(find<DialogNotifyLayer>()->find<Button>("close"));
        advance(0.25F);
    }

    TransGoldScence* dialog = nullptr;
};

TEST_F(TransGold, KeepsTheRemainderAtTheGoldLessTheClampedAmount)
{
    EXPECT_EQ(shown("current"), "1.000.000");
    // The remainder is 1.000.000 less the accepted amount: "2.000.000" loses its dots, is clamped
    // to 1000000 and leaves 0, while "1.5" becomes 15 and leaves 999.985.
    const struct {
        const char* typed;
        const char* amount;
        const char* remaining;
    } cases[] = {
        {"600000", "600000", "400.000"},
        {"2.000.000", "1000000", "0"}, // over the maximum: the maximum
        {"1.5", "15", "999.985"},      // dots are only separators
    };
    for (const auto& [typed, amount, remaining] : cases) {
        // Typing adds to what the box holds, so it is emptied before each row.
        find<EditBox>("amount")->setText("");
        typeAmount(typed);
        EXPECT_EQ(dialog->amount(), amount) << typed;
        EXPECT_EQ(shown("remaining"), remaining) << typed;
    }
}

TEST_F(TransGold, RegroupsTheAmountOnReturnAndWarnsWhenItWasTooMuch)
{
    typeAmount("1234567");
    pressKey(EditKey::Enter);
    advance(0.2F);
    EXPECT_TRUE(showsText("Số vàng vượt quá mức được chuyển"));
    // The box shows the clamped amount with dots, while amount() keeps bare digits.
    EXPECT_EQ(find<EditBox>("amount")->text(), "1.000.000");
    EXPECT_EQ(dialog->amount(), "1000000");
}

TEST_F(TransGold, AsksBeforeSendingAndRefusesWhatIsMissing)
{
    // With both fields empty, the receiver is asked for first; the amount is only missed once a
    // receiver is there.
    tap("transfer");
    EXPECT_TRUE(showsText(tr("not_input_username")));
    closeNotice();
    find<EditBox>("receiver")->setText("binh");
    tap("transfer");
    EXPECT_TRUE(showsText(tr("not_input_gold"))) << "the amount was never typed";
    closeNotice();

    // A typed 0 counts as an amount, so it reaches the question instead of the notice about a
    // missing one.
    typeAmount("0");
    tap("transfer");
    EXPECT_TRUE(showsText("Bạn muốn chuyển cho binh số vàng 0")) << "0 is the server's to refuse";
}

} // namespace
