/*
 * Checks how the reward dialog turns a card's description and name into cell texts, a picture and
 * a question. The parsing tests call static functions directly, while the others need a running
 * scene, which the fixture starts.
 */
#include "recording/RecordingHost.h"
#include "support/Driver.h"
#include "ui/framework/Z708BaseScene.h"
#include "ui/wallet/transfer/DoiThuongDialog.h"

#include <gmock/gmock.h>

namespace {

// The description is split at "_": part 0 is the price, part 1 the network and part 3 the value,
// while part 2 is not shown. So "1500_Mobifone_the_2000000" gives "1,5K SAO" and "2M".
TEST(RewardExchange, ReadsACardsCellFromItsDescriptionAndItsPictureFromItsName)
{
    const struct {
        const char *description, *title, *value, *caption;
    } cells[] = {
        {"20000_Viettel_x_10000", "20K SAO", "10K", "Viettel 10K"},
        {"1500_Mobifone_the_2000000", "1,5K SAO", "2M", "Mobifone 2M"},
        {"999_Vinaphone__999", "999 SAO", "999", "Vinaphone 999"}, // an empty part counts
        {"100_Viettel", "100 SAO", "0", "Viettel 0"},              // too short: nothing is read past the end
    };
    for (const auto& [description, title, value, caption] : cells) {
        const auto texts = DoiThuongDialog::cardTexts(description);
        EXPECT_EQ(texts.title, title) << description;
        EXPECT_EQ(texts.value, value) << description;
        EXPECT_EQ(texts.caption, caption) << description;
    }

    const struct {
        const char *name, *picture;
    } pictures[] = {
        {"mobi_10", "chung/mobi.png"},       {"Mobi_10", "chung/vina.png"}, // the test is case-sensitive
        {"viettel_20", "chung/viettel.png"}, {"vi_50", "chung/vina.png"},   {"", "chung/vina.png"},
    };
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    for (const auto& [name, picture] : pictures)
        EXPECT_STREQ(ItemUser5::pictureOf(name), picture) << name;
}

class RewardQuestion : public testing::Test, public Driver {
protected:
    RewardQuestion()
    {
        start([] {
            RecordingHost::install();
            stage().show(Z708BaseScene::createScene<Z708BaseScene>(SceneId::Hall));
        });
    }
};

TEST_F(RewardQuestion, NamesTheCardAndItsWholePrice)
{
    CardInfo card;
    card.setTenVatPham("vina_50");
    // This is 2^24 + 1, which a float would round to 16.777.216, so the last digit shows that the
    // price stays an integer throughout.
    card.setSaoDoi(16'777'217); // beyond the digits of a float
    EXPECT_EQ(DoiThuongDialog::cardQuestion(card), "Bạn muốn đổi thẻ vina 50k với giá 16.777.217 sao");
}

TEST_F(RewardQuestion, ACardCellShowsItsPriceInGreenAndItsValueInYellow)
{
    auto* cell = stage().scene()->add<ItemUser5>({});
    cell->setInfoA("20K SAO", "10K", "Viettel 10K", "viettel_10", 0, 1000);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(cell->find<Label>("price")->style().color, (Color{0, 255, 0}));
    EXPECT_EQ(cell->find<Label>("value")->style().color, (Color{255, 210, 0}));
}

} // namespace
