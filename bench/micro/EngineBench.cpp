/*
 * Times whole frames in an offscreen window, and text layout without a window. A benchmark that
 * draws builds a BenchStage, adds its sprites or label to the scene and hands the loop to measure,
 * which steps, draws and presents once an iteration. The singletons belong to the whole process,
 * so each benchmark resets them at its end for the next to start afresh.
 */
#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/text/TextLayout.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>

using namespace engine;

namespace {

constexpr float kFrameSeconds = 1.F / 60;

/// An empty scene in an offscreen window.
class BenchStage {
public:
    BenchStage()
    {
        // Zero keeps a driver that the environment already names. SDL reads the variable when its
        // video starts, so it has to be set before the window opens.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window_ = Window::open({.hidden = true});
        stage().seed(1);
        stage().show(make<Scene>());
        stage().step(0);
    }
    ~BenchStage()
    {
        stage().clear();
        // Left to itself, the member would be destroyed after this body, and so after the
        // singletons are reset.
        window_.reset();
        resetSingletons();
    }

    /// Times the update and the handing of all triangles to SDL and, if asked, also what OpenGL does with them on
    /// this thread. Without a graphics card that is the rasteriser's work.
    void measure(benchmark::State& state, bool withDriver)
    {
        if (!window_)
            return state.SkipWithError("no window");
        for ([[maybe_unused]] auto iteration : state) {
            stage().step(kFrameSeconds);
            window_->draw(LatePictures::Await);
            // Presenting happens in either case, as each frame needs its end; without the driver
            // the clock merely stands still meanwhile.
            if (!withDriver)
                state.PauseTiming();
            window_->renderer().present();
            if (!withDriver)
                state.ResumeTiming();
        }
        state.counters["batches"] = window_->renderer().batchCount();
    }

private:
    std::unique_ptr<Window> window_;
};

void movingSprites(benchmark::State& state, bool withDriver)
{
    constexpr int kSprites = 2000, kSheetSide = 256, kFrameSide = 32, kFramesAcross = kSheetSide / kFrameSide;
    BenchStage bench;
    const Picture sheet = Picture::fromImage({kSheetSide, kSheetSide, std::vector<Color>(kSheetSide * kSheetSide)}, 2);
    const Size frame = sheet.size() / kFramesAcross;
    const auto anywhere = [] { return screenSize().at({randomFloat(0, 1), randomFloat(0, 1)}); };
    for (int i = 0; i < kSprites; ++i) {
        // Walks the 8 by 8 cells row by row: sprite 10 gets column 2 of row 1, and sprite 64
        // starts again at the first cell.
        const Vec2 cell(i % kFramesAcross, i / kFramesAcross % kFramesAcross);
        auto* sprite = stage().scene()->add<Sprite>({.at = anywhere()}, sheet.part({frame.at(cell), frame}));
        // Both targets are drawn once, here, so a sprite swings between the same two points and
        // none comes to rest during the run.
        sprite->run(forever(sequence(moveTo(randomFloat(1, 2), anywhere()), moveTo(randomFloat(1, 2), anywhere()))));
    }
    bench.measure(state, withDriver);
}

void changingOutlinedLabel(benchmark::State& state)
{
    BenchStage bench;
    auto* label = stage().scene()->add<Label>({.at = screenSize().center()}, "",
                                              TextStyle{.font = kBoldFont, .size = 30, .outline = 2});
    label->everyFrame("count",
                      [label, gold = 0](float) mutable { label->setText(fmt::format("Thắng {} vàng", ++gold)); });
    bench.measure(state, false);
}

/// Measuring and wrapping chat lines, as a chat or a list of friends does for each row, without the drawing.
void layingOutChatLines(benchmark::State& state)
{
    const auto font = FontCache::getInstance()->get(kRegularFont);
    const TextStyle style{.size = 24};
    for ([[maybe_unused]] auto iteration : state) {
        TextLayout layout(360);
        layout.addText(font, "Minh Anh: ván này tôi thắng được ba nghìn vàng, chơi tiếp không bạn ơi?", style);
        benchmark::DoNotOptimize(layout.finish({}, Align::Left, VerticalAlign::Top));
    }
    resetSingletons();
}

// A fixed 600 iterations are ten seconds of scene time, so both variants time the same stretch of
// the animation.
BENCHMARK_CAPTURE(movingSprites, updatedAndSubmitted, false)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(movingSprites, withOpenGl, true)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(changingOutlinedLabel)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(layingOutChatLines)->Unit(benchmark::kMicrosecond);

} // namespace
