#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"
#include "webservice/IWebServiceListener.h"

/// Writes a mail to another player. It stays open after sending.
class SendMessageDialog : public Z708BaseDialog, public IWebServiceListener {
public:
    using Z708BaseDialog::Z708BaseDialog;

    void setdata(const std::string& sender, std::string receiver);
    void hide() override;

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;
    /// The loading overlay gives up by itself.
    void onWebserviceError(const std::string& /*api*/) override {}

protected:
    void setUp() override;

private:
    void addBackdrop();
    void addForm(Size panel);
    void sendFromButton();
    void sendFromKeyboard();
    void showHintIfEmpty();
    /// Says whether the text was long enough to go.
    bool send(const std::string& message);

    std::string receiver_;
    Registration webService_;
    EditBox* editBox_ = nullptr;
    Label* hint_ = nullptr;
    Label* sender_ = nullptr;
};
