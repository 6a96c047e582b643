#include "ClientBench.h"
#include "engine/graphics/TextureStore.h"

#include <malloc.h>

namespace {

class Endurance : public ClientBench {
protected:
    static constexpr int kRounds = 200;
    static constexpr int kWarmUp = 10;

    /// Records by how much the last rounds lie above those after the warm-up. The lowest of ten rounds is taken at both
    /// ends, since what is on the screen differs from one round to the next.
    void repeat(const std::function<void()>& round)
    {
        constexpr double kMegabyte = 1 << 20;
        constexpr std::size_t kCompared = 10;
        std::map<std::string, std::array<double, kRounds>> samples;
        for (std::size_t i = 0; i < kRounds; ++i) {
            round();
            sandbox.forgetRequests();
            takeFrames();
            const auto heap = mallinfo2();
            samples["heap"][i] = static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
            samples["pictures"][i] = static_cast<double>(TextureStore::getInstance()->bytesHeld()) / kMegabyte;
            samples["nodes"][i] = Node::liveCount();
        }
        for (const auto& [name, values] : samples) {
            const std::span all(values);
            record(name, std::ranges::min(all.last(kCompared)) - std::ranges::min(all.subspan(kWarmUp, kCompared)));
        }
    }
};

TEST_F(Endurance, Matches)
{
    constexpr float kFrame = 0.25F;
    drawOneFrameIn(37);
    sandbox.setBotPace(std::chrono::milliseconds(100));
    join({.rules = "1,0"});
    repeat([this] {
        playMatch(kFrame, kFrame);
        while (!served->isPlaying())
            stepFrame(kFrame);
        advance(2);
    });
}

TEST_F(Endurance, Trips)
{
    drawOneFrameIn(17);
    enterLobby();
    const sandbox::Table& table = sandbox.addTable();
    repeat([&] {
        sendToServer(TableMessageFactory::getMessageRequestJoinRoom(table.id(), -1));
        awaitScene(SceneId::TLMN);
        leaveTable();
    });
}

} // namespace
