/*
 * Wires two buttons to one handler that reports the chosen source and hides the menu; a touch that
 * ends outside the panel hides it without a report.
 */
#include "ui/framework/widgets/MenuSelectImage.h"

#include "ui/framework/widgets/CustomMenu.h"

void MenuSelectImage::setUp()
{
    auto* layout = add<Layout>("SubMenuSelectImage.csb");
    const Node* panel = layout->get("Panel_Main");
    setSize(panel->size());
    layout->get<Button>("thuvien")->onClick([this] { choose(kLibrary); });
    layout->get<Button>("chupanh")->onClick([this] { choose(kCamera); });
    catchTouchesAround(*this, *panel, [this] { hide(); });
    hide();
}

void MenuSelectImage::choose(int source)
{
    // Without a listener the menu still hides, but silently.
    if (listener_) {
        listener_->onItemClicked(source);
        playClick();
    }
    hide();
}
