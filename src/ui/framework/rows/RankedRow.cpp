#include "ui/framework/rows/RankedRow.h"

#include "core/util/CoreUtils.h"
#include "ui/framework/Money.h"
#include "webservice/models/ExchangeModels.h"
#include "webservice/models/GuildTopModels.h"
#include "webservice/models/TopListModels.h"

namespace {

constexpr float kRowHeight = 70;
constexpr float kFontSize = 28;
constexpr Color kAmount{255, 242, 0};
/// The wine of the exchange rows' rank numbers.
constexpr Color kWineOutline{83, 8, 12, 100};
constexpr const char* kGoldWord = "Gold";

/// The first `maxBytes` bytes, at whole letters, and "..." when anything was left out or the name reached the limit.
std::string shortened(const std::string& name, std::size_t maxBytes, bool cutAtTheLimit)
{
    const bool cut = cutAtTheLimit ? name.size() >= maxBytes : name.size() > maxBytes;
    return cut ? std::string(text::cut(name, maxBytes)) + "..." : name;
}

} // namespace

RankedRow::RankedRow(const Look& look)
{
    const Size size = look.size;
    setSize(size);
    background_ = add<NineSlice>({.at = size.center()}, "spr_lobby_item_2.png", size);
    if (look.highlight)
        highlight_ = add<NineSlice>({.at = size.center(), .visible = false}, "title_9x9_dialog.png", size);
    medal_ = add<Sprite>({.at = {15, size.height / 2}, .anchor = anchors::kLeft, .z = 1}, "res/taixiu/circle_0.png");
    rank_ = add<Label>(
        {.at = {15 + medal_->width() / 2, size.height / 2}, .z = 2}, "1",
        TextStyle{.font = kBoldFont, .size = 25, .outline = look.rankOutlineWidth, .outlineColor = look.rankOutline});
}

void RankedRow::setSTT(int index)
{
    medal_->setPicture(fmt::format("res/taixiu/circle_{}.png", std::clamp(index, 0, 3)));
    rank_->setText(std::to_string(index + 1));
}

void RankedRow::setTouch(bool touched)
{
    background_->setVisible(!touched);
}

void RankedRow::highLight(bool on)
{
    if (highlight_)
        highlight_->setVisible(on);
}

Label* RankedRow::addLabel(Vec2 at, const char* font, Color color)
{
    return add<Label>({.at = at, .anchor = anchors::kLeft, .z = 1}, "", font, kFontSize, color);
}

float RankedRow::addSeparator(float x)
{
    add<NineSlice>({.at = {x, 0}, .anchor = anchors::kBottomLeft, .z = 1}, "line_doc.png", Size(2, kRowHeight));
    return x;
}

TopUserItemCell::TopUserItemCell()
    : RankedRow({.size = {kDesignWidth - ((kDesignWidth - 30) / 3 - 50), kRowHeight}, .highlight = true})
{
    const float middle = height() / 2;
    nick_ = addLabel({medalWidth() + 30, middle}, kBoldFont);
    separator1_ = addSeparator(width() / 3 + 40);
    separator2_ = addSeparator(separator1_ + width() / 3 + 35);
    gold_ = addLabel({0, middle}, kBoldFont, kAmount);
    goldWord_ = addLabel({0, middle}, kBoldFont);
    goldWord_->setText(kGoldWord);
    auto* levelWord = addLabel({separator2_ + 20, middle}, kBoldFont);
    levelWord->setText("Level");
    level_ = addLabel({levelWord->position().x + levelWord->width() + 10, middle}, kBoldFont);
}

void TopUserItemCell::setdata(const TopUserByGameInfo& player)
{
    nick_->setText(player.getNickName());
    gold_->setText(formatGold(static_cast<double>(CoreUtils::stringToInt64(player.getGold()))));
    // The amount and its word, as a pair in the middle of their column.
    const float x = separator1_ + (separator2_ - separator1_) / 2 - gold_->width() / 2 - goldWord_->width() / 2 - 5;
    gold_->setPosition({x, height() / 2});
    goldWord_->setPosition({x + gold_->width() + 10, height() / 2});
    level_->setText(std::to_string(player.getLevel()));
}

TopDaiGiaItemCell::TopDaiGiaItemCell() : RankedRow({.size = {kDesignWidth - 30, kRowHeight}, .highlight = true})
{
    const float middle = height() / 2;
    nick_ = addLabel({medalWidth() + 30, middle}, kBoldFont);
    goldWord_ = addLabel({0, middle}, kBoldFont);
    goldWord_->setText(kGoldWord);
    goldWord_->setPosition({width() - goldWord_->width() - 20, middle});
    gold_ = addLabel({0, middle}, kBoldFont, kAmount);
}

void TopDaiGiaItemCell::setdata(const TopDaiGiaInfo& player)
{
    nick_->setText(player.getNickName());
    gold_->setText(formatGold(static_cast<double>(player.getGold())));
    gold_->setPosition({goldWord_->position().x - gold_->width() - 20, height() / 2});
}

TopGuideItemCell::TopGuideItemCell() : RankedRow({.size = {kDesignWidth - 30, kRowHeight}})
{
    const float middle = height() / 2;
    separator1_ = addSeparator(width() / 3 + 40);
    separator2_ = addSeparator(separator1_ + width() / 3 + 35);
    name_ = addLabel({medalWidth() + 30, middle}, kBoldFont);
    members_ = addLabel({0, middle}, kRegularFont);
    level_ = addLabel({0, middle}, kRegularFont);
}

void TopGuideItemCell::setdata(const TopAssociationLevelInfo& guild)
{
    constexpr std::size_t kMaxNameBytes = 20;
    const float middle = height() / 2;
    name_->setText(shortened(guild.getAssName(), kMaxNameBytes, true));
    members_->setText(guild.getMember() + " " + tr("text_member"));
    members_->setPosition({separator1_ + (separator2_ - separator1_) / 2 - members_->width() / 2 - 5, middle});
    level_->setText("Level " + guild.getLevel());
    level_->setPosition({separator2_ + (width() - separator2_) / 2 - level_->width() / 2, middle});
}

TopChangeCardCell::TopChangeCardCell()
    : RankedRow({.size = {kDesignWidth, kRowHeight}, .rankOutline = kWineOutline, .rankOutlineWidth = 3})
{
    const float middle = height() / 2;
    nick_ = addLabel({medalWidth() + 110, middle}, kBoldFont);
    addSeparator(63);
    separator1_ = addSeparator(width() / 3 + 50);
    prize_ = addLabel({0, middle}, kRegularFont, kAmount);
    const float separator2 = addSeparator(separator1_ + width() / 3 - 60);
    time_ = addLabel({separator2 + 20, middle}, kRegularFont);
}

void TopChangeCardCell::setdata(const TopChangeCardInfo& exchange)
{
    constexpr std::size_t kMaxNickBytes = 12;
    nick_->setText(shortened(exchange.getNick(), kMaxNickBytes, false));
    prize_->setText(exchange.getAmount());
    prize_->setPosition({separator1_ + (width() / 3 - 60) / 2 - prize_->width() / 2, height() / 2});
    time_->setText(exchange.getCreate());
}
