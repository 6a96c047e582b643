#pragma once

#include "webservice/models/WebReply.h"

namespace Z708::Core {

/// A row of the mailbox; T is its text.
class MailInfo : public AllModel {
public:
    Z708_PROPERTY(std::string, ID)
    Z708_PROPERTY(std::string, U)
    Z708_PROPERTY(std::string, N)
    Z708_PROPERTY(std::string, T)
    Z708_PROPERTY(std::string, Date)
    Z708_PROPERTY(bool, IsRead)
    Z708_PROPERTY(std::string, Url)
    Z708_PROPERTY(bool, IsDelete) // marked by the player

    void parse(const JsonReader& in);
};

/// The mailbox.
class ListMail : public ListReply<RefPtr<MailInfo>> {
public:
    ListMail() : ListReply({.logName = "ListCard"}) {}
};

/// An opened mail.
class MailDetails : public WebReply {
public:
    MailDetails() : WebReply({.logName = "ListCard"}) {}

    Z708_PROPERTY(std::string, ID)
    Z708_PROPERTY(std::string, Avatar)
    Z708_PROPERTY(std::string, N)
    Z708_PROPERTY(std::string, T)
    Z708_PROPERTY(std::string, Cdate)
    Z708_PROPERTY(std::string, Url)

private:
    void readData(const JsonReader& data) override;
};

} // namespace Z708::Core
