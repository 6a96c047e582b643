#include "ClientBench.h"
#include "engine/platform/Window.h"

namespace {

class Idle : public ClientBench {
protected:
    Idle() : ClientBench(true) { drawOneFrameIn(20); }

    /// Leaves the screen to the real main loop, in real time, and records the percentage of a core that all threads
    /// take together. The sandbox stands still meanwhile.
    void leaveAlone()
    {
        constexpr float kSettlingSeconds = 1.5F;
        constexpr float kMeasuredSeconds = 4;
        advance(2);
        stage().setClock([] { return wallMilliseconds() / 1000; });
        stage().after(kSettlingSeconds, [] {
            stage().after(kMeasuredSeconds, [processor = processMilliseconds(), wall = wallMilliseconds()] {
                record("percent", 100 * (processMilliseconds() - processor) / (wallMilliseconds() - wall));
                stage().quit();
            });
        });
        window().run();
    }
};

TEST_F(Idle, Lobby)
{
    enterLobby();
    leaveAlone();
}

TEST_F(Idle, SignIn)
{
    openSignIn();
    leaveAlone();
}

/// Its tiles never stop moving, so every frame is drawn.
TEST_F(Idle, Hall)
{
    signIn();
    drawOneFrameIn(1);
    takeFrames();
    advance(2);
    record("frame", percentile(takeFrames(), &FrameCost::client, 0.5));
    leaveAlone();
}

/// Alone at a new table, which waits for players before it can start.
TEST_F(Idle, Table)
{
    join({.bots = 0});
    leaveAlone();
}

} // namespace
