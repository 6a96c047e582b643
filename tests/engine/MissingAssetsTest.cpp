/*
 * Asks for pictures, sounds, layouts, language keys and animations that do not exist, and checks
 * that each ask fails the running test with a message naming the asset. The expected failures are
 * caught on the spot, so this test itself passes. Names given to allowMissing() may be absent
 * without a failure.
 */
#include "engine/EngineTest.h"
#include "engine/services/Audio.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/SkeletalAnimation.h"

#include <gtest/gtest-spi.h>

using namespace engine;

namespace {

using MissingAssets = EngineTest;

TEST_F(MissingAssets, EachKindFailsTheTestThatAskedForIt)
{
    home().addAsset("arm.json", R"({"bones": [{"name": "arm"}], "clips": {"swing": {"duration": 1, "tracks": {}}}})");
    home().addAsset("layouts/Plate.json", R"({"children": [{"label": "Title", "key": "plate_title"}]})");
    // Kept as functions, because each has to run inside the check that catches its failure.
    const std::pair<const char*, std::function<void()>> asks[] = {
        {"picture \"nowhere.png\"", [&] { scene->add<Sprite>("nowhere.png"); }},
        {"sound \"nowhere.mp3\"", [] { Audio::getInstance()->playEffect("nowhere.mp3"); }},
        {"layout \"Nowhere\"", [&] { scene->add<Layout>("Nowhere"); }},
        {"language key \"plate_title\"", [&] { scene->add<Layout>("Plate"); }},
        {"layout \"Plate: Button\"", [&] { scene->add<Layout>("Plate")->get<Button>("Button"); }},
        {"animation \"nowhere.json\"", [&] { scene->add<SkeletalAnimation>("nowhere.json"); }},
        {"animation \"arm.json: wave\"", [&] { scene->add<SkeletalAnimation>("arm.json")->play("wave"); }},
    };
    for (const auto& [asset, ask] : asks) {
        SCOPED_TRACE(asset);
        // Needs exactly one failure holding this text. The second "Plate" still lacks its title's
        // text, but that was reported by the ask before it, so only the button fails; the order of
        // these two matters.
        EXPECT_NONFATAL_FAILURE(ask(), asset);
    }

    // Part of a name is enough: this covers "elsewhere.png".
    allowMissing("elsewhere");
    scene->add<Sprite>("elsewhere.png");
    scene->add<SkeletalAnimation>("arm.json")->play("swing");
}

} // namespace
