#pragma once

#include "ui/framework/Listeners.h"
#include "ui/framework/Ui.h"

/// The drop-down menu of the top bars. Give it its height (`kRowHeight` a row) before adding rows. A row with the
/// sound or the vibration icon flips that switch by itself. The menu does not hide itself: its close listener does.
class CustomMenu : public Node, public IDialogActionListener {
public:
    static constexpr float kRowHeight = 63;
    static constexpr const char* kSoundIcon = "home/sound.png";
    static constexpr const char* kShakeIcon = "vibrate_on.png";

    /// Style 1 has its own background, and rows that are 1 narrower.
    void setInfoMenu(int itemCount, int style);
    void addNewItem(int id, const std::string& text, const std::string& icon);
    /// A row without an icon, in the place that `index` gives and with that as its id.
    void addNewItemCombobox(int index, const std::string& text);
    /// The row's badge; hidden below 1.
    void setNumNotify(int id, int count);

    void setSubMenuClickListener(ISubMenuClickListener* listener) { clickListener_ = listener; }
    void setCloseListener(ISubMenuCloseListener* listener) { closeListener_ = listener; }

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void closeMenu();

    /// The answers to the question whether to sign out.
    void onDialogOK(int tag, int value, void* data) override;
    void onDialogCancel(int tag, int value, void* data) override;

protected:
    void setUp() override;

private:
    Layout* addRow(int id, int place, const std::string& text, const std::string& icon);

    Panel* panel_ = nullptr;
    int itemCount_ = 0;
    int style_ = 0;
    int rowCount_ = 0;
    ISubMenuClickListener* clickListener_ = nullptr;
    ISubMenuCloseListener* closeListener_ = nullptr;
};

/// Makes a pop-up take every touch while it is shown, and calls back when one ends outside `inside`.
void catchTouchesAround(Node& popup, const Node& inside, std::function<void()> onOutside);
