/*
 * Runs the own player's betting buttons in two looks, plain and toggle, over one set of click
 * handlers. What a click means is asked of `pre_` at the moment of the click: in pre-action mode
 * it toggles an armed move, otherwise it calls the scene's handler. `showFor` leaves that mode
 * itself, while `showToggles` changes only what is seen, so its caller must also enter the mode
 * through `preActions()`. `restore` records the look in `look_`, which later decides the bid
 * button's title.
 */
#include "ui/tables/xito/PokerActionBar.h"

#include "ui/framework/Money.h"

namespace {

using poker::PreAction;
namespace NextAction = poker::NextAction;

constexpr Size kPlainSize{286, 80};
constexpr Size kWidePlainSize{286, 81};
constexpr Size kToggleSize{306, 80};
constexpr const char* kToggle = "res/poker/button.png";
constexpr float kToggleTitleShift = 24;

} // namespace

PokerActionBar::PokerActionBar(Layout& layout, Handlers handlers)
    : bid_(layout.get<Button>("Panel_Main/Button_Bid")),
      check_(layout.get<Button>("Panel_Main/Button_NotBid")),
      call_(layout.get<Button>("Panel_Main/Button_AcceptBid")),
      fold_(layout.get<Button>("Panel_Main/Button_GiveUp")),
      handlers_(std::move(handlers))
{
    tapped(bid_, PreAction::FollowAll, handlers_.bid);
    tapped(check_, PreAction::Check, handlers_.check);
    // Call has no move to arm, hence `None`; `showToggles` hides this button.
    tapped(call_, PreAction::None, handlers_.call);
    tapped(fold_, PreAction::Fold, handlers_.fold);
    hide();
}

void PokerActionBar::tapped(Button* button, PreAction toggle, const std::function<void()>& action)
{
    // The pressed button comes to the front, for the buttons overlap a little.
    button->onTouch([this, button](TouchPhase phase) {
        if (phase == TouchPhase::Began)
            for (Button* each : {bid_, check_, call_, fold_})
                each->setZ(each == button ? 1 : 0);
    });
    // The toggle and the action are captured by value, for the click comes long after this method
    // has returned. In pre-action mode the click ends here, so nothing is sent before the own
    // turn.
    button->onClick([this, toggle, action] {
        if (pre_.inPreActionMode()) {
            if (pre_.toggle(toggle))
                redrawMarks();
            return;
        }
        action();
    });
}

// Sets the look but neither shows nor hides the buttons themselves; the callers do that
// afterwards. Call keeps its plain look throughout, since it is not among the toggles.
void PokerActionBar::restore(Look look)
{
    look_ = look;
    const bool plain = look == Look::Plain;
    for (Button* button : {bid_, check_, fold_}) {
        button->setPressZoom(plain ? Button::kPressZoom : 1);
        button->setPicture(plain ? (button == bid_ ? "btn_dlg.png" : "btnRED.png") : kToggle);
        button->setFixedSize(plain ? (button == bid_ ? kWidePlainSize : kPlainSize) : kToggleSize);
        markOf(button)->setVisible(!plain);
        // A toggle's title stands right of its mark, which lies at the button's left end.
        button->setTitleOffset(plain ? Vec2() : Vec2(kToggleTitleShift, 0));
    }
    call_->setFixedSize(kWidePlainSize);
}

void PokerActionBar::showFor(int nextAction)
{
    // The mode must end before the buttons are offered, or a click on the own turn would arm a
    // move instead of sending it.
    pre_.leavePreActionMode();
    restore(Look::Plain);
    if (nextAction == NextAction::CallOrFold || nextAction == NextAction::RaiseOrCheck) {
        // Call and check exclude each other: with something to follow the player sees fold, bid
        // and call, otherwise fold, bid and check.
        const bool mustCall = nextAction == NextAction::CallOrFold;
        fold_->setVisible(true);
        bid_->setVisible(true);
        call_->setVisible(mustCall);
        check_->setVisible(!mustCall);
    } else if (nextAction == NextAction::RoundOver) {
        hide();
    }
}

void PokerActionBar::hide()
{
    for (Button* button : {bid_, check_, call_, fold_})
        button->setVisible(false);
}

void PokerActionBar::showToggles()
{
    restore(Look::Toggle);
    for (Button* button : {bid_, check_, fold_}) {
        button->setVisible(true);
        markOf(button)->setVisible(true);
    }
    bid_->setTitle(tr("follow_all_bet"));
    call_->setVisible(false);
    redrawMarks();
}

void PokerActionBar::redrawMarks()
{
    const auto mark = [this](Button* button, PreAction action, const char* on) {
        markOf(button)->setPicture(pre_.isArmed(action) ? on : "res/poker/off.png");
    };
    mark(bid_, PreAction::FollowAll, "res/poker/on1.png");
    mark(check_, PreAction::Check, "res/poker/on2.png");
    mark(fold_, PreAction::Fold, "res/poker/on2.png");
    check_->setEnabled(pre_.checkAllowed());
}

void PokerActionBar::setBidTitle(long long amount)
{
    // A new amount can arrive while the toggles are up; the button then keeps the words of its
    // toggle.
    if (look_ == Look::Toggle)
        return bid_->setTitle(tr("follow_all_bet"));
    bid_->setTitle(text::fill(tr("title_to"), formatGold(static_cast<double>(amount))));
}

void PokerActionBar::setCallTitle(double amount)
{
    call_->setTitle(text::fill(tr("title_theoto"), formatGold(amount)));
}

std::vector<std::string> PokerActionBar::shown() const
{
    std::vector<std::string> names;
    for (const auto& [button, name] : {std::pair{bid_, "bid"}, {check_, "check"}, {call_, "call"}, {fold_, "fold"}})
        if (button->isVisible())
            names.emplace_back(name);
    return names;
}
