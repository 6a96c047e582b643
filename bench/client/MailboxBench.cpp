/*
 * Fills a mailbox before signing in, opens it and times the same twelve drags through 10 mails and
 * through 1000, so the two runs differ in the length of the list.
 */
#include "ClientBench.h"
#include "ui/framework/DialogRegistry.h"

namespace {

class MailboxFrames : public ClientBench {
protected:
    /// Opens a mailbox of that many mails and drags through its list.
    void scrollMailboxOf(int mails)
    {
        constexpr int kRarely = 20;
        for (int i = 0; i < mails; ++i)
            sandbox.sendMail(i % 3 == 0 ? "" : kPlayer, kPlayer, fmt::format("Thư thứ {} gửi tới hộp thư", i + 1));
        drawOneFrameIn(kRarely);
        signIn();
        openDialog(dialogs::Mailbox{}, ZOrder::Page);
        awaitWebReplies();
        drawOneFrameIn(1);
        advance(1);
        auto* list = find<TableView>("mailTable");
        ASSERT_TRUE(list);
        ASSERT_EQ(list->count(), mails);
        // Drops the frames of the opening, so that the recorded means cover the drags alone.
        takeFrames();

        dragThrough(*list);
    }
};

TEST_F(MailboxFrames, Short)
{
    scrollMailboxOf(10);
}

TEST_F(MailboxFrames, Long)
{
    scrollMailboxOf(1000);
}

} // namespace
