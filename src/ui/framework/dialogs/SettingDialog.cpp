#include "ui/framework/dialogs/SettingDialog.h"

#include "core/SoundManager.h"
#include "ui/framework/widgets/CustomControlSwitch.h"

void SettingDialog::setUp()
{
    Z708BaseDialog::setUp();
    addTouchEventListener();
    auto* layout = add<Layout>("SettingScene.csb");

    const auto flipWithRow = [](CustomControlSwitch* toggle) {
        toggle->ancestor<Panel>()->onClick([toggle] { toggle->setOn(!toggle->isOn()); });
    };
    flipWithRow(addSwitch(*layout->get<Panel>("Panel_Content/Panel_Sound"), Switch::kSound));
    flipWithRow(addSwitch(*layout->get<Panel>("Panel_Content/Panel_Shake"), Switch::kShake, [](bool on) {
        if (on)
            SoundManager::getInstance()->Shake();
    }));
    addSwitch(*layout->get<Panel>("Panel_Content/Panel_Deny"), Switch::kDenyInvitations);

    auto* close = layout->get<Button>("Panel_Main/Button_Close");
    close->onTouch([](TouchPhase phase) {
        if (phase == TouchPhase::Began)
            playClick();
    });
    onTap(close, [this] { removeFromParent(); });
}

CustomControlSwitch* SettingDialog::addSwitch(Panel& row, Switch::Entry entry, std::function<void(bool)> then)
{
    auto* toggle = row.add<CustomControlSwitch>({.at = {row.width() - 50, row.height() / 2}, .anchor = anchors::kRight},
                                                "3.png", "1.png", "2.png", "cb_rules_cross.png");
    toggle->setOnColor({0, 176, 0});
    toggle->setOffColor({0, 0, 56});
    toggle->setOnNotEvent(entry.isOn());
    toggle->onChange([entry, then = std::move(then)](bool on) {
        entry.set(on);
        playClick(); // after storing, so that turning the sound off is silent
        if (then)
            then(on);
    });
    return toggle;
}
