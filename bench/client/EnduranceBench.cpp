#include "ClientBench.h"
#include "engine/graphics/TextureStore.h"

#include <malloc.h>

namespace {

class Endurance : public ClientBench {
protected:
    bool makeMove() override { return makeServerMove(); }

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

    /// A table of each game, where the bots play on while the player is away.
    std::vector<sandbox::Table*> addTablesOfEveryGame()
    {
        std::vector<sandbox::Table*> tables;
        for (const sandbox::TablePlan& plan : tablesOfEveryGame())
            tables.push_back(&sandbox.addTable(plan));
        return tables;
    }
};

/// A match at the table of each game in turn, from its lobby and back.
TEST_F(Endurance, Matches)
{
    constexpr float kFrame = 0.25F;
    drawOneFrameIn(37);
    sandbox.setBotPace(std::chrono::milliseconds(100));
    const auto tables = addTablesOfEveryGame();
    std::size_t round = 0;
    repeat([&] {
        visit(*tables[round++ % tables.size()]);
        playMatch(kFrame, kFrame);
        advance(2);
        leaveTable();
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

/// Every frame drawn through the start of a match at a table of each game: the peak of memory is taken from it.
TEST_F(Endurance, Tour)
{
    constexpr float kAtTable = 8;
    awaitScene(SceneId::SignIn);
    sandbox.setBotPace(std::chrono::milliseconds(500));
    const auto tables = addTablesOfEveryGame();
    for (sandbox::Table* table : tables) {
        visit(*table);
        await(
            "the deal", [this] { return served->isPlaying(); }, 60);
        advance(kAtTable);
        leaveTable();
    }
    record("tables", static_cast<double>(tables.size()));
}

} // namespace
