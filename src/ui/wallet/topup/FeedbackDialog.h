#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"
#include "ui/framework/panes/WebReplies.h"

/// A title and a content for the operators, sent without signing in. The content box's return sends too, once the
/// title is there and the content is long enough.
class FeedbackDialog : public Z708BaseDialog, public ScopedWebListener {
public:
    static constexpr int kCloseTag = 1;
    static constexpr int kSendTag = 2;
    static constexpr int kTitleTag = 10;
    static constexpr int kContentTag = 11;
    /// A content must be longer than this, in bytes.
    static constexpr std::size_t kShortestContent = 10;

    explicit FeedbackDialog(int tag) : Z708BaseDialog(tag) {}

    /// The content as typed, which is what is sent.
    const std::string& typedContent() const { return content_; }
    /// What the content display shows.
    const std::string& shownContent() const;

protected:
    void setUp() override;
    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;
    void onWebserviceError(const std::string& tag) override;

private:
    void onButton(int tag);
    void onContentReturn();
    void send();
    void showContent();

    EditBox* titleBox_ = nullptr;
    EditBox* contentBox_ = nullptr;
    Label* display_ = nullptr;
    std::string content_;
    /// A return of the content box and a tap on the send button come together when the tap ends the editing: the
    /// feedback goes out once.
    bool sending_ = false;
};
