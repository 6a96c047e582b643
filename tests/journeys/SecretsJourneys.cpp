/*
 * Takes a new player through registering, signing in, renewing the token, playing and signing out,
 * and searches the client's folder, log included, for secrets along the way. Passwords are known
 * from the start; tokens and the rest are added to one set as they appear, so each search also
 * covers everything issued in earlier stages. Failed and repeated calls are part of the path,
 * because they are logged by other routes than calls that succeed.
 */
#include "core/Settings.h"
#include "core/util/LogFile.h"
#include "engine/services/Files.h"
#include "journeys/TableFrameJourney.h"
#include "sandbox/support/Crypto.h"
#include "webservice/ProfileManager.h"

#include <set>

namespace {

using sandbox::Frame;

constexpr const char* kNewcomer = "nguoimoi";
constexpr const char* kNewPassword = "senhong2468";
// Differs from the real password in its last digit, so a trace of it would give away nearly all of
// the real one.
constexpr const char* kMistypedPassword = "senhong2469";

/// Collects every secret as it is issued, and searches the client's folder for them after each stage.
class Secrets : public TableFrameJourney {
protected:
    Secrets()
    {
        // The log is to hold as much as it can, at the most detailed level used here and without
        // reaching its size limit. Both settings are made before the log is opened.
        Settings::getInstance()->set("logLevel", "debug");
        Settings::getInstance()->set("maxLogBytes", 100'000'000);
        log_.emplace();
        // Only listens: every frame is passed on unchanged, and the handshake is read for the two
        // values it gives the connection.
        sandbox.interceptFrames([this](const Frame& frame) {
            if (frame.controller == Frame::kSystem && frame.request == static_cast<int>(System::Handshake))
                for (const char* key : {"st", "si"})
                    secrets.insert(JsonDocument(frame.json)[key].asString());
            return std::vector{frame};
        });
        // Tokens are replaced while the client runs, so the profile is read on every frame. The
        // set drops the repeats.
        onFrame([this](float) {
            if (const ProfileModel* profile = ProfileManager::getInstance()->getProfile())
                secrets.insert({profile->getToken(), profile->getPass()});
        });
    }

    // Returns the names of all files, at any depth, that contain the text. A file that cannot be
    // read makes value() throw, so it cannot pass as one without a match.
    std::vector<std::string> filesHolding(const std::string& text) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home().path()))
            if (entry.is_regular_file() &&
                Files::getInstance()->read(entry.path().string()).value().find(text) != std::string::npos)
                names.push_back(entry.path().filename());
        return names;
    }

    void expectNoneKept(std::string_view stage)
    {
        settle();
        secrets.erase(""); // of a profile that is not filled in yet
        // Encoding a secret does not hide it from this search: it is looked for as it is, in
        // Base64 and as an MD5 digest in hex.
        for (const std::string& secret : secrets)
            for (const std::string& form : {secret, sandbox::toBase64(secret), sandbox::md5Hex(secret)})
                EXPECT_THAT(filesHolding(form), testing::IsEmpty()) << form << " after " << stage;
    }

    void registerNewcomer()
    {
        openSignIn();
        awaitWebReplies();
        tapWhenReady("newAccount");
        fillIn("newName", kNewcomer);
        fillIn("newPassword", kNewPassword);
        fillIn("repeatedPassword", kNewPassword);
        // The captcha comes with a web reply, so its answer can be asked for only after that.
        awaitWebReplies();
        fillIn("captchaAnswer", sandbox.captchaAnswer());
        tapWhenReady("confirmRegistration");
        awaitScene(SceneId::Hall);
    }

    void signOut()
    {
        awaitScene(SceneId::Hall);
        tapWhenReady("Panel_Menu");
        settle();
        tapText(tr("title_logout"));
        settle();
        tapText(tr("accept_btn_upper"));
        awaitScene(SceneId::SignIn);
    }

    std::set<std::string> secrets{kNewPassword, kMistypedPassword};

private:
    // Optional, so that the constructor can make the settings first and open the log afterwards.
    std::optional<LogFile> log_;
};

TEST_F(Secrets, StayOutOfTheLogAndTheClientsFolder)
{
    registerNewcomer();
    expectNoneKept("registering");
    signOut();

    submitSignIn(kNewcomer, kMistypedPassword);
    awaitWebReplies();
    back();
    sandbox.disturbReply("loginNew", {.httpStatus = 500});
    submitSignIn(kNewcomer, kNewPassword);
    awaitScene(SceneId::Hall); // the call is made again
    await("the games", [this] { return find("games") != nullptr; });
    awaitWebReplies();
    expectNoneKept("signing in");

    // The reply is cut off, so the client has to ask a second time, and two calls are awaited
    // before the search.
    sandbox.disturbReply("renewtoken", {.cut = true});
    sandbox.expireToken(kNewcomer);
    await("the renewal", [this] { return sandbox.webCalls("renewtoken").size() == 2; });
    awaitWebReplies();
    expectNoneKept("renewing the token");

    joinMatch();
    sandbox.cutConnection(kNewcomer);
    await("the new connection", [this] { return !me().isAway(); });
    endMatch();
    expectNoneKept("playing");

    launch();
    signOut();
    stop();
    expectNoneKept("signing out");

    // Two passwords, and at least four web tokens, one game password and two tokens of a connection.
    EXPECT_GE(secrets.size(), 9U);
    // These last checks guard against a search that finds nothing because there was nothing to
    // find: a command of the game must be in the log, and the player's name, which is no secret,
    // in at least two files.
    EXPECT_THAT(filesHolding("recodt"), testing::ElementsAre("z708.log")) << "the traffic was not logged";
    EXPECT_GE(filesHolding(kNewcomer).size(), 2U) << "the store was not searched";
}

} // namespace
