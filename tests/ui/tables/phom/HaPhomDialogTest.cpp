#include "ui/tables/phom/HaPhomDialog.h"

#include "core/Z708Application.h"
#include "games/rules/CardText.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace {

CardIds cards(std::string_view text)
{
    return Z708::Core::parseCards(text, "A23456789TJQK");
}

class LayDownChooser : public testing::Test, public Driver {
protected:
    LayDownChooser()
    {
        start([] {
            Layouts::getInstance()->setTranslator(tr);
            Z708Application::initAtlasGlobal();
        });
        chooser = showEmptyScene()->add<HaPhomDialog>(3001);
    }

    HaPhomDialog* chooser = nullptr;
};

// Each choice keeps its own meld whole and is completed with the best melds of what the other one and the rest of
// the proposal leave.
TEST_F(LayDownChooser, AChoiceIsCompletedWithTheMeldsOfWhatIsLeft)
{
    const struct {
        const char *first, *second, *third;
        const char *firstLays, *secondLays;
    } cases[] = {
        // The other alternative alone makes no meld without the shared card.
        {"As 2s 3s", "3s 3c 3d", "", "As 2s 3s", "3s 3c 3d"},
        // What the other leaves joins the rest: the two threes meet the third one.
        {"As 2s 3s", "3s 3c 3d", "3h 4s 5s 6s", "As 2s 3s 3c 3d 3h 4s 5s 6s", "3s 3c 3d 4s 5s 6s"},
        // A card of the rest that the chosen meld holds is not counted twice.
        {"3c 3d 3h", "3h 4h 5h", "3h 3s 6h", "3c 3d 3h 4h 5h 6h", "3h 4h 5h 3c 3d 3s"},
    };
    const auto sorted = [](CardIds ids) {
        std::ranges::sort(ids);
        return ids;
    };
    for (const auto& c : cases) {
        chooser->setdata(cards(c.first), cards(c.second), cards(c.third));
        const CardIds first = chooser->choice(1), second = chooser->choice(2);
        EXPECT_EQ(sorted(first), sorted(cards(c.firstLays))) << c.first << " / " << c.second << " / " << c.third;
        EXPECT_EQ(sorted(second), sorted(cards(c.secondLays))) << c.first << " / " << c.second << " / " << c.third;
        EXPECT_EQ(CardIds(first.begin(), first.begin() + 3), cards(c.first)) << "the chosen meld leads, as it was";
        EXPECT_EQ(CardIds(second.begin(), second.begin() + 3), cards(c.second));
    }
}

} // namespace
