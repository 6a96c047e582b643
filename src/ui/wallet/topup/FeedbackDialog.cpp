/*
 * Collects a title and a content in two edit boxes and sends them to the web service once both
 * pass the checks. The content lives in content_ rather than in its box: the box is emptied when
 * editing ends, and the label display_ shows the text instead. The return of the content box and
 * the send button both end in send(), where sending_ blocks a second request until a final answer
 * or an error clears it. An accepted answer closes the dialog, while one that acceptReply turns
 * down leaves it open.
 */
#include "ui/wallet/topup/FeedbackDialog.h"

#include "ui/wallet/topup/TopUpRules.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"

namespace {

constexpr Color kDisplayColor{153, 153, 153};

EditBox* addBox(Node& panel, int tag, std::string placeholder)
{
    auto* box = panel.add<EditBox>({.at = panel.size().center(), .tag = tag}, Size(panel.width() - 20, panel.height()),
                                   "render-transparent.png");
    box->setTextStyle({kRegularFont, 30});
    box->setPlaceholderStyle({kRegularFont, 30, colors::kWhite});
    box->setPlaceholder(std::move(placeholder));
    return box;
}

} // namespace

void FeedbackDialog::setUp()
{
    Z708BaseDialog::setUp();
    addTouchEventListener();
    auto* layout = Z708BaseDialog::content().add<Layout>({}, "FeedbackDialogTARV.csb");
    const auto wire = [&](std::string_view name, int tag) {
        auto* button = layout->get<Button>(name);
        button->setTag(tag);
        // The tag is captured by value, because the tap comes after wire has returned and its
        // parameters are gone.
        onTap(button, [this, tag] { onButton(tag); });
    };
    wire("Panel_Main/Button_Close", kCloseTag);
    wire("Panel_Feedback/Button_Send", kSendTag);

    Node* subject = layout->get("Panel_Subject");
    titleBox_ = addBox(*subject, kTitleTag, tr("place_holder_title"));
    titleBox_->setName("title");
    titleBox_->onReturn([this] {
        if (titleBox_->text().empty())
            showNotice(tr("not_input_title"));
    });

    Node* panel = layout->get("Panel_Content");
    contentBox_ = addBox(*panel, kContentTag, "");
    contentBox_->setName("content");
    contentBox_->setAlignment(Align::Left, VerticalAlign::Top);
    // The label lies over the same panel as the box, so it is blanked when typing begins;
    // onContentReturn fills it again through showContent.
    contentBox_->onBegin([this] { display_->setText(""); });
    contentBox_->onChange([this](const std::string& text) { content_ = text; });
    contentBox_->onReturn([this] { onContentReturn(); });

    display_ = panel->add<Label>({.at = {10, panel->height() - 10}, .anchor = anchors::kTopLeft},
                                 tr("place_holder_content"), kRegularFont, 30, kDisplayColor);
    display_->setName("shownContent");
    display_->setBox(Size(panel->width() - 20, panel->height() - 20));
    show();
}

const std::string& FeedbackDialog::shownContent() const
{
    return display_->text();
}

void FeedbackDialog::onContentReturn()
{
    // The text is read before the box is emptied, or it would be lost. With nothing typed the
    // placeholder comes back and no notice is shown; 10 bytes stop at the length notice, 11 go on
    // to the title check.
    content_ = contentBox_->text();
    contentBox_->setText("");
    showContent();
    if (content_.empty())
        return;
    if (content_.size() <= kShortestContent)
        return showNotice(tr("inputLess10"));
    if (titleBox_->text().empty())
        return showNotice(tr("not_input_title"));
    send();
}

void FeedbackDialog::showContent()
{
    // One grey for the placeholder and for what was typed.
    display_->setText(content_.empty() ? tr("place_holder_content") : topup::wrapForDisplay(content_));
}

void FeedbackDialog::onButton(int tag)
{
    if (tag == kCloseTag) {
        removeFromParent();
        return;
    }
    if (titleBox_->text().empty())
        return showNotice(tr("not_input_title"));
    if (content_.empty())
        return showNotice(tr("not_input_content"));
    if (content_.size() <= kShortestContent)
        return showNotice(tr("inputLess10"));
    send();
}

void FeedbackDialog::send()
{
    if (sending_)
        return;
    sending_ = true;
    WebServiceManager::getInstance()->sendFeedback(titleBox_->text(), content_);
    app().showLoading();
}

void FeedbackDialog::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    const MessInfo* answer = Api::kFeedback.match(api, reply);
    if (!answer)
        return;
    app().hideLoading();
    // sending_ stays true on this path, so a tap during the renewal can't send the feedback a
    // second time.
    if (answer->getStatus() == WebStatus::kTokenExpired)
        return; // sent again after the renewal
    sending_ = false;
    if (!acceptReply(*answer))
        return;
    showNotice(tr("notice_feedback_success"));
    removeFromParent();
}

void FeedbackDialog::onWebserviceError(const std::string& /*tag*/)
{
    // Both are undone so that the player can try again; the title and content_ are left as they
    // were.
    app().hideLoading();
    sending_ = false;
}
