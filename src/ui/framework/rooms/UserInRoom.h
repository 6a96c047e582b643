#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"
#include "webservice/IWebServiceListener.h"

/// A row of `UserInRoom`: rank, name and gold.
class ItemUser2 : public TableCell {
public:
    static constexpr Size kSize{1110, 80};

    Z708_PROPERTY(long long, UserId)

    void setInfo(const Z708User& user);

protected:
    void setUp() override;

private:
    Layout* layout_ = nullptr;
    Sprite* badge_ = nullptr;
};

/// Everybody at the current table, richest first. A tap on another player opens their profile.
class UserInRoom : public Z708BaseDialog, public IWebServiceListener {
public:
    using Z708BaseDialog::Z708BaseDialog;

    void show() override;
    void hide() override;
    void updateList();
    /// The users as listed.
    const std::vector<RefPtr<Z708User>>& users() const { return users_; }
    /// The list is always the room's own, so these two only read it again.
    void addUser(const Z708User* /*user*/) { updateList(); }
    void removeUser(int /*userId*/) { updateList(); }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;
    void onWebserviceError(const std::string& /*api*/) override {}

protected:
    void setUp() override;

private:
    static void requestProfile(long long userId);

    std::vector<RefPtr<Z708User>> users_;
    TableView* list_ = nullptr;
    Registration webService_;
};
