/*
 * Builds list rows out of a shared background, labels and column rules, then lets the owner refill
 * them. Each constructor places what stays put: the picture pieces, the fixed words and the column
 * positions. Each `setdata` writes texts, and where a label is centred or ends at a fixed point it
 * is moved afterwards, because its width is known only once its text is set. Ranked rows add a
 * medal and number through `setSTT`, which is separate from `setdata`, so an owner has to call
 * both, and `setTouch` for the striping, when it reuses a row.
 */
#include "ui/framework/rows/RankedRow.h"

#include "core/util/CoreUtils.h"
#include "ui/framework/Money.h"
#include "webservice/models/EventModels.h"
#include "webservice/models/ExchangeModels.h"
#include "webservice/models/GuildTopModels.h"
#include "webservice/models/PaymentModels.h"
#include "webservice/models/TopListModels.h"

namespace {

// Also the length of the column rules, so they span the row from bottom to top.
constexpr float kRowHeight = 70;
constexpr Color kAmount{255, 242, 0};
/// The wine of the exchange rows' rank numbers.
constexpr Color kWineOutline{83, 8, 12, 100};
constexpr const char* kGoldWord = "Gold";

/// The first `maxBytes` bytes, at whole letters, and "..." when anything was left out or the name reached the limit.
std::string shortened(const std::string& name, std::size_t maxBytes, bool cutAtTheLimit)
{
    // The two modes differ only at exactly the limit. With 20 bytes allowed, a 20-byte name gets
    // "..." when `cutAtTheLimit` is true and stays as it is when false; 21 bytes are cut either
    // way. The result can be three bytes longer than `maxBytes`.
    const bool cut = cutAtTheLimit ? name.size() >= maxBytes : name.size() > maxBytes;
    return cut ? std::string(text::cut(name, maxBytes)) + "..." : name;
}

} // namespace

ListRow::ListRow(const Look& look) : touchShowsBackground_(look.touchShowsBackground)
{
    const Size size = look.size;
    setSize(size);
    background_ = add<NineSlice>({.at = size.center()}, "spr_lobby_item_2.png", size);
    // Left null for rows without a highlight, which is what `highLight` tests.
    if (look.highlight)
        highlight_ = add<NineSlice>({.at = size.center(), .visible = false}, "title_9x9_dialog.png", size);
}

void ListRow::setTouch(bool touched)
{
    // Equality covers both meanings of the flag: with `touchShowsBackground_` false, touched hides
    // the background; with it true, touched shows it. Until the first call the background is
    // visible.
    background_->setVisible(touched == touchShowsBackground_);
}

void ListRow::highLight(bool on)
{
    if (highlight_)
        highlight_->setVisible(on);
}

Label* ListRow::addLabel(Vec2 at, const char* font, Color color, float fontSize)
{
    // The anchor is the left edge at half height, so x is where the text starts. Centring or
    // ending a text somewhere means subtracting its width from x.
    return add<Label>({.at = at, .anchor = anchors::kLeft, .z = 1}, "", font, fontSize, color);
}

float ListRow::addSeparator(float x)
{
    add<NineSlice>({.at = {x, 0}, .anchor = anchors::kBottomLeft, .z = 1}, "line_doc.png", Size(2, kRowHeight));
    // Handed back so that a caller can place the rule and keep its x as a column edge in one step.
    return x;
}

RankedRow::RankedRow(const Look& look) : ListRow(look)
{
    const float middle = height() / 2;
    medal_ = add<Sprite>({.at = {15, middle}, .anchor = anchors::kLeft, .z = 1}, "res/taixiu/circle_0.png");
    // Centred on the medal, whose left edge is at 15, and one z above it so the number is not
    // covered.
    rank_ = add<Label>(
        {.at = {15 + medal_->width() / 2, middle}, .z = 2}, "1",
        TextStyle{.font = kBoldFont, .size = 25, .outline = look.rankOutlineWidth, .outlineColor = look.rankOutline});
}

void RankedRow::setSTT(int index)
{
    // `index` counts from 0 while the number shown counts from 1: index 0 gives circle_0 and "1",
    // index 7 gives circle_3 and "8". The clamp keeps the file name within the four medals.
    medal_->setPicture(fmt::format("res/taixiu/circle_{}.png", std::clamp(index, 0, 3)));
    rank_->setText(std::to_string(index + 1));
}

RankedGoldRow::RankedGoldRow(const Look& look) : RankedRow(look)
{
    const float middle = height() / 2;
    nick_ = addLabel({medalWidth() + 30, middle}, kBoldFont);
    goldWord_ = addLabel({0, middle}, kBoldFont);
    goldWord_->setText(kGoldWord);
    // The word is set before it is measured; it then ends 20 before the row's right edge and
    // serves as the fixed point for every amount.
    goldWord_->setPosition({width() - goldWord_->width() - 20, middle});
    gold_ = addLabel({0, middle}, kBoldFont, kAmount);
}

void RankedGoldRow::show(const std::string& nick, long long gold)
{
    nick_->setText(nick);
    gold_->setText(formatGold(static_cast<double>(gold)));
    // Recomputed for each amount so that its right end stays 20 before the word. With the word at
    // 900 and an amount 150 wide, it starts at 730.
    gold_->setPosition({goldWord_->position().x - gold_->width() - 20, height() / 2});
}

// The row takes the width that a `TitleTopItemCell`, (kDesignWidth - 30) / 3 - 50 wide, leaves of
// the design width. Change both formulas together.
TopUserItemCell::TopUserItemCell()
    : RankedRow({.size = {kDesignWidth - ((kDesignWidth - 30) / 3 - 50), kRowHeight}, .highlight = true})
{
    const float middle = height() / 2;
    nick_ = addLabel({medalWidth() + 30, middle}, kBoldFont);
    // For a row 900 wide the rules fall at 340 and 675. Both are kept because `setdata` centres
    // the gold between them.
    separator1_ = addSeparator(width() / 3 + 40);
    separator2_ = addSeparator(separator1_ + width() / 3 + 35);
    gold_ = addLabel({0, middle}, kBoldFont, kAmount);
    goldWord_ = addLabel({0, middle}, kBoldFont);
    goldWord_->setText(kGoldWord);
    // The word never changes, so it needs no member; the level number starts 10 after its end.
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
    // With rules at 340 and 675, an amount 100 wide and a word 60 wide, x is 507.5 - 50 - 30 - 5 =
    // 422.5. The word starts at 532.5 and ends at 592.5, so the pair with its gap of 10 is centred
    // on 507.5.
    gold_->setPosition({x, height() / 2});
    goldWord_->setPosition({x + gold_->width() + 10, height() / 2});
    level_->setText(std::to_string(player.getLevel()));
}

TopDaiGiaItemCell::TopDaiGiaItemCell() : RankedGoldRow({.size = {kDesignWidth - 30, kRowHeight}, .highlight = true}) {}

void TopDaiGiaItemCell::setdata(const TopDaiGiaInfo& player)
{
    show(player.getNickName(), player.getGold());
}

// Built without a highlight, so `highLight` does nothing on these rows.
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
    // A name of exactly 20 bytes also gets the dots here.
    name_->setText(shortened(guild.getAssName(), kMaxNameBytes, true));
    members_->setText(guild.getMember() + " " + tr("text_member"));
    members_->setPosition({separator1_ + (separator2_ - separator1_) / 2 - members_->width() / 2 - 5, middle});
    level_->setText("Level " + guild.getLevel());
    // Centred between the second rule and the row's right edge.
    level_->setPosition({separator2_ + (width() - separator2_) / 2 - level_->width() / 2, middle});
}

TopChangeCardCell::TopChangeCardCell()
    : RankedRow({.size = {kDesignWidth, kRowHeight}, .rankOutline = kWineOutline, .rankOutlineWidth = 3})
{
    const float middle = height() / 2;
    nick_ = addLabel({medalWidth() + 110, middle}, kBoldFont);
    // This rule divides the rank from the nickname; nothing is positioned from it later, so its x
    // is not kept.
    addSeparator(63);
    separator1_ = addSeparator(width() / 3 + 50);
    prize_ = addLabel({0, middle}, kRegularFont, kAmount);
    // The prize column is width() / 3 - 60 wide. `setdata` repeats that expression to centre the
    // prize, so the two must stay equal.
    const float separator2 = addSeparator(separator1_ + width() / 3 - 60);
    time_ = addLabel({separator2 + 20, middle}, kRegularFont);
}

void TopChangeCardCell::setdata(const TopChangeCardInfo& exchange)
{
    constexpr std::size_t kMaxNickBytes = 12;
    // Twelve bytes are shown whole; thirteen become the first twelve and "...".
    nick_->setText(shortened(exchange.getNick(), kMaxNickBytes, false));
    prize_->setText(exchange.getAmount());
    prize_->setPosition({separator1_ + (width() / 3 - 60) / 2 - prize_->width() / 2, height() / 2});
    time_->setText(exchange.getCreate());
}

TopUserWinGameCell::TopUserWinGameCell()
    : RankedGoldRow({.size = {kDesignWidth - 30, kRowHeight}, .highlight = true, .touchShowsBackground = true})
{}

void TopUserWinGameCell::setdata(const TopUserWinGameInfo& player)
{
    show(player.getNickName(), player.getGold());
}

void TopUserWinGameCell::setdataTopExchange(const TopExchangeGiftInfo& exchange)
{
    // The gold comes as text here and is parsed, so that both kinds of data share one layout and
    // format.
    show(exchange.getNick(), CoreUtils::stringToInt64(exchange.getGoldString()));
}

TopDoiThuongItemCell::TopDoiThuongItemCell()
    : RankedRow({.size = {kDesignWidth - 30, kRowHeight}, .highlight = true, .touchShowsBackground = true})
{
    constexpr float kSmall = 25;
    constexpr Color kCaption{255, 246, 0};
    const float middle = height() / 2;
    nick_ = addLabel({medalWidth() + 30, middle}, kBoldFont, colors::kWhite, kSmall);
    const float card = addSeparator(width() * 0.4F);
    auto* caption = addLabel({card + 20, middle}, kBoldFont, kCaption, kSmall);
    caption->setText(tr("title_card"));
    // The caption is measured after its text is set and stays the same, so the amount's start is
    // fixed here and `setdata` need not move anything.
    amount_ = addLabel({caption->position().x + caption->width() + 10, middle}, kBoldFont, colors::kWhite, kSmall);
    date_ = addLabel({addSeparator(width() * 0.72F) + 20, middle}, kBoldFont, colors::kWhite, kSmall);
}

void TopDoiThuongItemCell::setdata(const TopDoiThuongInfo& exchange)
{
    nick_->setText(exchange.getNick());
    amount_->setText(exchange.getAmount());
    date_->setText(exchange.getDate());
}

HistoryCoinItemCell::HistoryCoinItemCell()
    : ListRow({.size = {kDesignWidth - 30, kRowHeight}, .touchShowsBackground = true})
{
    const float middle = height() / 2;
    // Four equal columns. In a row 1200 wide the rules are at 300, 600 and 900: date, balance,
    // amount moved, reason.
    const float column = width() / 4;
    date_ = addLabel({20, middle}, kRegularFont, colors::kWhite, 25);
    // Each amount ends 10 before the "Gold" that closes its column.
    const auto goldWordAt = [&](float columnEnd) {
        auto* word = addLabel({0, middle}, kRegularFont);
        word->setText(kGoldWord);
        word->setPosition({columnEnd - word->width() - 20, middle});
        addSeparator(columnEnd);
        return word;
    };
    currentWord_ = goldWordAt(2 * column);
    // Placed at x 0 for now; `setdata` moves it against its word once the amount's width is known.
    current_ = addLabel({0, middle}, kRegularFont, kAmount);
    valueWord_ = goldWordAt(3 * column);
    value_ = addLabel({0, middle}, kRegularFont, kAmount);
    addSeparator(column);
    reason_ = addLabel({3 * column + 20, middle}, kRegularFont);
}

void HistoryCoinItemCell::setdata(const HistoryCoinInfo& movement)
{
    constexpr std::size_t kMaxReasonBytes = 17;
    const float middle = height() / 2;
    date_->setText(movement.getCreateDate());
    // Both amounts get the same treatment: text first, then the position from the new width. With
    // the word at 500 and an amount 120 wide, it starts at 370.
    for (auto [amount, word, text] : {std::tuple{current_, currentWord_, movement.getCurrentCoin()},
                                      {value_, valueWord_, movement.getValueCoin()}}) {
        amount->setText(text);
        amount->setPosition({word->position().x - amount->width() - 10, middle});
    }
    reason_->setText(shortened(movement.getNameReason(), kMaxReasonBytes, false));
}

ListNewsCell::ListNewsCell()
    : ListRow({.size = {kDesignWidth - 30, kRowHeight}, .highlight = true, .touchShowsBackground = true})
{
    title_ = addLabel({30, height() / 2}, kBoldFont);
}

void ListNewsCell::setdata(const ListNewsInfo& article)
{
    title_->setText(article.getTitle());
}
