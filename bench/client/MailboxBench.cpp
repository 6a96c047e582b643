#include "ClientBench.h"
#include "ui/framework/DialogRegistry.h"

namespace {

class MailboxFrames : public ClientBench {
protected:
    /// Drags the mailbox's list over its own height again and again; it turns round only at an end, so a long
    /// mailbox keeps bringing rows that have never been shown.
    void scrollMailboxOf(int mails)
    {
        constexpr int kDrags = 12;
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
        takeFrames();

        Vec2 from = list->toWorld(list->size().at({0.5F, 0.1F}));
        Vec2 to = list->toWorld(list->size().at({0.5F, 0.9F}));
        for (int i = 0; i < kDrags; ++i) {
            drag(from, to, 0.5F);
            if (to.y > from.y ? list->scrolled() >= list->maxScrolled() : list->scrolled() <= 0)
                std::swap(from, to);
        }
        const FrameCosts frames = takeFrames();
        record("mean", mean(frames, &FrameCost::client));
        record("meanWhole", mean(frames, &FrameCost::whole));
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
