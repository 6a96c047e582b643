#include "ui/framework/dialogs/SendMessageDialog.h"

#include "webservice/WebServiceManager.h"
#include "webservice/models/WebReply.h"

namespace {

constexpr std::size_t kTooShortBytes = 20;
constexpr float kMargin = 15;

bool isPlain(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ' ';
}

} // namespace

void SendMessageDialog::setUp()
{
    Z708BaseDialog::setUp();
    webService_ = WebServiceManager::getInstance()->subscribe(this);
    addTouchEventListener();
    addBackdrop();
    const Size panel(width() - 2 * kMargin, height() - 110);
    add<NineSlice>({.at = {kMargin, kMargin}, .anchor = anchors::kBottomLeft}, "createroom/bg_light.png", panel);
    addForm(panel);

    app().showLoading("");
    WebServiceManager::getInstance()->getFriendList();
}

void SendMessageDialog::addBackdrop()
{
    add<Sprite>({.at = {0, 0}, .anchor = anchors::kBottomLeft}, "spr_temp_lobby.png")->stretchTo(size());
    const Vec2 header(center().x, height() - 40);
    add<NineSlice>({.at = header}, "spr_lobby_item_2.png", Size(width(), 80));
    add<Label>({.at = header}, tr("title_send_message"), kBoldFont, 35);
    addCloseButton(*this, {.at = {width(), height()}, .anchor = anchors::kTopRight}, [this] { hide(); });
}

void SendMessageDialog::addForm(Size panel)
{
    const Rect box = add<NineSlice>({.at = panel.center() + Vec2(kMargin, kMargin)}, "createroom/gamble_box.png",
                                    Size(panel.width * 0.75F, panel.height / 2))
                         ->bounds();
    const Vec2 firstLine(box.left() + 20, box.top() - 10);
    hint_ = add<Label>({.at = firstLine, .anchor = anchors::kTopLeft}, tr("place_holder_content"), kRegularFont, 30);
    hint_->setMaxWidth(box.size.width - 40);

    editBox_ = add<EditBox>({.at = box.center(), .name = "message"}, Size(box.size.width - 20, box.size.height * 0.9F));
    editBox_->setTextStyle({kRegularFont, 30});
    editBox_->setAlignment(Align::Left, VerticalAlign::Top);
    editBox_->onBegin([this] { hint_->setText(""); });
    editBox_->onReturn([this] {
        // A click on a button also ends the edit, and must mean only what that button says.
        if (editBox_->endingKey() == EditKey::Enter)
            sendFromKeyboard();
        else
            showHintIfEmpty();
    });

    const Label* caption = add<Label>({.at = {box.left(), box.top() + 20}, .anchor = anchors::kBottomLeft},
                                      tr("sender"), kRegularFont, 30, Color{225, 237, 41});
    sender_ = add<Label>({.at = caption->position() + Vec2(caption->width() + 10, 0), .anchor = anchors::kBottomLeft},
                         "", kRegularFont, 30);
    addButton(*this, {.at = {(panel.width + kMargin) / 2, (box.bottom() + kMargin) / 2}, .name = "send"},
              "friendlist/btn_send.png", [this] { sendFromButton(); });
}

void SendMessageDialog::setdata(const std::string& sender, std::string receiver)
{
    sender_->setText(sender);
    receiver_ = std::move(receiver);
}

void SendMessageDialog::hide()
{
    webService_.reset();
    removeFromParent();
}

void SendMessageDialog::sendFromButton()
{
    const std::string message = editBox_->text();
    if (std::ranges::all_of(message, isPlain))
        send(message);
    else
        showNotice(tr("not_input_content_vn"));
}

void SendMessageDialog::sendFromKeyboard()
{
    playClick();
    showHintIfEmpty();
    if (send(editBox_->text()))
        editBox_->setText("");
}

void SendMessageDialog::showHintIfEmpty()
{
    hint_->setText(editBox_->text().empty() ? tr("place_holder_content") : "");
}

bool SendMessageDialog::send(const std::string& message)
{
    if (message.size() <= kTooShortBytes) {
        showNotice(tr(message.empty() ? "not_input_content" : "inputLess20"));
        return false;
    }
    app().showLoading("");
    WebServiceManager::getInstance()->sendMessageToUser(receiver_, message);
    return true;
}

void SendMessageDialog::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (!reply || reply->getStatus() == WebStatus::kTokenExpired)
        return; // the call is made again with a new token
    app().hideLoading();
    if (api != Api::kSendMessage)
        return;
    if (reply->succeeded()) {
        editBox_->setText("");
        hint_->setText("");
    }
    showNotice(reply->getMess());
}
