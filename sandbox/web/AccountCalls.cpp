/*
 * Answers the web calls about a player's account. The constructor binds each API name to a method
 * and to the access it needs. Registration takes a captcha that was drawn earlier for the same
 * device, and it ends in openSession, as do both ways of signing in. That method renews the game
 * password and builds the profile that the client starts from. The accounts, profiles and guilds
 * belong to the house; only the captchas and their random numbers are kept here.
 */
#include "sandbox/web/AccountCalls.h"

#include "base/Text.h"
#include "sandbox/support/Crypto.h"
#include "sandbox/support/PictureType.h"
#include "sandbox/support/Strings.h"
#include "sandbox/web/Captcha.h"
#include "sandbox/web/MailCalls.h"

namespace sandbox {
namespace {

// Counted in bytes, for the name as well as for the decoded password.
constexpr std::size_t kShortestCredential = 6;
constexpr std::size_t kLongestName = 50;

// Accepts 6 to 50 characters of the set. It has no percent sign, so an accepted name reads the
// same after percent-decoding; signUp takes the name as sent, while signIn decodes it.
bool isValidName(const std::string& name)
{
    constexpr auto kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    return name.size() >= kShortestCredential && name.size() <= kLongestName &&
           name.find_first_not_of(kAllowed) == std::string::npos;
}

} // namespace

AccountCalls::AccountCalls(WebApi& api, House& house, unsigned seed) : api_(api), house_(house), random_(seed)
{
    using Access = WebApi::Access;
    api.add("FncGetCapcha", Access::Anyone, [this](const WebCall& call) { return captcha(call); });
    api.add("register_v3", Access::Anyone, [this](const WebCall& call) { return signUp(call); },
            {"apiName", "reserved", "username", "password", "openid", "provider", "campaign", "channel", "subchannel",
             "captcha", "version", "did", "authen"});
    api.add("loginNew", Access::Anyone, [this](const WebCall& call) { return signIn(call); });
    // Renewal answers with a token alone. It does not go through openSession, so the account's
    // gamePass is not replaced here.
    api.add("renewtoken", Access::Renewal, [this](const WebCall& call) {
        return success(JsonArray{JsonObject{{"token", api_.issueToken(*call.caller, WebStatus::TokenExpired)}}});
    });
    api.add("userinfo", Access::SignedIn, [this](const WebCall& call) { return userInfo(call); });
    api.add("upavatarnew", Access::SignedIn, [this](const WebCall& call) { return uploadAvatar(call); });
}

JsonObject AccountCalls::captcha(const WebCall& call)
{
    // A second request from the same device overwrites the first, so only its newest picture can
    // be answered. The range gives five digits without a leading zero, as many as the picture has
    // room for.
    captchas_[call["did"]] = lastCaptcha_ = std::to_string(random_.between(10'000, 99'999));
    JsonArray bytes; // in spite of the key's name
    // The bytes must be unsigned: the first one of a PNG, 0x89, has to become 137 and not a
    // negative number.
    for (const unsigned char byte : drawCaptcha(lastCaptcha_, random_))
        bytes.add(static_cast<int>(byte));
    return success(JsonArray{JsonObject{{"base64ImageCapcha", bytes}}});
}

JsonObject AccountCalls::signUp(const WebCall& call)
{
    // extract takes the entry out before anything is compared, so a bad name or password further
    // down also costs the captcha, and the client must fetch another. An unknown device gives an
    // empty node, whose mapped() must not be read; hence the order of the test below.
    const auto captcha = captchas_.extract(call["did"]);
    if (!captcha || captcha.mapped() != call["captcha"])
        return failure("Mã xác nhận không đúng.");
    const std::string password = call.decoded("password");
    if (!isValidName(call["username"]) || password.size() < kShortestCredential)
        return failure("Tên đăng nhập hoặc mật khẩu không hợp lệ.");
    // A null result is answered as a name that is already taken. Nothing has been stored by this
    // method up to here.
    Account* account = house_.accounts.create(call["username"], password, kStartingGold);
    if (!account)
        return failure("Tên đăng nhập đã có người dùng.");
    sendWelcome(house_, *account);
    return openSession(*account, true);
}

JsonObject AccountCalls::signIn(const WebCall& call)
{
    // "1" means a social network and "0" a name with a password; other values are refused.
    if (call["openid"] == "1")
        return socialSignIn(call);
    if (call["openid"] != "0")
        return failure("Cách đăng nhập này không được hỗ trợ.");
    Account* account = house_.accounts.find(call.decoded("username"));
    // An unknown name and a wrong password get the same answer. The null test has to come first,
    // since hasPassword is given the account itself.
    if (!account || !house_.accounts.hasPassword(*account, call.decoded("password")))
        return failure("Tên đăng nhập hoặc mật khẩu không đúng.");
    return openSession(*account, false);
}

// The network has vouched for the id and its token already; a first visit chooses a name (see "checknick").
JsonObject AccountCalls::socialSignIn(const WebCall& call)
{
    // In this kind of call "username" carries the network's id and "password" its token.
    const std::string socialId = call.decoded("username");
    if (socialId.empty() || call.decoded("password").empty())
        return failure("Đăng nhập mạng xã hội không hợp lệ.");
    // Looked up by provider and id together. A null result creates no account here; the player is
    // asked to choose a name first.
    Account* account = house_.profiles.socialAccount(call["provider"], socialId);
    return account ? openSession(*account, false) : failure("Hãy chọn tên nhân vật cho lần đầu đăng nhập.");
}

// The caller must have settled who the player is. isNew changes nothing but "isregister" in the
// answer.
JsonObject AccountCalls::openSession(Account& account, bool isNew)
{
    // Replaced at every sign-in, so the account holds only the password of the latest session.
    account.gamePass = newSecret();
    house_.profiles.noteSignIn(account);
    // The profile's gold is a text with its thousands marked, as the player reads it.
    const std::string id = std::to_string(account.id), gold = text::groupDigits(account.gold, '.');
    house_.guilds.noteSignIn(account);
    // Without a guild the answer still has all the guild's keys, with "0" for the id and the
    // ownership and "" for the name.
    const std::optional<Guild> guild = house_.guilds.of(account);
    // Ids and flags go out as texts, not numbers. With the dots, 1000000 gold reads "1.000.000"
    // under both "coin" and "goldlogin".
    return success(JsonArray{JsonObject{{"uid", id},
                                        {"pub", id},
                                        {"nick", account.nick},
                                        {"displayname", account.nick},
                                        {"pass", account.gamePass},
                                        {"email", account.name},
                                        {"avatar", account.avatar},
                                        {"coin", gold},
                                        {"goldlogin", gold},
                                        {"isregister", isNew ? "1" : "0"},
                                        {"assid", guild ? std::to_string(guild->id) : "0"},
                                        {"assnameid", guild ? guild->name : ""},
                                        {"isowner", guild && guild->ownerId == account.id ? "1" : "0"},
                                        {"evt_dangnhap_lientuc_awardtime", house_.profiles.signedInAt(account)},
                                        {"issubowner", "0"},
                                        {"token", api_.issueToken(account, WebStatus::SignedOut)}}});
}

JsonObject AccountCalls::userInfo(const WebCall& call)
{
    // "12abc" looks up player 12, and a text without a number looks up id 0.
    const Account* account = house_.accounts.find(leadingNumber(call["targetuid"]));
    if (!account)
        return failure(kNoSuchPlayer);
    const std::string id = std::to_string(account->id);
    const std::optional<Guild> guild = house_.guilds.of(*account);
    // Other players learn from this only whether it exists, through "isInfoUpdated".
    const std::optional<PersonalData> personal = house_.profiles.personalData(*account);
    JsonObject info{{"uid", id},
                    {"puid", id},
                    {"nick", account->nick},
                    {"displayname", account->nick},
                    {"gold", text::groupDigits(account->gold, '.')},
                    {"star", account->stars},
                    {"avatar", account->avatar},
                    {"level", account->level()},
                    {"assid", guild ? std::to_string(guild->id) : "0"},
                    {"assname", guild ? guild->name : ""},
                    {"isInfoUpdated", personal ? "1" : "0"},
                    {"isFriend", house_.friends.areFriends(*call.caller, *account) ? "1" : "0"}};
    // Only the player hears their own personal data back, with the time their session began.
    if (personal && account == call.caller) {
        // The test above compares addresses, not ids, so it relies on find returning the very
        // object that call.caller points to.
        info.add("birth", personal->birth())
            .add("fullname", personal->fullName)
            .add("phone", personal->phone)
            .add("time", house_.profiles.signedInAt(*account));
    }
    return success(JsonArray{info});
}

JsonObject AccountCalls::uploadAvatar(const WebCall& call)
{
    // The picture is judged by its content: if pictureType finds no type in the bytes, nothing is
    // stored.
    const std::string picture = uploadedFile(call.upload);
    if (pictureType(picture).empty())
        return failure("Ảnh không hợp lệ.");
    // Must come before the answer, which reads the avatar from the account after the change.
    house_.accounts.setPicture(*call.caller, picture);
    return success(JsonArray{JsonObject{{"uid", call["uid"]}, {"avatarpath", call.caller->avatar}}});
}

} // namespace sandbox
