#pragma once

#include "webservice/models/AllModel.h"
#include "webservice/models/FieldReaders.h"

#include <string>
#include <string_view>
#include <vector>

namespace Z708::Core {

/// The envelope of every reply: {"status", "message", "data"}. A success brings data and a refusal a message.
class WebReply : public AllModel {
public:
    /// The server's message. The screens know it by three names.
    Z708_PROPERTY(std::string, Mess)
    const std::string& getMessError() const { return Mess_; }
    const std::string& getMessageError() const { return Mess_; }

    /// Never fails: whatever is missing, malformed or of the wrong type leaves its field as it was.
    void parse(std::string_view text);

protected:
    /// What a model reads whatever the status.
    enum class Always { Nothing, Message, Data, MessageAndData };

    struct Envelope {
        /// What the log calls a malformed reply.
        const char* logName = "";
        /// That line starts with the time of day.
        bool stamped = false;
        /// The text may hold a password, token or card code, so it stays out of the log.
        bool secret = false;
        Always always = Always::Nothing;
        int initialStatus = 0;
    };

    explicit WebReply(const Envelope& envelope);

    virtual void readReply(const JsonReader& reply);
    virtual void readData(const JsonReader& /*data*/) {}

private:
    Envelope envelope_;
};

/// A reply with rows. Unless the model says otherwise, "data" is the array of them.
template <class Row>
class ListReply : public WebReply {
public:
    std::vector<Row> listData;

protected:
    explicit ListReply(const Envelope& envelope) : WebReply(envelope) {}

    void readData(const JsonReader& data) override { appendRows(data, listData); }
};

} // namespace Z708::Core
