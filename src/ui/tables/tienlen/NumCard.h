#pragma once

#include "ui/framework/Ui.h"

/// The badge that says how many cards a player was left with. Outside 0 to 13 it shows no number.
class NumCard : public Node {
public:
    explicit NumCard(int count);

    std::string shownText() const override { return digits_; }

private:
    std::string digits_;
};
