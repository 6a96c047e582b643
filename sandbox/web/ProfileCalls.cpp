/*
 * Answers the web calls by which a player fills in personal data, changes the password, reads a
 * game record or picks a name at a first social sign-in, and serves the gold history page. The
 * constructor loads the game names and registers the handlers, which check their input before they
 * write through the shared House. The gold page works in two steps: personalLink hands out an
 * address with a key kept in pageKeys_, and personalPage later accepts that address only while the
 * same object still holds the key.
 */
#include "sandbox/web/ProfileCalls.h"

#include "base/Text.h"
#include "sandbox/support/Crypto.h"
#include "sandbox/support/LocalTime.h"
#include "sandbox/support/Strings.h"
#include "sandbox/web/AccountCalls.h"
#include "sandbox/web/Pages.h"

#include <fmt/format.h>

#include <chrono>
#include <regex>

namespace sandbox {
namespace {

// personalLink builds addresses on this path and personalPage compares requests with it, so both
// sides stay in step through the one constant.
constexpr std::string_view kGoldHistoryPath = "/pages/own/gold";
constexpr int kHistoryRows = 50;
constexpr int kFirstYear = 1900;
constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kShortestNick = 6;
constexpr std::size_t kLongestNick = 20;
constexpr std::size_t kLongestFullName = 50;

bool isPlainLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// The full name travels as the decimal codes of its characters, joined by ",". Only plain letters, digits, "_" and
/// blanks make a name here; anything else gives nothing.
std::string fullNameOf(std::string_view codes)
{
    // For example, "72,111,97" gives "Hoa" and "65,32,66" gives "A B". One bad code discards the
    // whole name rather than just that character, so a partly read name is never stored.
    std::string name;
    for (const std::string& code : words(codes, ',')) {
        // The digit and length tests must come before std::stoi, which throws on text without a
        // leading number and on values too large for an int.
        if (code.empty() || code.size() > 3 || !std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; }))
            return {};
        const int value = std::stoi(code);
        if (value != ' ' && !isPlainLetter(static_cast<char>(value)))
            return {};
        name += static_cast<char>(value);
    }
    // A name that is too long comes back empty too, so updateProfile needs only one test and gives
    // one message for every kind of bad name.
    return name.size() > kLongestFullName ? "" : name;
}

bool isPhoneNumber(const std::string& phone)
{
    // The pattern is compiled once, on first use. regex_match must cover the whole text:
    // "0912345678" passes as 0 and nine digits, while "+84" needs nine or ten digits after it.
    static const std::regex kPhone(R"((\+84|0)\d{9,10})");
    return std::regex_match(phone, kPhone);
}

bool isNick(const std::string& nick)
{
    return nick.size() >= kShortestNick && nick.size() <= kLongestNick && std::ranges::all_of(nick, isPlainLetter);
}

int currentYear()
{
    // tm_year counts from 1900, which is why that is added back; it is unrelated to kFirstYear,
    // which happens to have the same value.
    return localCalendar(std::chrono::system_clock::now()).tm_year + 1900;
}

bool isLeapYear(int year)
{
    // Century years are leap only when divisible by 400: 2000 is, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

/// "DDMMYYYY000000": a day that was, from 1900 until last year.
std::optional<PersonalData> birthOf(const std::string& birth)
{
    // With exactly 14 characters, all of them digits, the substr and stoi calls below can neither
    // run past the end nor throw.
    if (birth.size() != 14 || !birth.ends_with("000000") ||
        !std::ranges::all_of(birth, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int day = std::stoi(birth.substr(0, 2)), month = std::stoi(birth.substr(2, 2));
    const int year = std::stoi(birth.substr(4, 4));
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month has to be known to lie in 1 to 12 before it is used as an index into kDays below.
    // The current year itself is refused.
    if (year < kFirstYear || year >= currentYear() || month < 1 || month > 12 || day < 1)
        return std::nullopt;
    // "29022004000000" passes, since February 2004 allows 28 + 1 days; "29022003000000" fails, as
    // 29 is more than 28.
    if (day > kDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0))
        return std::nullopt;
    // Name and phone are not filled in here; updateProfile adds them once they have passed their
    // own checks.
    return PersonalData{.day = day, .month = month, .year = year};
}

/// "1.250.000", with a sign for a change.
std::string grouped(long long amount, bool signed_)
{
    std::string digits = std::to_string(amount < 0 ? -amount : amount);
    // Dots go in from the right, so the positions still to come do not shift: 1250000 becomes
    // "1250.000" at 4, then "1.250.000" at 1. The index is signed because short numbers start
    // below zero; "50" starts at -1 and gets no dot.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ".");
    // Zero carries no sign even when signed_ is set; 5000 gives "+5.000" with it and "5.000"
    // without.
    return (amount < 0 ? "-" : signed_ && amount > 0 ? "+" : "") + digits;
}

/// The value of one parameter of an undecoded query.
std::string queryValue(std::string_view query, std::string_view name)
{
    // The "=" must follow the name directly, so asking for "uid" does not pick up "uidx=5". The
    // first match wins, and a missing parameter looks the same as an empty one.
    for (const std::string& pair : words(query, '&'))
        if (pair.starts_with(name) && pair.size() > name.size() && pair[name.size()] == '=')
            return pair.substr(name.size() + 1);
    return {};
}

} // namespace

// The handlers capture this, so the object must stay at its address and outlive every call that
// the WebApi makes to them. The House is kept by reference and must live as long.
ProfileCalls::ProfileCalls(WebApi& api, House& house, const Deployment& deployment,
                           std::function<JsonObject(Account&, bool)> openSession)
    : house_(house), openSession_(std::move(openSession))
{
    // The game list is read once, here. gameRecord refuses ids that are not in it, and gameName
    // takes its titles from it; if an id is listed twice, the later title stays.
    const JsonDocument games(deployment.gameList);
    for (const JsonReader& game : games["data"].elements())
        gameNames_[game["gameid"].asInt()] = game["messfull"].asString();

    using Access = WebApi::Access;
    // The handlers for signed-in players dereference call.caller without a null test, so they rely
    // on the access level given here. "checknick" is open to anyone because its caller may not
    // have an account yet, and chooseName does not touch call.caller.
    api.add("updateprofile", Access::SignedIn, [this](const WebCall& call) { return updateProfile(call); });
    api.add("changepass", Access::SignedIn, [this](const WebCall& call) { return changePassword(call); });
    // Signed with the player's id before the game's, unlike the order in which they are sent.
    api.add("gettopachievementbyspecialgame", Access::SignedIn,
            [this](const WebCall& call) { return gameRecord(call); }, {"apiName", "uid", "gameid", "version", "did"});
    api.add("checknick", Access::Anyone, [this](const WebCall& call) { return chooseName(call); });
}

JsonObject ProfileCalls::updateProfile(const WebCall& call)
{
    Account& account = *call.caller;
    // Stored personal data is itself the mark that the one allowed update has been used, so this
    // test comes before any input is looked at.
    if (house_.profiles.personalData(account))
        return failure("Thông tin cá nhân đã được cập nhật, không thể thay đổi nữa.");
    const std::string fullName = fullNameOf(call["fullname"]);
    if (fullName.empty())
        return failure("Họ tên chỉ gồm chữ cái không dấu, chữ số, dấu cách và \"_\".");
    std::optional<PersonalData> data = birthOf(call["birth"]);
    if (!data)
        return failure("Ngày sinh không hợp lệ.");
    if (!isPhoneNumber(call["phone"]))
        return failure("Số điện thoại không hợp lệ.");
    data->fullName = fullName;
    data->phone = call["phone"];
    // Saved only after name, birth date and phone have all passed; a refused request therefore
    // leaves the profile open for another try.
    house_.profiles.setPersonalData(account, *data);
    return success(JsonArray{JsonObject{{"uid", std::to_string(account.id)},
                                        {"nick", account.nick},
                                        {"fullname", data->fullName},
                                        {"birthday", data->birth()},
                                        {"phone", data->phone},
                                        {"isInfoUpdated", "1"}}},
                   "Cập nhật thông tin thành công.");
}

JsonObject ProfileCalls::changePassword(const WebCall& call)
{
    Account& account = *call.caller;
    const std::string newPassword = call.decoded("newpassword");
    // The old password is checked first, so a caller who gets it wrong hears about that and not
    // about the length of the new one.
    if (!house_.accounts.hasPassword(account, call.decoded("oldpassword")))
        return failure("Mật khẩu cũ không đúng.");
    if (newPassword.size() < kShortestPassword)
        return failure("Mật khẩu mới phải có ít nhất 6 ký tự.");
    house_.accounts.setPassword(account, newPassword);
    // "pass" is what the game server takes in place of the password, and it stays the same.
    return success(JsonArray{JsonObject{{"uid", std::to_string(account.id)}, {"pass", account.gamePass}}},
                   "Đổi mật khẩu thành công.");
}

JsonObject ProfileCalls::gameRecord(const WebCall& call)
{
    const int gameId = leadingNumber(call["gameid"]);
    // Without this test an unlisted id would still go to the record lookup and be answered under
    // its bare number, which is what gameName falls back on.
    if (!gameNames_.contains(gameId))
        return failure("Không có trò chơi này.");
    const GameRecord record = house_.profiles.record(*call.caller, gameId);
    return success(JsonArray{JsonObject{
        {"gameid", gameId},
        {"list", JsonArray{JsonObject{{"gamenameupper", gameName(gameId)},
                                      {"uid", std::to_string(call.caller->id)},
                                      {"numwin", record.wins},
                                      {"numlose", record.losses},
                                      {"numdraw", record.draws},
                                      {"expsocre", record.exp},
                                      {"levelno", record.level()},
                                      {"time", record.lastPlayed.empty() ? "Chưa chơi" : record.lastPlayed}}}}}});
}

JsonObject ProfileCalls::chooseName(const WebCall& call)
{
    const std::string provider = call["provider"], socialId = call["socialid"];
    if ((provider != "facebook" && provider != "google") || socialId.empty() || call["socialtoken"].empty())
        return failure("Đăng nhập mạng xã hội không hợp lệ.");
    // Looked up before the name and phone are checked, so a repeated request reopens the linked
    // account whatever name it sends this time, instead of creating a second one.
    if (Account* known = house_.profiles.socialAccount(provider, socialId))
        return openSession_(*known, false); // the name was chosen before; the dialog asked again
    const std::string nick = call.decoded("displayname");
    if (!isNick(nick))
        return failure("Tên nhân vật dài 6 đến 20 ký tự, chỉ gồm chữ cái không dấu, chữ số và \"_\".");
    if (!isPhoneNumber(call["phone"]))
        return failure("Số điện thoại không hợp lệ.");
    // The account has no password of its own: the network vouches for it.
    Account* account = house_.accounts.create(nick, newSecret(), AccountCalls::kStartingGold);
    // No account comes back when the name is taken; nothing has been linked by then, so the player
    // can try again with another name.
    if (!account)
        return failure("Tên nhân vật đã có người dùng.");
    // Without this link the next sign-in would not find the account, and asking for the same name
    // again would be refused as taken.
    house_.profiles.linkSocialAccount(*account, provider, socialId);
    return openSession_(*account, true);
}

std::string ProfileCalls::personalLink(const std::string& type, const Account& caller)
{
    // Other types leave before pageKeys_ is touched, so they add no entry to it.
    if (type != "LichSuGold")
        return {};
    // operator[] adds an empty key for an account seen for the first time, which is then filled.
    // Later calls find it and return the same address, so links handed out earlier keep working.
    std::string& key = pageKeys_[caller.id];
    if (key.empty())
        key = newSecret();
    return fmt::format("{}?uid={}&key={}", kGoldHistoryPath, caller.id, key);
}

std::optional<std::string> ProfileCalls::personalPage(const HttpRequest& request)
{
    if (request.path != kGoldHistoryPath)
        return std::nullopt;
    // No session is consulted here: the uid names the account, and the key in the query is what
    // ties the request to it.
    const int id = leadingNumber(queryValue(request.query, "uid"));
    const auto key = pageKeys_.find(id);
    const Account* account = house_.accounts.find(id);
    // The order matters: key->second may be read only after the iterator is known not to be the
    // end. An account for which personalLink has not yet made a key has no entry and so gets no
    // page.
    if (key == pageKeys_.end() || !account || queryValue(request.query, "key") != key->second)
        return std::nullopt;
    return goldHistoryPage(*account);
}

std::string ProfileCalls::goldHistoryPage(const Account& account)
{
    const std::vector<GoldChange> changes = house_.profiles.goldHistory(account, kHistoryRows);
    // The current balance comes from the account itself, so it is shown even when no changes have
    // been recorded.
    std::string body = fmt::format("<p>Số vàng hiện có: <b>{} G</b></p>", grouped(account.gold, false));
    if (changes.empty())
        return linkedPageWith("Lịch sử vàng", body + R"(<div class="item"><h3>Chưa có giao dịch nào</h3>
<p>Vàng thắng thua trong mỗi ván sẽ được ghi lại tại đây, mới nhất ở trên cùng.</p></div>)");
    body += "<table><tr><th>Thời gian</th><th>Nội dung</th><th>Thay đổi</th><th>Còn lại</th></tr>";
    // A change with a game id is labelled with the title of that game, and one with id 0 with its
    // own text. The label is escaped so that markup characters in it show as text. Losses get the
    // first colour; gains and zero get the second.
    for (const GoldChange& change : changes)
        body += fmt::format(
            R"(<tr><td>{}</td><td>{}</td><td style="color: {}; font-weight: bold">{} G</td>)"
            R"(<td>{} G</td></tr>)",
            change.at, text::escapeHtml(change.gameId != 0 ? "Ván " + gameName(change.gameId) : change.what),
            change.change < 0 ? "#ff7b6b" : "#ffd866", grouped(change.change, true), grouped(change.balance, false));
    return linkedPageWith("Lịch sử vàng", body + "</table>");
}

std::string ProfileCalls::gameName(int gameId) const
{
    // find is used because operator[] would add an empty name for an unknown id and cannot be
    // called in a const method.
    const auto found = gameNames_.find(gameId);
    return found == gameNames_.end() ? std::to_string(gameId) : found->second;
}

} // namespace sandbox
