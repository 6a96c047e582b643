#pragma once

#include "ui/framework/Ui.h"

/// The grid of emoticons. A tap on one sends it; any tap removes the picker.
class ListEmotion : public Node {
public:
    /// "12.swf", as it travels, gives "anim/12"; an unknown code gives an empty text.
    static std::string getEmotionAnim(std::string_view code);

    void show() { setVisible(true); }
    void hide() { removeFromParent(); }

protected:
    void setUp() override;

private:
    void pickAt(Vec2 local);
};
