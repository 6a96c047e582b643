/*
 * Keeps the cards lying open in front of a seat in two lists of nodes, the row and the eaten
 * groups, and places them from those lists. A push makes the card, sets its starting point,
 * appends it and then lays out the whole row or panel, either at once or as a short flight. The
 * two derived areas supply the layout numbers, the start of a flight and their warning texts. Row
 * cards are shared between discards_ and countdowns_ by raw pointer, so removing one must update
 * both. setUp has to run before the rest, as it finds the nodes they use.
 */
#include "ui/tables/chan/ChanSeatAreas.h"

namespace {

constexpr Color kGrey{170, 170, 170};
constexpr float kRowSpacing = 43;
constexpr float kGroupSpacing = 38;
constexpr float kFlySeconds = 0.2F;
constexpr float kTick = 0.1F;
constexpr float kFirstPercent = 30;
constexpr const char* kTickTimer = "claims";
constexpr int kHighlightZ = 100;

/// Cards from the left, at most `spacing` apart, so that the last ends at the width.
float spacingOf(float width, std::size_t count, float spacing)
{
    // The early case avoids dividing by zero. With width 500 and spacing 43, 10 cards keep 43, as
    // 457 / 9 is wider; 20 cards get 457 / 19, about 24, which starts the last one at 457.
    return count <= 1 ? spacing : std::min(spacing, (width - spacing) / static_cast<float>(count - 1));
}

} // namespace

void controlUIChan::setUp()
{
    pictures().loadSheet(CardChan::kSheet);
    rootNode_ = add<Layout>(csbName_);
    row_ = rootNode_->get<Node>("Panel_DownCard");
    groupPanel_ = rootNode_->get<Node>("Panel_An");
    newBorder();
}

// The border is a child of the row, so ClearCard destroys it with the cards and must call this
// again before lastCardBorder_ is next used.
void controlUIChan::newBorder()
{
    lastCardBorder_ = row_->add<NineSlice>({.z = 2, .visible = false}, "chan/border.png");
    lastCardBorder_->setColor(CardChan::kBorderColour);
}

CardChan* controlUIChan::makeRowCard(int id, bool grey)
{
    auto* card = row_->add<CardChan>({.anchor = anchors::kBottomLeft}, id);
    card->setScale(row_->height() / card->height());
    if (grey)
        card->setColor(kGrey);
    return card;
}

void controlUIChan::pushOneCard(int id, int kind, float seconds)
{
    onPlaced(id, kind);
    CardChan* card = makeRowCard(id, kind == kFromStock);
    discards_.push_back(card);
    UpdateCard(0);
    addCountdown(*card, seconds);
}

void controlUIChan::pushOneCardWithEff(int id, int kind, float seconds, Vec2 from, float rotation)
{
    onPlaced(id, kind);
    Vec2 world;
    float turn = 0;
    float scale = 1;
    flightStart(id, world, turn, scale);
    // A start counts as given only if both values differ from their defaults; a `from` of (0, 0)
    // or a turn of -1 leaves the area's own start. The stock below overrides either.
    if (from != Vec2() && rotation != -1) {
        world = from;
        turn = rotation;
        scale = 1;
    }
    if (kind == kFromStock) {
        world = kStock;
        turn = 90;
        scale = 0.3F;
    }
    CardChan* card = makeRowCard(id, kind == kFromStock);
    card->setPosition(row_->toLocal(world));
    card->setRotation(turn);
    card->setScale(scale);
    discards_.push_back(card);
    UpdateCardWithEff(0);
    addCountdown(*card, seconds);
}

void controlUIChan::pushListCard(const CardIds& ids, const CardIds& greyIds)
{
    // Appends to what the row holds and skips onPlaced, so it never sets the first played card.
    for (const int id : ids)
        discards_.push_back(makeRowCard(id, checkExist(greyIds, id)));
    UpdateCard(0);
}

void controlUIChan::addCountdown(CardChan& card, float seconds)
{
    auto* sprite = card.add<Sprite>({.z = 1, .visible = showTimers_}, "chan/processTime.png");
    sprite->setPosition(card.width() / 2, card.height() + sprite->height() / 2);
    auto* bar =
        sprite->add<RadialProgress>({.at = sprite->center(), .z = 2, .name = "fuelBar"}, "chan/processTime0.png");
    bar->setPercent(kFirstPercent);
    // Holds raw pointers to the card and its children, so the entry must go when the card does.
    countdowns_.push_back({&card, sprite, bar, seconds, 0});
    if (seconds <= 0) { // nothing to count down
        bar->setPercent(100);
        sprite->setVisible(false);
        // At 100 tick skips the entry, which also keeps it from dividing by a zero length.
        countdowns_.back().percent = 100;
    }
    if (!hasTimer(kTickTimer))
        every(kTickTimer, kTick, [this](float) { tick(); });
}

void controlUIChan::tick()
{
    for (Countdown& countdown : countdowns_) {
        if (countdown.percent >= 100)
            continue;
        // A tick of 0.1 seconds adds 10 / length, so the 10 must change with kTick. From the
        // starting 30, a length of 9 adds about 1.11 each time and is full after some 63 ticks,
        // 6.3 seconds.
        countdown.percent = std::min(100.0F, countdown.percent + 10 / countdown.length);
        countdown.bar->setPercent(countdown.percent);
        if (countdown.percent >= 100)
            countdown.sprite->setVisible(false);
    }
}

RadialProgress* controlUIChan::countdownOf(int id) const
{
    const auto found =
        std::ranges::find_if(countdowns_, [&](const Countdown& c) { return c.card->getIDCardChan() == id; });
    return found == countdowns_.end() ? nullptr : found->bar;
}

void controlUIChan::popOneCard(int id)
{
    const auto found = std::ranges::find(discards_, id, &CardChan::getIDCardChan);
    if (found != discards_.end()) {
        CardChan* card = *found;
        // Both lists forget the card before it leaves its parent, as tick and countdownOf could
        // otherwise follow dead pointers.
        std::erase_if(countdowns_, [&](const Countdown& countdown) { return countdown.card == card; });
        discards_.erase(found);
        card->removeFromParent();
    }
    UpdateCard(0);
}

void controlUIChan::OnOff_borderCard(bool on)
{
    if (!on || discards_.empty()) {
        lastCardBorder_->setVisible(false);
        return;
    }
    const CardChan& first = *discards_.front();
    const CardChan& last = *discards_.back();
    // The scale is worked out from the heights. With a row of 60 and a card of 40 by 120, k is 0.5
    // and the border 25 by 65, centred on the card.
    const float k = row_->height() / first.height();
    lastCardBorder_->setSize(Size(k * last.width() + 5, k * last.height() + 5));
    lastCardBorder_->setPosition(last.x() + k * last.width() / 2, last.y() + k * last.height() / 2);
    lastCardBorder_->setVisible(true);
}

void controlUIChan::ClearCard()
{
    row_->removeAllChildren();
    discards_.clear();
    countdowns_.clear();
    newBorder();
    onClearCard();
}

float controlUIChan::groupScaleOf(const CardChan& card) const
{
    // The margin leaves room for stacking: with a panel of 96 and the opponents' 36, a card of 120
    // gets scale 0.5, so the top card, raised by 36, ends at 96.
    return (groupPanel_->height() - differences().groupMargin) / card.height();
}

CardChan* controlUIChan::makeGroupCard(int id, bool grey)
{
    auto* card = groupPanel_->add<CardChan>({.anchor = anchors::kBottomLeft}, id);
    card->setScale(groupScaleOf(*card));
    if (grey)
        card->setColor(kGrey);
    return card;
}

void controlUIChan::pushListCardAn(const CardIds& ids, int takenId)
{
    if (ids.empty())
        return; // a group of no cards, which a spoiled event may bring, is no group
    std::vector<CardChan*>& group = eatenGroups_.emplace_back();
    // Reversed, so the first id is added last and lies on top; eatenIds reverses again and returns
    // the ids as given.
    for (auto id = ids.rbegin(); id != ids.rend(); ++id)
        group.push_back(makeGroupCard(*id, *id == takenId));
    UpdateCard(1);
}

// `from` serves the taken card alone; the others, and the whole group when takenId matches none,
// start where flightStart says.
void controlUIChan::pushListCardAnWithEffect(const CardIds& ids, int takenId, Vec2 from)
{
    if (ids.empty())
        return;
    std::vector<CardChan*>& group = eatenGroups_.emplace_back();
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        CardChan* card = makeGroupCard(*id, *id == takenId);
        Vec2 world;
        float turn = 0;
        // Preset to the group's scale because ControlMeChan::flightStart leaves the scale alone.
        float scale = card->scale();
        flightStart(*id, world, turn, scale);
        if (*id == takenId) { // from the row it was taken from, at the size it has in the group
            world = from;
            turn = 0;
            scale = groupPanel_->height() / card->height();
        }
        card->setPosition(groupPanel_->toLocal(world));
        card->setRotation(turn);
        card->setScale(scale);
        group.push_back(card);
    }
    UpdateCardWithEff(1);
}

void controlUIChan::ClearCardAn()
{
    groupPanel_->removeAllChildren();
    eatenGroups_.clear();
}

void controlUIChan::UpdateCard(int which)
{
    which == 0 ? layOutRow(0) : layOutGroups(0);
}

void controlUIChan::UpdateCardWithEff(int which)
{
    which == 0 ? layOutRow(kFlySeconds) : layOutGroups(kFlySeconds);
}

void controlUIChan::layOutRow(float seconds)
{
    const Differences shape = differences();
    const float width = row_->width();
    const float d = spacingOf(width, discards_.size(), kRowSpacing);
    for (std::size_t i = 0; i < discards_.size(); ++i) {
        CardChan& card = *discards_[i];
        const float index = static_cast<float>(i);
        // From the right, the first card starts one step inside the edge: with width 500 and d 43
        // the cards stand at 457, 414 and so on.
        const Vec2 place(shape.rowFromRight ? (width - d) - index * d : index * d, 0);
        const float scale = row_->height() / card.height();
        if (shape.setsZ)
            card.setZ(static_cast<int>(i));
        if (seconds > 0) {
            // An unfinished flight would pull against the new one.
            card.stopAllActions();
            card.run(parallel(scaleTo(seconds, scale), rotateTo(seconds, 0), moveTo(seconds, place)));
        } else {
            card.setScale(scale);
            card.setRotation(0);
            card.setPosition(place);
        }
    }
    // Cards use their index as z, which passes the border's initial 2 from the fourth card on, so
    // the border is raised above them.
    if (shape.setsZ)
        lastCardBorder_->setZ(kHighlightZ);
}

void controlUIChan::layOutGroups(float seconds)
{
    const Differences shape = differences();
    const float width = groupPanel_->width();
    const float e = spacingOf(width, eatenGroups_.size(), kGroupSpacing);
    for (std::size_t i = 0; i < eatenGroups_.size(); ++i) {
        const std::vector<CardChan*>& group = eatenGroups_[i];
        const float index = static_cast<float>(i);
        const float x = shape.groupsFromRight ? (width - e) - index * e : index * e;
        // Pairs and groups of four both end at 0: an opponent's pair stands at 36 and 0, four
        // cards at 36, 24, 12 and 0.
        const float step = group.size() == 2 ? shape.pairStep : shape.groupStep;
        for (std::size_t j = 0; j < group.size(); ++j) {
            CardChan& card = *group[j];
            const Vec2 place(x, shape.groupTop - static_cast<float>(j) * step);
            if (seconds > 0) {
                card.stopAllActions();
                card.run(parallel(scaleTo(seconds, groupScaleOf(card)), rotateTo(seconds, 0), moveTo(seconds, place)));
            } else {
                card.setScale(groupScaleOf(card));
                card.setRotation(0);
                card.setPosition(place);
            }
        }
    }
}

CardIds controlUIChan::rowIds() const
{
    CardIds ids;
    for (const CardChan* card : discards_)
        ids.push_back(card->getIDCardChan());
    return ids;
}

std::vector<CardIds> controlUIChan::eatenIds() const
{
    std::vector<CardIds> groups;
    for (const std::vector<CardChan*>& group : eatenGroups_) {
        CardIds& ids = groups.emplace_back();
        for (auto card = group.rbegin(); card != group.rend(); ++card)
            ids.push_back((*card)->getIDCardChan());
    }
    return groups;
}

// The opponents' areas

controlUIChan::Differences Control0Chan::differences() const
{
    return {.rowFromRight = seatPos() == 1 || seatPos() == 2,
            .groupsFromRight = seatPos() == 1,
            .setsZ = true,
            .groupMargin = 36,
            .groupTop = 36,
            .pairStep = 36,
            .groupStep = 12};
}

void Control0Chan::flightStart(int, Vec2& world, float& rotation, float& scale) const
{
    world = playerPos_;
    rotation = 0;
    scale = 0.3F;
}

Vec2 Control0Chan::getPosCard(int id, const CardIds& ids) const
{
    // Two passes, so an exact match anywhere in the row wins over a listed card that lies earlier.
    for (const CardChan* card : discards())
        if (card->getIDCardChan() == id)
            return rowCardWorld(*card);
    for (const CardChan* card : discards())
        if (checkExist(ids, card->getIDCardChan()))
            return rowCardWorld(*card);
    return row().toWorld(Vec2());
}

void Control0Chan::showWarningPanel()
{
    auto* panel = root().get<Node>("Panel_Warning");
    // Both labels share the panel, so hiding one keeps it up while the other shows; callers must
    // set their label first.
    const bool any = root().get<Node>("T")->isVisible() || root().get<Node>("T2")->isVisible();
    panel->setVisible(any);
    panel->setOpacity(any ? 255 : 0);
}

void Control0Chan::showTextWarning(const std::string& text, bool visible)
{
    auto* label = root().get<Label>("T2");
    label->setText(text);
    label->setVisible(visible);
    showWarningPanel();
}

void Control0Chan::showTextNoti(const std::string& text, bool visible)
{
    auto* label = root().get<Label>("T");
    label->setText(text);
    label->setVisible(visible);
    showWarningPanel();
}

// The own area

void ControlMeChan::setUp()
{
    // The base must run first, since root() has no node until it has loaded the layout.
    controlUIChan::setUp();
    // The row, the groups and the warning draw over the fan. Its layout has a "PanelMain" too, so ours is raised first.
    root().get<Node>("PanelMain")->setZ(2);
    hand_ = root().add<NodeCard>({.at = {340, 0}, .z = 1});
}

void ControlMeChan::onPlaced(int id, int kind)
{
    if (firstPlayedCard_ == -1 && kind == kFromHand)
        firstPlayedCard_ = id;
}

void ControlMeChan::flightStart(int id, Vec2& world, float& rotation, float&) const
{
    // The card must still be in the hand here, so callers pop it only after starting the flight.
    world = hand_->getPosCard(id);
    rotation = hand_->getRotationCard(id);
}

Vec2 ControlMeChan::getPosCard(int id) const
{
    const std::vector<CardChan*>& cards = discards();
    // Tested first, because the fallback to the middle card needs at least one: of 5 cards it
    // takes index 2.
    if (cards.empty())
        return row().toWorld(Vec2());
    const auto found = std::ranges::find(cards, id, &CardChan::getIDCardChan);
    return rowCardWorld(found != cards.end() ? **found : *cards[cards.size() / 2]);
}

void ControlMeChan::showWarning(const std::string& text, bool keep)
{
    auto* panel = root().get<Node>("Panel_Warning");
    root().get<Label>("T")->setText(text);
    // Stops a fade left by the timed overload, which would hide a kept text.
    panel->stopAllActions();
    if (keep || !text.empty()) {
        panel->setVisible(true);
        panel->setOpacity(255);
        return;
    }
    panel->setOpacity(0);
    panel->setVisible(false);
}

void ControlMeChan::showWarning(const std::string& text, float seconds)
{
    auto* panel = root().get<Node>("Panel_Warning");
    root().get<Label>("T")->setText(text);
    panel->stopAllActions();
    if (seconds > 0 || !text.empty()) {
        panel->setVisible(true);
        panel->setOpacity(255);
        // The fade ends at opacity 0 with the panel still visible, so showing it again must set
        // the opacity back to 255. A negative time counts as 0.
        panel->run(sequence(delay(std::max(seconds, 0.0F)), fadeOut(0.1F)));
        return;
    }
    panel->setOpacity(0);
    panel->setVisible(false);
}
