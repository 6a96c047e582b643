/*
 * Collects an amount of gold from taps on the step buttons and sends it to the server on
 * confirmation. `setUp` wires the buttons to `addAmount`, which adds up and caps `amount_`, and
 * `confirm` sends that total. Steps are counted in bets of the room held since `setUp`; without a
 * room they are worth 0.
 */
#include "ui/tables/common/ChangeGoldLayer.h"

#include "games/protocol/XiToProtocol.h"
#include "ui/framework/Money.h"

namespace {

/// What the buttons add, in bets. The max variant's last button adds all that the player has.
const std::vector<int> kShortSteps{1, 5, 10};
const std::vector<int> kMaxSteps{1, 5, 10, 50};
constexpr double kShortCapInBets = 10;

double ownGold()
{
    return app().ownUser ? app().ownUser->getVariableValueDouble("c") : 0;
}

} // namespace

void ChangeGoldLayer::setUp()
{
    Z708BaseDialog::setUp();
    addTouchEventListener();
    room_ = RefPtr<Z708Room>(currentRoom());
    content().add<Sprite>({.anchor = anchors::kBottomLeft}, "spr_temp_lobby.png")->stretchTo(size());

    auto* layout = content().add<Layout>("ChangeGoldLayer.csb");
    layout->get<Label>("Panel_Gold/Text_Gold")->setText(formatGold(ownGold()));
    onTap(layout->get<Button>("Panel_Title/Button_Close"), [this] { hide(); });
    confirmButton_ = layout->get<Button>("Button_Confirm");
    confirmButton_->setTitle(text::fill(tr("don_tay"), 0));
    onTap(confirmButton_, [this] { confirm(); });

    const std::string panel = maxVariant_ ? "Panel_Bid_max" : "Panel_Bid";
    layout->get(panel)->setVisible(true);
    int number = 0;
    // The count runs on after the loop, so the max variant's four steps take buttons 1 to 4 and
    // its last button is number 5.
    const auto nextButton = [&] { return layout->get<Button>(fmt::format("{}/Button_Bid_{}", panel, ++number)); };
    for (const int bets : maxVariant_ ? kMaxSteps : kShortSteps) {
        Button* button = nextButton();
        button->setTitle("+" + formatGold(bets * bet()));
        onTap(button, [this, bets] { addAmount(bets * bet()); });
    }
    if (maxVariant_)
        onTap(nextButton(), [this] { addAmount(ownGold()); });
}

double ChangeGoldLayer::bet() const
{
    return room_ ? static_cast<double>(room_->getCoinBet()) : 0;
}

void ChangeGoldLayer::addAmount(double addition)
{
    // Taps add up before the caps apply. With a bet of 100 and 730 gold of one's own, two taps on
    // +500 make 1000, which is cut to 730; with 5000 gold, the short variant stops at 1000.
    amount_ += addition;
    if (app().ownUser)
        amount_ = std::min(amount_, ownGold());
    if (!maxVariant_)
        amount_ = std::min(amount_, kShortCapInBets * bet());
    confirmButton_->setTitle(tr("don_tay") + " " + formatGold(amount_));
}

void ChangeGoldLayer::confirm()
{
    if (!app().ownUser)
        return;
    sendToServer(XiToMessageFactory::getMessageChangeGold(app().ownUser->id, amount_));
    if (playing_) {
        showNotice(formatGold(amount_) + " " + tr("title_dontay"));
        hide();
    }
}
