/*
 * Times the lobby's room list with ten and with a thousand rooms, both as it scrolls and as it is
 * refilled. ListOnStage fills the shared room store, loads the sheets and puts the list on a
 * scene; its destructor clears the stage and the singletons so that the next size starts from
 * nothing.
 */
#include "ui/frontdoor/lobby/RoomList.h"

#include <benchmark/benchmark.h>

namespace {

/// A room list of that many tables, on an empty scene.
class ListOnStage {
public:
    explicit ListOnStage(int tables)
    {
        for (int id = 1; id <= tables; ++id) {
            const auto room = makeRef<Z708Room>(id, fmt::format("Bàn {}", id), "B1");
            room->maxUsers = 4;
            // Spreads the bets over 1000 to 50000, out of the order of the ids: room 7 gets 50000
            // and room 8 gets 7000.
            room->numberVariables["bc"] = 1000 * (id * 7 % 50 + 1);
            rooms().addZ708Room(room);
        }
        pictures().loadSheet("uispritesheets.plist");
        pictures().loadSheet("atlas_tlmn_lobby.plist");
        stage().show(make<Scene>());
        list = stage().nextScene()->add<RoomList>(400.F);
        stage().step(0);
    }
    ~ListOnStage()
    {
        stage().clear();
        resetSingletons();
    }

    RoomList* list;
};

/// A frame in which the list scrolls, without the drawing.
void roomListFrame(benchmark::State& state)
{
    const ListOnStage bench(static_cast<int>(state.range(0)));
    auto* table = bench.list->find<TableView>("roomTable");
    float step = 20;
    for ([[maybe_unused]] auto iteration : state) {
        table->setScrolled(table->scrolled() + step);
        // Turns round at both ends so that the list keeps moving; fifteen steps of 20 cover the
        // 300.
        if (table->scrolled() <= 0 || table->scrolled() >= 300)
            step = -step;
        stage().step(1.F / 60);
    }
}
BENCHMARK(roomListFrame)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// What a change of the rooms costs.
void roomListReload(benchmark::State& state)
{
    const ListOnStage bench(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state)
        bench.list->updateDataTableRoom();
}
BENCHMARK(roomListReload)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
