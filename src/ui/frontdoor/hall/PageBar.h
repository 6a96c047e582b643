#pragma once

#include "ui/framework/Ui.h"

/// A row of dots, one for each page, in the middle of the screen's width.
class PageBar : public Node {
public:
    /// Marks the first page.
    void setPageBar(int pages);
    /// A page that does not exist changes nothing.
    void updateSelectPage(int page);

private:
    std::vector<Sprite*> dots_;
};
