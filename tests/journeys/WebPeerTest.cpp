/*
 * Signs a second player in beside the one on the screen and calls the web service as that player.
 * It covers a wrong password, a server error and an expired token.
 */
#include "support/WebPeer.h"
#include "journeys/Journey.h"

namespace {

using WebPeerTest = Journey;

TEST_F(WebPeerTest, SignsInAsAnotherPlayerAndCallsAsThatPlayer)
{
    sandbox.addAccount("thuha", "secret1");
    WebPeer peer(sandbox, [this] { stepFrame(); });
    EXPECT_EQ(peer.signIn("thuha", "wrong1")["status"].asInt(), 0);
    EXPECT_FALSE(peer.isSignedIn());

    const JsonDocument signedIn = peer.signIn("thuha", "secret1");
    // The calls below need the token of this sign-in, so the test stops here without it.
    ASSERT_EQ(signedIn["status"].asInt(), 1) << signedIn.toString();
    EXPECT_EQ(peer.id(), sandbox.account("thuha").id);

    // The call is signed with the peer's token, so the sandbox knows the caller: it is not the player on screen.
    const JsonDocument info = peer.call("userinfo", {{"targetuid", std::to_string(peer.id())}});
    EXPECT_EQ(info["data"].at(0)["nick"].asString(), "thuha") << info.toString();
    ASSERT_EQ(sandbox.webCalls("userinfo").size(), 1U);
    EXPECT_EQ(sandbox.webCalls("userinfo").front()["uid"], std::to_string(peer.id()));

    const WebPeer::Fields self{{"targetuid", std::to_string(peer.id())}};
    // Only the next reply is disturbed, so the same call succeeds straight after, still signed in.
    sandbox.disturbReply("userinfo", {.httpStatus = 500});
    EXPECT_FALSE(peer.call("userinfo", self).isObject()) << "a failed reply is empty";
    EXPECT_EQ(peer.call("userinfo", self)["status"].asInt(), 1);
    sandbox.expireToken("thuha");
    EXPECT_NE(peer.call("userinfo", self)["status"].asInt(), 1);
}

} // namespace
