#pragma once

#include "ui/framework/Listeners.h"
#include "ui/framework/Ui.h"

/// The hall's bottom bar: the player's avatar, name and gold, the number of players online, and the shop's buttons.
class BottomMainGamePanel : public Node {
public:
    void setSubMenuClickListener(ISubMenuClickListener* listener) { listener_ = listener; }
    void setPlayerClickListener(IPlayerClickListener* listener);

    /// The digits of `gold` may be grouped by "," or ".".
    void setNameAndGold(const std::string& name, std::string gold);
    void setUserOnline(const std::string& count);
    void setlevel(const std::string& level);
    void updateAtavar(const std::string& path);

protected:
    void setUp() override;

private:
    void wirePanel(std::string_view name, int tag, int item, bool shown);
    void send(int item);

    Layout* layout_ = nullptr;
    Z708Player* seat_ = nullptr;
    ISubMenuClickListener* listener_ = nullptr;
};
