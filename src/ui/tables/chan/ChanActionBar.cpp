/*
 * Runs the two button panels of a Chan table: the turn's actions with their countdown ring, and
 * the stock with its draw button. Both load a layout in setUp, give the buttons their ChanButton
 * tags and pass a press to the listener by that tag. The other methods reach into the loaded
 * layout, so they need setUp to have run. The countdown is a repeating timer that moves the ring's
 * percent and colour and tells the listener nothing when it ends.
 */
#include "ui/tables/chan/ChanActionBar.h"

namespace {

constexpr const char* kRingTimer = "ring";
constexpr float kTick = 0.1F;
constexpr Vec2 kRingCentre{56, 36.54F};
constexpr float kBarScale = 1.1F;

} // namespace

void controlBTN::setUp()
{
    pictures().loadSheet("chan/cardChan.plist");
    rootNode_ = add<Layout>("PanelBTN.csb");
    const std::pair<int, const char*> named[] = {{ChanButton::Danh, "BtnDanh"},     {ChanButton::An, "BtnAn"},
                                                 {ChanButton::U, "btnU"},           {ChanButton::Chiu, "BtnChiu"},
                                                 {ChanButton::TraCua, "BtnTraCua"}, {ChanButton::Duoi, "BtnDuoi"}};
    for (const auto& [tag, name] : named) {
        Button* button = rootNode_->get<Button>(name);
        button->setTag(tag);
        // The listener is looked up at the press, so it may be set after setUp; without one the
        // press does nothing.
        button->onClick([this, tag] {
            if (listenBtn_)
                listenBtn_->onListenBTN(tag);
        });
        buttons_[tag] = button;
    }
    ring_ = rootNode_->get<Node>("khungVong");
    ringSprite_ = ring_->add<Sprite>({.at = kRingCentre, .z = 2}, "chan/coutdown.png");
    ringBar_ = ring_->add<RadialProgress>({.at = kRingCentre, .z = 2, .visible = false}, "chan/coutdown.png");
    ringBar_->setPercent(59);
    rootNode_->setScale(kBarScale);
}

Button& controlBTN::button(int tag) const
{
    // at() throws for a tag that is not in the bar, such as Boc, whose button belongs to
    // controlNOC.
    return *buttons_.at(tag);
}

// Despite the name, this changes whether the buttons are enabled and leaves their visibility
// alone.
void controlBTN::DisLayAllVisible(bool enabled)
{
    for (const auto& [tag, button] : buttons_)
        button->setEnabled(enabled);
}

void controlBTN::OnOfVisiblefVIP(bool visible)
{
    button(ChanButton::U).setVisible(visible);
}

void controlBTN::OnOffVIP(bool enabled)
{
    button(ChanButton::U).setEnabled(enabled);
}

void controlBTN::OnOffBTN_AN(bool enabled)
{
    button(ChanButton::An).setEnabled(enabled);
}

void controlBTN::OnOffBTN_CHIU(bool enabled)
{
    button(ChanButton::Chiu).setEnabled(enabled);
}

void controlBTN::stack(Button* top, Button* middle, Button* bottom)
{
    top->setZ(3);
    middle->setZ(2);
    bottom->setZ(1);
}

void controlBTN::OnOffBTN_AC(bool on, int kind)
{
    Button* danh = &button(ChanButton::Danh);
    Button* traCua = &button(ChanButton::TraCua);
    Button* duoi = &button(ChanButton::Duoi);
    Button* chosen = kind == ChanButton::Danh     ? danh
                     : kind == ChanButton::TraCua ? traCua
                     : kind == ChanButton::Duoi   ? duoi
                                                  : nullptr;
    // Any other kind is ignored, An, U and Chiu included.
    if (!chosen)
        return;
    chosen->setEnabled(on);
    // Switching off touches the chosen button alone: the order on the spot and the other two stay
    // as they are.
    if (!on)
        return;
    for (Button* other : {danh, traCua, duoi})
        if (other != chosen)
            other->setEnabled(false);
    showOnTop(kind);
}

void controlBTN::showOnTop(int kind)
{
    Button* danh = &button(ChanButton::Danh);
    Button* traCua = &button(ChanButton::TraCua);
    Button* duoi = &button(ChanButton::Duoi);
    if (kind == ChanButton::TraCua)
        stack(traCua, duoi, danh);
    else if (kind == ChanButton::Duoi)
        stack(duoi, danh, traCua);
    else if (kind == ChanButton::Danh)
        stack(danh, duoi, traCua);
    else
        return;
    // The buttons take the depths 1 to 3, so 4 keeps the ring above whichever is on top.
    ring_->setZ(4);
}

void controlBTN::OffBTN_AC2(bool)
{
    stack(&button(ChanButton::Danh), &button(ChanButton::Duoi), &button(ChanButton::TraCua));
}

void controlBTN::OnOffCountDown(bool on, float seconds)
{
    // The colour and the percent start afresh on every call, so a call during a running countdown
    // restarts it with the new length.
    ringRed_ = 0;
    ringGreen_ = 255;
    ringBlue_ = 0;
    ringSprite_->setColor({0, 255, 0});
    countdownPercent_ = 0;
    countdownSeconds_ = seconds;
    if (on && seconds > 0) {
        ringBar_->setPercent(0);
        ringBar_->setVisible(true);
        // A timer that still runs is kept and simply continues from the reset values; a second one
        // would double the speed.
        if (!hasTimer(kRingTimer))
            every(kRingTimer, kTick, [this](float) { UpdateProgressTime(); });
        return;
    }
    // A countdown of no length is over at once.
    ringSprite_->setColor({255, 255, 255});
    ringBar_->setVisible(false);
    stopTimer(kRingTimer);
}

// One tick of the ring. The timer runs only after a call with seconds above 0, so the division is
// sound.
void controlBTN::UpdateProgressTime()
{
    // A tick is a tenth of a second, so a countdown of 20 seconds adds 0.5 each time and is full
    // after 200 ticks.
    countdownPercent_ += 10 / countdownSeconds_;
    if (countdownPercent_ >= 100) {
        countdownPercent_ = 100;
        ringBar_->setPercent(100);
        stopTimer(kRingTimer);
        ringSprite_->setColor({255, 255, 255});
        return;
    }
    const float left = 100 - countdownPercent_;
    if (ringRed_ <= 254) {
        // First half: red rises while green stays at 255. With 100 left it is 0, with 75 left 127
        // and with 50 left 255, which is yellow.
        ringRed_ = static_cast<int>(255 - (left - 50) / 100 * 510);
    } else {
        // Second half: green falls from 255 at 50 left, through 127 at 25 left, towards 0.
        ringGreen_ = static_cast<int>(left / 100 * 510);
        ringRed_ = 255;
    }
    // The tick that passes the middle can give a red above 255, for example 257 at 49.5 left;
    // without the clamp it would wrap to almost none.
    const auto channel = [](int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); };
    ringSprite_->setColor({channel(ringRed_), channel(ringGreen_), channel(ringBlue_)});
    ringBar_->setPercent(countdownPercent_);
}

void controlNOC::setUp()
{
    pictures().loadSheet("chan/cardChan.plist");
    rootNode_ = add<Layout>("PanelNOC.csb");
    rootNode_->loopTimeline();
    drawButton_ = rootNode_->get<Button>("BtnBoc");
    drawButton_->setTag(ChanButton::Boc);
    drawButton_->onClick([this] {
        if (listenBtn_)
            listenBtn_->onListenBTN(ChanButton::Boc);
    });
}

void controlNOC::DislayVisiblieBTN(bool on)
{
    drawButton_->setEnabled(on);
    OnOffLight(on);
}

void controlNOC::OnOffLight(bool on)
{
    rootNode_->get<Node>("effYL_4")->setVisible(on);
}

void controlNOC::setNumCard(int count)
{
    rootNode_->get<Label>("numCard")->setText(std::to_string(count));
}

void controlNOC::OnOffTextNoti(const std::string& text, float seconds)
{
    auto* label = rootNode_->get<Label>("Text_1");
    // Drops the fade of an earlier notice, which would otherwise hide the new text too soon.
    label->stopAllActions();
    if (seconds != 0 && !text.empty()) {
        label->setText(text);
        label->setOpacity(255);
        label->run(sequence(delay(seconds), fadeOut(0.01F)));
    } else {
        // No time or no text hides the label at once; its old text stays in it, unseen.
        label->setOpacity(0);
    }
}
