// The asset build writes these files and the engine reads them; only here do the two meet over every file.

#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/MissingAssets.h"
#include "engine/widgets/SkeletalAnimation.h"
#include "fixtures/TemporaryHome.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::IsEmpty;

// Gives names relative to the asset folder, the form in which the engine is asked for them. Their
// order is whatever the directory iterator yields.
std::vector<std::filesystem::path> builtFiles(std::string_view extension)
{
    const std::filesystem::path& folder = Files::getInstance()->assetFolder();
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension)
            names.push_back(entry.path().lexically_relative(folder));
    }
    return names;
}

TEST(BuiltAssets, EveryAnimationLoadsWithItsPicturesAndItsClip)
{
    const TemporaryHome home;
    auto atlases = builtFiles(".atlas");
    // With no files found the loop would check nothing and the test would pass.
    ASSERT_FALSE(atlases.empty());
    // The reference is not const because replace_extension() changes the name in place: "x.atlas"
    // becomes "x.json", and the cache below is asked for that same name.
    for (std::filesystem::path& name : atlases) {
        const auto animation = make<SkeletalAnimation>(name.replace_extension(".json").string());
        EXPECT_FALSE(animation->poses().empty()) << name;
        EXPECT_GT(animation->dataSize().width, 0) << name;
        for (const auto& [clip, motion] : SkeletonCache::getInstance()->get(name.string())->motions)
            EXPECT_GT(motion.clip.duration, 0) << name << ": " << clip;
    }
    // Pictures that an animation could not find do not show in its poses or size, so the list of
    // missing assets is checked once all are loaded.
    EXPECT_THAT(MissingAssets::getInstance()->reported(), IsEmpty());
}

TEST(BuiltAssets, EverySoundHasADuration)
{
    const TemporaryHome home;
    const auto sounds = builtFiles(".mp3");
    ASSERT_FALSE(sounds.empty());
    Audio* audio = Audio::getInstance();
    // effectDuration() takes the number that playEffect() returns, so each sound has to be started
    // before its length can be asked.
    for (const std::filesystem::path& name : sounds)
        EXPECT_GT(audio->effectDuration(audio->playEffect(name.string())), 0) << name;
}

} // namespace
} // namespace engine
