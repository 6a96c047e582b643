/*
 * Answers the guild owner's questions about gold and points: the default and permitted dates, a
 * search over the members, and six kinds of history. A call with dates passes through ownersRange,
 * which turns the client's days into ISO text and yields either a refusal or the guild with its
 * range. The ledger is then read for that range, summed or filtered in memory, and turned into
 * rows with dates in the client's form again. One ManagementCalls object, shared by the four
 * handlers, does the work; it keeps nothing between calls but the reference to the house.
 */
#include "sandbox/web/GuildManagementCalls.h"

#include "base/Text.h"
#include "sandbox/support/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <map>
#include <memory>
#include <variant>

namespace sandbox {
namespace {

constexpr auto kSignedIn = WebApi::Access::SignedIn;
/// How far back the histories open by default, and how far back they may be searched.
constexpr int kDefaultDays = 30;
constexpr int kSearchableDays = 180;
// Limits the transfer tables; the other histories and the member search send every row they find.
constexpr std::size_t kMostRows = 200;
constexpr const char* kDateFormat = "dd/MM/yyyy";

/// "dd/mm/yyyy" as the client's date picker writes it, into "yyyy-mm-dd"; nothing for anything else.
std::optional<std::string> isoDay(const std::string& text)
{
    int numbers[3] = {};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        const auto [next, error] = std::from_chars(at, end, numbers[i]);
        // The first two numbers must each be followed by a slash, and next is compared with end
        // before it is read. from_chars skips no spaces, so " 5/3/2024" is refused.
        if (error != std::errc() || next == at || (i < 2 && (next == end || *next != '/')))
            return std::nullopt;
        at = i < 2 ? next + 1 : next;
    }
    // Lets the calendar judge the day: 29/02/2024 passes, 29/02/2023 doesn't.
    const std::chrono::year_month_day day{std::chrono::year(numbers[2]),
                                          std::chrono::month(static_cast<unsigned>(numbers[1])),
                                          std::chrono::day(static_cast<unsigned>(numbers[0]))};
    // Text left over after the year, as in "5/3/2024x", is refused too. The year limits keep it at
    // four digits, which comparing the results as text depends on.
    if (at != end || !day.ok() || numbers[2] < 2000 || numbers[2] > 2200)
        return std::nullopt;
    // The zero padding makes text order equal date order: "5/3/2024" becomes "2024-03-05", which
    // sorts before "2024-11-01".
    return fmt::format("{:04}-{:02}-{:02}", numbers[2], numbers[1], numbers[0]);
}

/// "yyyy-mm-dd[ hh:mm:ss]" as the client shows it: "dd/mm/yyyy[ hh:mm]".
std::string shownDate(const std::string& iso)
{
    // Needs at least the ten characters of a date; substr throws std::out_of_range when the text
    // is shorter than its start position, an empty one included.
    std::string shown = iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);
    // Sixteen characters reach to the minutes: "2024-03-05 14:30:00" gives "05/03/2024 14:30", and
    // the seconds are dropped.
    if (iso.size() >= 16)
        shown += " " + iso.substr(11, 5);
    return shown;
}

/// An amount as typed, with or without dots between its groups; empty reads as 0, anything else as nothing.
std::optional<long long> amountIn(std::string text)
{
    // Dots are removed wherever they stand, so "5.000.000" reads as 5000000 and a lone "." counts
    // as empty.
    std::erase(text, '.');
    if (text.empty())
        return 0;
    long long amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // Refuses text after the digits ("12a"), numbers too large for long long, and negative ones.
    if (error != std::errc() || end != text.data() + text.size() || amount < 0)
        return std::nullopt;
    return amount;
}

// Lowers byte by byte for searches that ignore case. In the default C locale this changes ASCII
// letters alone, so accented Vietnamese letters in UTF-8 must match exactly.
std::string lowered(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Two ISO days, "yyyy-mm-dd", with from not after to once ownersRange has built it.
struct Range {
    std::string from;
    std::string to;
};

// Does the work behind the handlers. The public methods each answer a call or help to, while the
// private ones each produce one or two of the tables that history() chooses from.
class ManagementCalls {
public:
    explicit ManagementCalls(House& house) : house_(house) {}

    // Asks SQLite for the date, so "today" follows the server's local time zone and comes back in
    // ISO form.
    std::string today() { return house_.database.run("SELECT date('now', 'localtime')")[0][0]; }
    std::string daysAgo(int days)
    {
        // The number of days is bound as a date modifier, such as "-30 days", and applied after
        // the change to local time.
        return house_.database.run("SELECT date('now', 'localtime', ?)", {fmt::format("-{} days", days)})[0][0];
    }

    JsonObject dates()
    {
        const std::string now = shownDate(today());
        // The end and the current day come from one reading of the clock, so they agree even
        // around midnight. "month" is the same span in whole months: 30 / 30 = 1.
        return success(JsonObject{{"format", kDateFormat},
                                  {"begin", shownDate(daysAgo(kDefaultDays))},
                                  {"end", now},
                                  {"curent", now},
                                  {"month", kDefaultDays / 30},
                                  {"prev", kDefaultDays}});
    }

    JsonObject bounds()
    {
        const std::string first = shownDate(daysAgo(kSearchableDays));
        const std::string last = shownDate(today());
        return success(JsonObject{{"format", kDateFormat},
                                  {"mindate", first},
                                  {"maxdate", last},
                                  {"message", fmt::format("Tra cứu từ {} đến {}.", first, last)}});
    }

    /// The owner's guild and the two days of the call, or the refusal to send.
    std::variant<JsonObject, std::pair<Guild, Range>> ownersRange(const WebCall& call)
    {
        const std::optional<Guild> guild = house_.guilds.ownedBy(*call.caller);
        if (!guild)
            return failure("Chỉ bang chủ mới xem được sổ vàng của bang.");
        const std::optional<std::string> from = isoDay(call["from"]);
        const std::optional<std::string> to = isoDay(call["to"]);
        if (!from || !to)
            return failure("Ngày tra cứu không hợp lệ.");
        // Comparing text is enough, since both days are padded ISO dates. Equal days pass and ask
        // for a single day.
        if (*from > *to)
            return failure("Ngày bắt đầu phải trước ngày kết thúc.");
        return std::pair{*guild, Range{*from, *to}};
    }

    // Gives an empty nick for an account that can't be found, so an old ledger line still gets its
    // row.
    std::string nickOf(int accountId)
    {
        const Account* account = house_.accounts.find(accountId);
        return account ? account->nick : "";
    }

    /// What each member gave and received between the two days.
    JsonObject search(const WebCall& call)
    {
        auto checked = ownersRange(call);
        if (auto* refusal = std::get_if<JsonObject>(&checked))
            return *refusal;
        // These names refer into checked, which therefore has to stay alive until the reply is
        // built.
        const auto& [guild, range] = std::get<std::pair<Guild, Range>>(checked);
        // 1 asks for members who gave at least so much gold, 2 for at least so many points, 3 for
        // an account id, 4 for part of a nick or name.
        const int criterion = leadingNumber(call["criterion"]);
        const std::string value = call.decoded("search");
        // A name is not a number, so criterion 4 skips amountIn and uses 0 as a filler; otherwise
        // every search by name would be refused.
        const std::optional<long long> least = criterion == 4 ? 0 : amountIn(value);
        if (criterion < 1 || criterion > 4 || !least)
            return failure("Giá trị tra cứu không hợp lệ.");

        struct Sums {
            long long gold = 0, points = 0, fund = 0, owner = 0;
        };
        // Starts each present member at zero, so those with no ledger line in the range can still
        // be found, for example by name or with a least amount of 0.
        std::map<int, Sums> sums;
        for (const GuildMember& member : house_.guilds.members(guild))
            sums[member.accountId];
        // Reads one kind of ledger line and lets field add it to the right sums. Lines of accounts
        // that are no longer members find no entry and are dropped.
        const auto add = [&](LedgerKind kind, auto field) {
            for (const LedgerLine& line : house_.guilds.ledger(guild, kind, range.from, range.to))
                if (const auto member = sums.find(line.accountId); member != sums.end())
                    field(member->second, line);
        };
        add(LedgerKind::Contribution, [](Sums& sum, const LedgerLine& line) {
            sum.gold += line.gold;
            sum.points += line.points;
        });
        add(LedgerKind::FundTransfer, [](Sums& sum, const LedgerLine& line) { sum.fund += line.gold; });
        add(LedgerKind::OwnerTransfer, [](Sums& sum, const LedgerLine& line) { sum.owner += line.gold; });

        std::vector<std::pair<int, Sums>> found;
        for (const auto& [id, sum] : sums) {
            const Account* account = house_.accounts.find(id);
            if (!account)
                continue;
            // With nothing typed every criterion lets all members through: the least amount is 0,
            // id 0 stands for everyone, and an empty text is found in any nick.
            const bool matches = criterion == 1   ? sum.gold >= *least
                                 : criterion == 2 ? sum.points >= *least
                                 : criterion == 3
                                     ? *least == 0 || id == *least
                                     : lowered(account->nick).find(lowered(value)) != std::string::npos ||
                                           lowered(account->name).find(lowered(value)) != std::string::npos;
            if (matches)
                found.emplace_back(id, sum);
        }
        // Largest first, by points for criterion 2 and by gold for the rest. The sort is stable
        // and the map runs by id, so equal members stay in order of id.
        std::ranges::stable_sort(found, [criterion](const auto& a, const auto& b) {
            return criterion == 2 ? a.second.points > b.second.points : a.second.gold > b.second.gold;
        });
        JsonArray rows;
        for (const auto& [id, sum] : found)
            rows.add(JsonObject{{"uid", id},
                                {"puid", id},
                                {"nick", nickOf(id)},
                                {"goldCont", sum.gold},
                                {"expCont", sum.points},
                                {"assgoldTransfer", sum.fund},
                                {"ownerGoldTransfer", sum.owner}});
        // The owner's gold is the present balance of the account and has nothing to do with the
        // range searched.
        const Account* owner = house_.accounts.find(guild.ownerId);
        return success(JsonObject{{"format", kDateFormat},
                                  {"assCoin", guild.gold},
                                  {"ownerGold", owner ? owner->gold : 0},
                                  {"data", rows}},
                       found.empty() ? "Không có thành viên nào hợp điều kiện." : "");
    }

    // Picks the table by the call's kind after the same owner and date checks as search(). Kinds 1
    // and 2 share one method and differ in the ledger read; 3 and 4 share another and differ in
    // whether gold or points filter and sort.
    JsonObject history(const WebCall& call)
    {
        auto checked = ownersRange(call);
        if (auto* refusal = std::get_if<JsonObject>(&checked))
            return *refusal;
        const auto& [guild, range] = std::get<std::pair<Guild, Range>>(checked);
        switch (leadingNumber(call["kind"])) {
        case 1: return transfers(guild, range, LedgerKind::FundTransfer, call);
        case 2: return transfers(guild, range, LedgerKind::OwnerTransfer, call);
        case 3: return contributions(guild, range, false, call);
        case 4: return contributions(guild, range, true, call);
        case 5: return levelGifts(guild, range);
        case 6: return revenue(guild, range);
        default: return failure("Loại lịch sử không có.");
        }
    }

private:
    /// Searched by account code (field 1), by nickname (2), or not at all (0).
    JsonObject transfers(const Guild& guild, const Range& range, LedgerKind kind, const WebCall& call)
    {
        const std::string search = call.decoded("search");
        const int field = leadingNumber(call["field"]);
        JsonArray rows;
        long long total = 0;
        int index = 0;
        for (const LedgerLine& line : house_.guilds.ledger(guild, kind, range.from, range.to)) {
            const std::string nick = nickOf(line.accountId);
            // The code must match whole and the nick in part: "12" in field 1 finds account 12 but
            // not 123. With a search text, a field other than 0, 1 or 2 matches nothing.
            const bool matches = search.empty() || field == 0 ||
                                 (field == 1 && std::to_string(line.accountId) == search) ||
                                 (field == 2 && lowered(nick).find(lowered(search)) != std::string::npos);
            if (!matches || static_cast<std::size_t>(index) == kMostRows)
                continue;
            // Added after the limit is tested, so totalGold is the sum of the rows sent.
            total += line.gold;
            rows.add(
                JsonObject{{"index", ++index}, {"date", shownDate(line.when)}, {"gold", line.gold}, {"nick", nick}});
        }
        return success(JsonObject{{"totalGold", total}, {"data", rows}});
    }

    /// Each member's gifts between the two days, of at least the amount searched, by gold or by points.
    JsonObject contributions(const Guild& guild, const Range& range, bool byPoints, const WebCall& call)
    {
        const std::optional<long long> least = amountIn(call.decoded("search"));
        if (!least)
            return failure("Giá trị tra cứu không hợp lệ.");
        struct Given {
            long long gold = 0, points = 0;
        };
        // Filled from ledger lines, not from the member list, so former members who gave in the
        // range appear here, unlike in search(), and members who gave nothing don't.
        std::map<int, Given> inRange;
        std::map<int, Given> ever;
        for (const LedgerLine& line : house_.guilds.ledger(guild, LedgerKind::Contribution, range.from, range.to)) {
            inRange[line.accountId].gold += line.gold;
            inRange[line.accountId].points += line.points;
        }
        // The two bounds sort before and after every day isoDay can return, so this reads the
        // whole ledger for the lifetime totals shown beside those of the range.
        for (const LedgerLine& line :
             house_.guilds.ledger(guild, LedgerKind::Contribution, "0000-00-00", "9999-12-31")) {
            ever[line.accountId].gold += line.gold;
            ever[line.accountId].points += line.points;
        }
        std::vector<std::pair<int, Given>> found;
        // An empty search gives a least amount of 0, which keeps everyone who gave in the range.
        for (const auto& [id, given] : inRange)
            if ((byPoints ? given.points : given.gold) >= *least)
                found.emplace_back(id, given);
        std::ranges::stable_sort(found, [byPoints](const auto& a, const auto& b) {
            return byPoints ? a.second.points > b.second.points : a.second.gold > b.second.gold;
        });
        JsonArray rows;
        long long totalGold = 0;
        long long totalPoints = 0;
        int index = 0;
        // The totals cover the members left by the filter, and their gifts in the range, not the
        // lifetime sums.
        for (const auto& [id, given] : found) {
            totalGold += given.gold;
            totalPoints += given.points;
            rows.add(JsonObject{{"index", ++index},
                                {"uid", id},
                                {"gold", given.gold},
                                {"exp", given.points},
                                {"totalGold", ever[id].gold},
                                {"totalExp", ever[id].points},
                                {"NickName", nickOf(id)}});
        }
        return success(JsonObject{{"totalGold", totalGold}, {"totalExp", totalPoints}, {"data", rows}});
    }

    /// A member's bonus is half for the gold given, three tenths for the points, and the rest for signing in.
    JsonObject levelGifts(const Guild& guild, const Range& range)
    {
        std::map<int, long long> given;
        // Counts gifts from the beginning up to the end of the range, not from its start, because
        // the table shows what a member had gathered by then.
        for (const LedgerLine& line : house_.guilds.ledger(guild, LedgerKind::Contribution, "0000-00-00", range.to))
            given[line.accountId] += line.gold;
        JsonArray rows;
        long long collected = 0;
        long long bonus = 0;
        int index = 0;
        std::vector<LedgerLine> gifts = house_.guilds.ledger(guild, LedgerKind::LevelGift, range.from, range.to);
        // Sorts a local copy by gold, largest first; equal gifts keep the ledger's order.
        std::ranges::stable_sort(gifts, std::ranges::greater(), &LedgerLine::gold);
        for (const LedgerLine& line : gifts) {
            // Both shares round down and goldLogin takes what remains, so the three parts add up
            // to the gift: 1001 splits into 500, 300 and 201.
            const long long forGold = line.gold / 2;
            const long long forPoints = line.gold * 3 / 10;
            collected += given[line.accountId];
            bonus += line.gold;
            rows.add(JsonObject{{"index", ++index},
                                {"nick", nickOf(line.accountId)},
                                {"goldTichLuy", given[line.accountId]},
                                {"goldTangTichLuy", forGold},
                                {"expTichLuy", line.points},
                                {"goldExp", forPoints},
                                {"goldLogin", line.gold - forGold - forPoints},
                                {"goldTang", line.gold},
                                {"create", shownDate(line.when)}});
        }
        return success(JsonObject{{"upLevel", guild.level},
                                  {"upGold", bonus},
                                  {"totalGoldCollect", collected},
                                  {"totalGoldBonus", bonus},
                                  {"data", rows}});
    }

    // One row for each revenue line of the range, numbered from 1, so the last index is also the
    // row count sent as totalRow.
    JsonObject revenue(const Guild& guild, const Range& range)
    {
        JsonArray rows;
        long long total = 0;
        int index = 0;
        for (const LedgerLine& line : house_.guilds.ledger(guild, LedgerKind::Revenue, range.from, range.to)) {
            // The total is taken from the same lines that make the rows, with no limit on their
            // number.
            total += line.gold;
            rows.add(JsonObject{{"Stt", ++index},
                                {"Date", shownDate(line.when.substr(0, 10))},
                                {"Revenue", line.gold},
                                {"RevenueString", line.gold}});
        }
        return success(JsonObject{{"totalRow", index}, {"totalRevenue", total}, {"data", rows}});
    }

    House& house_;
};

} // namespace

void addGuildManagementCalls(WebApi& api, House& house)
{
    // Each handler keeps its own share of the object, so it lives as long as any of them. It
    // refers to the house without owning it, so the house must live longer still.
    const auto calls = std::make_shared<ManagementCalls>(house);
    api.add("GetHistoryGoldAssociationDistanceDate", kSignedIn, [calls](const WebCall&) { return calls->dates(); });
    api.add("GetMinMaxSearchManageAssociation", kSignedIn, [calls](const WebCall&) { return calls->bounds(); });
    api.add("GetSearchManageAssociation", kSignedIn, [calls](const WebCall& call) { return calls->search(call); });
    api.add("GetHistoryGoldAssociation", kSignedIn, [calls](const WebCall& call) { return calls->history(call); });
}

} // namespace sandbox
