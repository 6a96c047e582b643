/*
 * Builds a column of tappable rows from layout files and reports taps to listeners. Each row goes
 * through addRow, which places and stripes it by the node's height, the style and the item count,
 * so these must be set beforehand. A tap flips the row's switch if it has one, then tells the
 * click listener, then asks the close listener to close the menu.
 */
#include "ui/framework/widgets/CustomMenu.h"

#include "core/net/Z708ConnectionManager.h"
#include "webservice/ConfigManager.h"

namespace {

constexpr float kRowWidth = 345;

/// A row that stands for one of the player's switches.
struct Toggle {
    Picture picture() const { return entry.isOn() ? onIcon : offIcon; }

    const char* name;
    const char* onIcon;
    const char* offIcon;
    Switch::Entry entry;
};

constexpr Toggle kToggles[] = {{"sound", CustomMenu::kSoundIcon, "home/soundoff.png", Switch::kSound},
                               {"shake", CustomMenu::kShakeIcon, "vibrate_off.png", Switch::kShake}};

// Only the icon of the on state is matched, so a row must be added with that one even while its
// switch is off. The result points into the static table, so a click handler can keep it.
const Toggle* toggleWithIcon(std::string_view icon)
{
    const Toggle* found = std::ranges::find(kToggles, icon, &Toggle::onIcon);
    return found == std::end(kToggles) ? nullptr : found;
}

} // namespace

// Both nodes are held by reference, so they must live as long as the touch listener. A hidden
// pop-up declines the touch at its start.
void catchTouchesAround(Node& popup, const Node& inside, std::function<void()> onOutside)
{
    popup.listenToTouches({.began = [&popup](const Touch&) { return popup.isShown(); },
                           .ended =
                               [&inside, onOutside = std::move(onOutside)](const Touch& touch) {
                                   if (!inside.hitTest(touch.position))
                                       onOutside();
                               }});
}

void CustomMenu::setUp()
{
    panel_ = add<Layout>("CustomMenuNode.csb")->get<Panel>("Panel_Main");
    panel_->setSize({panel_->width(), screenSize().height});
    setSize(panel_->size());
    catchTouchesAround(*this, *panel_, [this] { closeMenu(); });
    hide();
}

void CustomMenu::setInfoMenu(int itemCount, int style)
{
    itemCount_ = itemCount;
    style_ = style;
    if (style == 1)
        panel_->setPicture("home/menu_bg1.png");
}

void CustomMenu::addNewItem(int id, const std::string& text, const std::string& icon)
{
    addRow(id, rowCount_, text, icon);
}

void CustomMenu::addNewItemCombobox(int index, const std::string& text)
{
    // setX replaces the style-dependent x that addRow chose. The place is given rather than
    // counted, so two rows with one index would overlap.
    addRow(index, index, text, "")->setX(panel_->width() / 2 - 1);
}

Layout* CustomMenu::addRow(int id, int place, const std::string& text, const std::string& icon)
{
    // Places count down from the top of the node, and y is the row's middle: at height 189, place
    // 0 lies at 157.5 and place 2 at 31.5.
    const float y = height() - (static_cast<float>(place) + 0.5F) * kRowHeight;
    auto* row = panel_->add<Layout>({.at = {panel_->width() / 2 + static_cast<float>(style_), y}, .tag = id},
                                    "SubItemNode.csb");
    panel_->setSize({panel_->width(), static_cast<float>(++rowCount_) * kRowHeight});

    auto* button = row->get<Button>("Button");
    button->setTag(id);
    // Stripes are counted from the bottom, so that the last row is always clear.
    button->setPicture((itemCount_ - place) % 2 == 0 ? "home/line_menu.png" : "render-transparent.png");
    button->setFixedSize({kRowWidth - static_cast<float>(style_), kRowHeight});

    auto* label = row->get<Label>("Button/Text");
    label->setText(text);
    if (icon.empty())
        label->setX(label->x() - 30);

    const Toggle* toggle = toggleWithIcon(icon);
    auto* sprite = row->get<Sprite>("Button/Sprite");
    sprite->setPicture(toggle ? toggle->picture() : Picture(icon));
    if (toggle)
        button->setName(toggle->name);

    button->onClick([this, id, toggle, sprite] {
        // The switch flips before the listener is told, so the listener already sees the new
        // state.
        if (toggle) {
            toggle->entry.set(!toggle->entry.isOn());
            sprite->setPicture(toggle->picture());
            playClick();
        }
        if (clickListener_)
            clickListener_->onItemClicked(id);
        closeMenu();
    });
    return row;
}

void CustomMenu::setNumNotify(int id, int count)
{
    // An id without a row is ignored.
    if (auto* row = panel_->child<Layout>(id)) {
        row->get("number_notif")->setVisible(count > 0);
        row->get<Label>("number_notif/label")->setText(std::to_string(count));
    }
}

void CustomMenu::closeMenu()
{
    if (closeListener_)
        closeListener_->onCloseMenu();
}

void CustomMenu::onDialogOK(int /*tag*/, int /*value*/, void* /*data*/)
{
    playClick();
    ConfigManager::getInstance()->saveAutoLogin("", "", 0, "");
    Z708ConnectionManager::getInstance()->disconnect();
    app().goToScene(SceneId::SignIn);
    hide();
}

void CustomMenu::onDialogCancel(int /*tag*/, int /*value*/, void* /*data*/)
{
    playClick();
    hide();
}
