#include "ui/wallet/topup/GopYDialog.h"

namespace {

EditBox* addBox(Node& panel, float placeholderSize, std::string placeholder)
{
    auto* box = panel.add<EditBox>({.at = panel.size().center()}, panel.size(), "v1.png");
    box->setTextStyle({kRegularFont, 28});
    box->setPlaceholderStyle({kRegularFont, placeholderSize, colors::kWhite});
    box->setPlaceholder(std::move(placeholder));
    return box;
}

} // namespace

void GopYDialog::setUp()
{
    Z708BaseDialog::setUp();
    addTouchEventListener();
    auto* layout = content().add<Layout>({}, "gopy.csb");
    auto* close = layout->get<Button>("buttonClose");
    close->setTag(kCloseTag);
    auto* send = layout->get<Button>("panel/buttonGui");
    send->setTag(kSendTag);
    // This form clicks at every moment of a touch, its press and its release alike.
    for (Button* button : {close, send})
        button->onTouch([](TouchPhase) { playClick(); });
    close->onClick([this] { removeFromParent(); });

    titleBox_ = addBox(*layout->get("panel/panelTitle"), 28, tr("placeHolder_Title"));
    titleBox_->setName("title");
    // The placeholder of the content is small, as the form always had it.
    contentBox_ = addBox(*layout->get("panel/panelNoidung"), 11, tr("placeHolder_NoiDung"));
    contentBox_->setName("content");
    show();
}
