// The rules build the names of their texts and sounds from tables, so only asking for them all shows that all exist.

#include "core/SoundManager.h"
#include "engine/services/Files.h"
#include "engine/services/MissingAssets.h"
#include "fixtures/TemporaryHome.h"
#include "games/rules/InfoTaiXiu.h"
#include "games/rules/LogicGameChan.h"

#include <gmock/gmock.h>

#include <set>

namespace Z708::Core {
namespace {

/// How many different texts the ids from `first` to `last` have.
std::ptrdiff_t countTexts(std::string (*textOf)(int), int first, int last)
{
    std::set<std::string> texts;
    for (int id = first; id <= last; ++id)
        texts.insert(textOf(id));
    return std::ssize(texts);
}

TEST(VocabularyAssets, EveryDeclarationPenaltyFaceAndSpotHasATextOfItsOwn)
{
    using namespace LogicGameChan;
    const TemporaryHome home;
    EXPECT_EQ(countTexts(getXuongCuocName, 1, kDeclarationCount), kDeclarationCount);
    EXPECT_EQ(countTexts(getBAO, 2, 7), 6);
    EXPECT_EQ(countTexts(getCapBaiU, 0, kCardCount - 1), 25);
    EXPECT_EQ(countTexts(InfoTaiXiu::getName, 1, InfoTaiXiu::kSpotCount), InfoTaiXiu::kSpotCount);
    EXPECT_THAT(engine::MissingAssets::getInstance()->reported(), testing::IsEmpty());
}

TEST(VocabularyAssets, EveryWordingOfEveryChanClipHasASound)
{
    constexpr int kDrawsToHearEveryWording = 200;
    const TemporaryHome home;
    std::set<std::string> names;
    for (int clip = 0; clip < LogicGameChan::kClipCount; ++clip)
        for (int draw = 0; draw < kDrawsToHearEveryWording; ++draw)
            names.insert(LogicGameChan::getsound(clip));
    for (const std::string& name : names)
        EXPECT_TRUE(engine::Files::getInstance()->find(SoundManager::getNameEffect(name))) << name;
}

} // namespace
} // namespace Z708::Core
