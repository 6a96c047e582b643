/*
 * Checks the text and bytes of outgoing messages and how incoming ones are read into models.
 * Requests are compared as whole strings, so the order of keys counts as well as their values.
 * Several expected results look wrong at first sight because keys swap their meaning between the
 * two directions, and the tests hold that in place.
 */
#include "core/WebServiceLink.h"
#include "core/net/SystemMessageFactory.h"
#include "core/notices/StarManager.h"
#include "fixtures/LogCapture.h"
#include "fixtures/TemporaryHome.h"

#include <gmock/gmock.h>

using namespace Z708::Core;
using Factory = SystemMessageFactory;

namespace {

class Messages : public testing::Test {
    TemporaryHome home_;
};

TEST_F(Messages, AFrameIsLengthIdsAndEncipheredJson)
{
    const std::string body = "C00r8gSAyus1nrAjywj9nMy/2w==";
    // The length 0x1E is 30: two id bytes and 28 characters of body. The size 6 is given because
    // the prefix contains zero bytes, which would end a plain literal at once.
    EXPECT_EQ(Factory::getMessageRequestSendPing()->toString(), std::string("\0\0\0\x1E\x01\0", 6) + body);

    Z708Message received;
    received.setDataJSON(body);
    received.setDataJSON("");
    EXPECT_EQ(received.jsonData, R"({"p":{},"c":"ping"})");
    EXPECT_EQ(received.toString(), "") << "without ids";
}

TEST_F(Messages, TheScratchStreamIsBigEndian)
{
    Z708Message message;
    message.importData("\x01\x02", 2);
    message.writeInt(-2);
    message.writeDouble(1.5);
    // The int and the double make 12 bytes; the two imported ones are not counted, though they are
    // read first.
    EXPECT_EQ(message.writtenByteCount(), 12);
    EXPECT_EQ(message.readUnsignedShort(), 0x0102);
    EXPECT_EQ(message.readInt(), -2);
    EXPECT_EQ(message.readDouble(), 1.5);
    // Nothing is left to read, and the result is 0.
    EXPECT_EQ(message.readLong(), 0);
}

TEST_F(Messages, RequestsKeepTheOrderAndCrossingOfTheirKeys)
{
    AddFriendModel request;
    request.parse(R"({"uid":7,"rec":9})");
    InvitePlayModel invite;
    // The fraction of the stake is cut off, and "isolo" given as 1 does not count as true, so the
    // invitation below says false.
    invite.parse(R"({"uid":3,"to":20,"ln":2,"rules":"1,0,,3","bc":5000000000.9,"isolo":1,"isGopGa":true})");
    // The zero and the empty part are left out of the ids, while the text of the rules is sent on
    // unchanged.
    EXPECT_THAT(invite.getRulesID(), testing::ElementsAre(1, 3));

    // A confirmation swaps the ids: uid 7 and rec 9 come in, uid 9 and rec 7 go out. In the
    // request to create a room, the first flag becomes "isolo" and the second "isGopGa", although
    // they are written in the other order.
    const std::pair<MessagePtr, const char*> cases[] = {
        {Factory::getMessageRequestConfirmMakeFriend(request, true), R"({"c":"caf","p":{"uid":9,"rec":7,"agr":"1"}})"},
        {Factory::getMessageRequestCreateRoom(100, 20, "1", 4, true, false),
         R"({"c":"cr","p":{"to":20,"bc":100,"rules":"1","cmp":4,"isGopGa":false,"isolo":true}})"},
        {Factory::getMessageRequestInvite(invite),
         R"({"c":"iv","p":{"uid":3,"pos":-1,"ln":2,"to":20,"bc":5000000000,"rules":"1,0,,3",)"
         R"("isGopGa":true,"isolo":false,"cmp":4,"emn":"noimage.gif"}})"},
        {Factory::getMessageRequestConfirmInvite(invite, false),
         R"({"c":"cfi","p":{"uid":3,"pos":-1,"to":20,"bc":5000000000,"rules":"1,0,,3",)"
         R"("isGopGa":true,"isolo":false,"cft":false}})"},
        {Factory::getMessageRequestChat("\"hi\"", 5, "an"), R"({"c":"ch","p":{"nn":"an","uid":5,"mess":"\"hi\""}})"},
        {Factory::getMessageRequestAutoJoin(), R"({"c":"qp","p":{}})"},
        {Factory::getMessageRequestActiveStar(false), R"({"c":"shlr","p":{"sm":1,"iat":false}})"},
    };
    for (const auto& [message, json] : cases)
        EXPECT_EQ(message->jsonData, json);
}

TEST_F(Messages, SigningInNeedsAProfileAndIsNeverLogged)
{
    struct Source : ISignInSource {
        std::optional<SignInDetails> signInDetails() const override
        {
            return SignInDetails{12, "s3cret", "a@b", "zone", "dev"};
        }
    };
    // No source of sign-in details is set yet, so there is no message.
    EXPECT_EQ(Factory::getMessageRequestLogin(40), nullptr);

    const LogCapture log;
    WebServiceLink::getInstance()->signInSource = std::make_shared<Source>();
    const MessagePtr message = Factory::getMessageRequestLoginTour(40, "cup");
    EXPECT_EQ(message->requestId, 1);
    EXPECT_EQ(message->jsonData, R"({"un":"12","pw":"s3cret","zn":"zone","ld":{"uid":"12","em":"a@b","pass":"s3cret",)"
                                 R"("gid":40,"icmb":true,"uvdt":"dev","engine":"vexel"},"ri":{"rn":"cup"}})");
    // Shows that the log did record the creation of the message; otherwise the absence of the
    // password would prove nothing.
    EXPECT_TRUE(log.contains("createSystem"));
    EXPECT_FALSE(log.contains("s3cret"));
}

TEST_F(Messages, AChatLineHasCrossedKeysAndSurvivesBadJson)
{
    ChatModel chat;
    chat.parse(R"({"uid":5,"uisr":9,"ns":"an","cc":"hi"})");
    // Broken JSON leaves the values of the parse before.
    chat.parse("{");
    EXPECT_EQ(std::tuple(chat.getUID(), chat.getTargetID(), chat.getUsername(), chat.getMess()),
              std::tuple(9, 0, "an", "hi"));
    chat.parse(R"({"uid":5,"targetuid":7})");
    // The sender is read from "uisr" and is 0 without it. Where "targetuid" is present, "uid"
    // gives the target, so the result is 5 and not 7.
    EXPECT_EQ(std::tuple(chat.getUID(), chat.getTargetID()), std::tuple(0, 5));
}

TEST_F(Messages, TheStarStateTakesOnlyWhatItsSubKeyNames)
{
    StarManager& stars = *StarManager::getInstance();
    // Without "sm" nothing is taken. Then 2 takes the number, 1 the active state and -1 the error
    // text, so the number stays 12 although 3 and 4 follow.
    stars.handleMess(R"({"iat":true})");
    stars.handleMess(R"({"sm":2,"ns":12,"iat":true})");
    EXPECT_FALSE(stars.getIsActive());
    stars.handleMess(R"({"sm":1,"iat":true,"ns":3})");
    stars.handleMess(R"({"sm":-1,"mes":"no","ns":4})");
    EXPECT_TRUE(stars.getIsActive());
    EXPECT_EQ(stars.getNumStar(), 12);
    EXPECT_EQ(stars.getErrorMess(), "no");
}

} // namespace
