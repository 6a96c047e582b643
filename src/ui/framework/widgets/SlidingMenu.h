#pragma once

#include "ui/framework/widgets/CustomMenu.h"

/// A menu that waits beyond the screen's edge as a child of its handle, and comes in by sliding that sideways. While it
/// shows it takes every touch, and one that ends outside it, also on the handle, closes it; the screen behind it is
/// dimmed to say so.
class SlidingMenu : public CustomMenu, private ISubMenuCloseListener {
public:
    struct Row {
        int id;
        const char* textKey;
        const char* icon;
    };
    /// Which edge it comes from decides its background.
    enum class Edge { Left, Right };

    /// The stripes are counted up from the last row.
    SlidingMenu(Edge edge, std::vector<Row> rows, bool stripesLastRow = false)
        : edge_(edge), rows_(std::move(rows)), stripesLastRow_(stripesLastRow)
    {}

    /// The handle's x while the menu is closed and while it is open.
    void setTravel(float closedX, float openX);
    void open();
    /// Says whether it was open.
    bool close();
    bool isOpen() const { return open_; }

protected:
    void setUp() override;

private:
    void onCloseMenu() override { close(); }
    void slideHandleTo(float x, const Action& then = {});
    void dimTheScreen();

    Edge edge_;
    std::vector<Row> rows_;
    bool stripesLastRow_;
    float closedX_ = 0;
    float openX_ = 0;
    bool open_ = false;
    Node* veil_ = nullptr;
};
