/*
 * Builds the row of dots anew for each page count and swaps their pictures to mark one page.
 */
#include "ui/frontdoor/hall/PageBar.h"

namespace {

constexpr const char* kCurrentDot = "home/select_page.png";
constexpr const char* kOtherDot = "home/page.png";

} // namespace

void PageBar::setPageBar(int pages)
{
    removeAllChildren();
    dots_.clear();
    const int step = static_cast<int>(Picture(kCurrentDot).size().width) + 15;
    // With a step of 40, 3 pages on a width of 1280 start at 640 - 60 = 580, giving dots at 580,
    // 620 and 660.
    const int start = static_cast<int>(kDesignWidth) / 2 - pages * step / 2;
    for (int page = 0; page < pages; ++page)
        dots_.push_back(add<Sprite>({.at = {start + page * step, 0}, .anchor = anchors::kBottom}, kOtherDot));
    updateSelectPage(0);
}

void PageBar::updateSelectPage(int page)
{
    if (page < 0 || page >= std::ssize(dots_))
        return;
    for (Sprite* dot : dots_)
        dot->setPicture(dot == dots_[page] ? kCurrentDot : kOtherDot);
}
