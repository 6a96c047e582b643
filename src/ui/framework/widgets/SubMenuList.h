#pragma once

#include "ui/framework/Listeners.h"
#include "ui/framework/Ui.h"

/// A row of a SubMenuList.
class SubListItem : public Button {
public:
    static constexpr Size kSize{360, 70};

    SubListItem(const std::string& text, Picture icon);

    void setIcon(Picture icon) { icon_->setPicture(std::move(icon)); }

private:
    Sprite* icon_;
};

/// A framed pop-up list with large rows, which hangs from its position. A touch outside it hides it.
class SubMenuList : public Node {
public:
    /// As an icon, makes the row show and flip the sound switch.
    static constexpr std::string_view kSound = "sound";

    void addNewItem(int id, const std::string& text, const std::string& icon);
    void setSubMenuClickListener(ISubMenuClickListener* listener) { listener_ = listener; }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

protected:
    void setUp() override;

private:
    NineSlice* background_ = nullptr;
    NineSlice* border_ = nullptr;
    ISubMenuClickListener* listener_ = nullptr;
};
