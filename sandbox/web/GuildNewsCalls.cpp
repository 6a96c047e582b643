/*
 * Builds the guild top lists, a guild's news and honours, and the web pages of one guild. Each top
 * list request goes through allGuilds, which recomputes the members' totals, then a sort by the
 * list's own figure, then topRow. The page functions write HTML and hand it to linkedPageWith,
 * which inserts it unchanged, so text that people typed is escaped here first. The handlers keep a
 * reference to the House, so it must outlive the WebApi.
 */
#include "sandbox/web/GuildNewsCalls.h"

#include "base/Text.h"
#include "sandbox/support/LocalTime.h"
#include "sandbox/support/Strings.h"
#include "sandbox/web/Pages.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace sandbox {
namespace {

// GetListNewsAss dereferences call.caller without a null check, so it relies on this access level
// to supply one.
constexpr auto kSignedIn = WebApi::Access::SignedIn;
// Upper bound for the count a client sends to a top list; a larger request is cut down, not
// refused.
constexpr int kLongestTop = 50;
constexpr int kLongestHonours = 10;
/// The points of each level, as the guilds earn them.
constexpr long long kPointsPerLevel = 5'000;
/// A tenth of what the members give comes back to them as rewards.
constexpr long long kRewardShare = 10;

/// "48.500.000", as the client shows gold.
std::string grouped(long long amount)
{
    // The sign is taken off first and put back at the end. Left in the string, -500000 would come
    // out as "-.500.000".
    std::string digits = std::to_string(amount < 0 ? -amount : amount);
    // Dots go in from the right, so an insertion doesn't shift the places still to come. For
    // 48500000 they go in at 5 and then at 2, and at -1 the loop ends. The index is signed because
    // it can drop below zero, and stopping at zero keeps "500" from gaining a leading dot.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ".");
    return (amount < 0 ? "-" : "") + digits;
}

int currentMonth()
{
    // tm_mon counts from 0, so January needs the added 1.
    return localCalendar(std::chrono::system_clock::now()).tm_mon + 1;
}

// A copy of one guild with the totals worked out from its members, so that sorting and row
// building need no further lookups.
struct GuildFigures {
    Guild guild;
    int members = 0;
    long long contributed = 0;
    std::string ownerNick;
};

// Nothing is cached: every call walks the members of each listed guild again, so the figures are
// as fresh as the House's.
std::vector<GuildFigures> allGuilds(House& house)
{
    std::vector<GuildFigures> guilds;
    // A guild that byLevel leaves out can't enter any top list, however high its figure. The order
    // given here also decides ties later.
    for (const Guild& guild : house.guilds.byLevel(1'000)) {
        GuildFigures figures{.guild = guild};
        for (const GuildMember& member : house.guilds.members(guild)) {
            ++figures.members;
            figures.contributed += member.contribution;
        }
        // The owner's account may not be found; the guild is still listed, with an empty nick.
        const Account* owner = house.accounts.find(guild.ownerId);
        figures.ownerNick = owner ? owner->nick : "";
        guilds.push_back(std::move(figures));
    }
    return guilds;
}

// All the top lists share this row, whichever figure ranked them. At level 3 the next level is
// shown at 3 * 5'000 = 15'000 points. The reward is a whole-number division, so 1'239 contributed
// gives 123.
JsonObject topRow(const GuildFigures& figures)
{
    const Guild& guild = figures.guild;
    return {{"assid", guild.id},
            {"assname", guild.name},
            {"assgold", guild.gold},
            {"asslevel", guild.level},
            {"assexp", guild.points},
            {"assexpNextLevel", static_cast<long long>(guild.level) * kPointsPerLevel},
            {"assmember", figures.members},
            {"assOwnerId", guild.ownerId},
            {"assOwnerPid", guild.ownerId},
            {"assOwner", figures.ownerNick},
            {"assavatar", guild.picture},
            {"assReward", figures.contributed / kRewardShare},
            {"assGoldRevene", guild.gold + figures.contributed},
            {"assGoldContribute", figures.contributed},
            {"month", currentMonth()}};
}

using RankedBy = std::function<long long(const GuildFigures&)>;

/// A top list: the guilds by the figure, the highest first, at most the count asked for.
void addTop(WebApi& api, House& house, const std::string& name, RankedBy rankedBy)
{
    // The ranking function is moved into the handler because it must live on after addTop returns.
    api.add(name, kSignedIn, [&house, rankedBy = std::move(rankedBy)](const WebCall& call) {
        std::vector<GuildFigures> guilds = allGuilds(house);
        // The figure is the sort's projection and std::greater puts the highest first. The sort is
        // stable, so guilds with equal figures keep the order of allGuilds.
        std::ranges::stable_sort(guilds, std::greater{}, rankedBy);
        // Clamping before the cast matters: a negative count turned into size_t would become huge
        // and list everything. With the clamp it becomes 0 and gives no rows.
        const auto count = static_cast<std::size_t>(std::clamp(leadingNumber(call["count"]), 0, kLongestTop));
        JsonArray rows;
        for (std::size_t i = 0; i < guilds.size() && i < count; ++i)
            rows.add(topRow(guilds[i]));
        // The month is a label on the answer; no figure here is selected by it.
        return success(JsonObject{{"month", currentMonth()}, {"data", rows}});
    });
}

// The author is looked up for each article, and one who can't be found leaves the nick empty while
// the article is still sent.
JsonObject articleRow(House& house, const Guild& guild, const GuildArticle& article)
{
    const Account* author = house.accounts.find(article.authorId);
    return {{"ArticleID", article.id},
            {"AssociationID", guild.id},
            {"AssociationName", guild.name},
            {"AssImagePath", guild.picture},
            {"UserID", static_cast<long long>(article.authorId)},
            {"NickName", author ? author->nick : ""},
            {"Title", article.title},
            {"Body", article.body},
            {"CategoryID", 1},
            {"CreatedDate", article.posted}};
}

// An unknown article still yields a page that says so, unlike an unknown guild in guildPageAt,
// which yields an empty string.
std::string articlePage(House& house, int id)
{
    const std::optional<GuildArticle> article = house.guilds.article(id);
    if (!article)
        return linkedPageWith("Tin bang hội", "<div class=\"item\"><h3>Bài viết không còn nữa</h3></div>");
    // The guild and the author are looked up separately from the article, and either may be
    // missing; its place on the page is then blank.
    const std::optional<Guild> guild = house.guilds.find(article->guildId);
    const Account* author = house.accounts.find(article->authorId);
    return linkedPageWith(text::escapeHtml(article->title),
                          fmt::format(R"(<p class="date">{} · {} · bang {}</p><div class="item"><p>{}</p></div>)",
                                      text::escapeHtml(article->posted), text::escapeHtml(author ? author->nick : ""),
                                      text::escapeHtml(guild ? guild->name : ""), text::escapeHtml(article->body)));
}

std::string discussionPage(House& house, const Guild& guild)
{
    std::string topics;
    // Only the first page of the news is shown, with date, author and title but no body.
    for (const GuildArticle& article : house.guilds.news(guild, 1)) {
        const Account* author = house.accounts.find(article.authorId);
        topics += fmt::format(R"(<div class="item"><span class="date">{} · {}</span><h3>{}</h3></div>)",
                              text::escapeHtml(article.posted), text::escapeHtml(author ? author->nick : ""),
                              text::escapeHtml(article.title));
    }
    if (topics.empty())
        topics = R"(<div class="item"><h3>Chưa có chủ đề nào</h3><p>Hãy mở lời trước với cả bang!</p></div>)";
    return linkedPageWith("Thảo luận bang " + text::escapeHtml(guild.name), topics);
}

std::string quickNewsPage(House& house, const Guild& guild)
{
    const std::vector<GuildMember> members = house.guilds.members(guild);
    // On an empty guild max_element would return the end, which must not be dereferenced, hence
    // the null. Otherwise this points into members, so that vector must stay alive and unchanged
    // until the last use. Of equal givers the first one wins.
    const GuildMember* mostGiven =
        members.empty() ? nullptr : &*std::ranges::max_element(members, {}, &GuildMember::contribution);
    const Account* giver = mostGiven ? house.accounts.find(mostGiven->accountId) : nullptr;
    std::string html =
        fmt::format(R"(<table><tr><th>Cấp</th><th>Điểm</th><th>Thành viên</th><th>Quỹ bang</th></tr>)"
                    R"(<tr><td>{}</td><td>{}</td><td>{} / {}</td><td class="gold">{} G</td></tr></table>)",
                    guild.level, grouped(guild.points), members.size(), guild.memberLimit, grouped(guild.gold));
    // A non-null giver implies a non-null mostGiven, so the contribution can be read inside.
    if (giver)
        html += fmt::format(
            R"(<div class="item"><h3>Cống hiến nhiều nhất</h3><p><b>{}</b> đã góp {} G cho quỹ bang.</p></div>)",
            text::escapeHtml(giver->nick), grouped(mostGiven->contribution));
    const std::vector<GuildArticle> latest = house.guilds.news(guild, 1);
    if (!latest.empty())
        html += fmt::format(R"(<div class="item"><span class="date">{}</span><h3>{}</h3></div>)",
                            text::escapeHtml(latest.front().posted), text::escapeHtml(latest.front().title));
    return linkedPageWith("Tin nhanh bang " + text::escapeHtml(guild.name), html);
}

} // namespace

// Each top list pairs a call name with the figure that ranks it. For the rising guilds, 7'500
// points leave 2'500 within the level, and 2'500 * 1'000 / 5'000 = 500 thousandths. Multiplying
// before dividing matters, since 2'500 / 5'000 alone would be 0.
void addGuildNewsCalls(WebApi& api, House& house)
{
    addTop(api, house, "LoadTopStrongAssInMonth", [](const GuildFigures& g) { return g.guild.points; });
    addTop(api, house, "LoadTopDepositAssInMonth", [](const GuildFigures& g) { return g.guild.gold + g.contributed; });
    addTop(api, house, "LoadTopContributedAssInMonth", [](const GuildFigures& g) { return g.contributed; });
    addTop(api, house, "LoadTopPhuBang", [](const GuildFigures& g) { return g.guild.gold; });
    // Dividing makes near figures tie: 1'239 and 1'231 both rank as 123 and keep their earlier
    // order.
    addTop(api, house, "LoadTopAssHighRewardUser", [](const GuildFigures& g) { return g.contributed / kRewardShare; });
    // The rising guilds: the nearest to their next level, in thousandths of the way.
    addTop(api, house, "LoadTopAssGradeUpLevel",
           [](const GuildFigures& g) { return g.guild.points % kPointsPerLevel * 1'000 / kPointsPerLevel; });

    // The news of the caller's own guild. The page is not signed.
    api.add("GetListNewsAss", kSignedIn,
            [&](const WebCall& call) {
                // The guild comes from the caller, not from a parameter, so a player reads the
                // news of his own guild.
                const std::optional<Guild> guild = house.guilds.of(*call.caller);
                if (!guild)
                    return failure("Bạn chưa ở trong bang hội nào.");
                JsonArray articles;
                for (const GuildArticle& article : house.guilds.news(*guild, leadingNumber(call["page"])))
                    articles.add(articleRow(house, *guild, article));
                return success(JsonObject{{"data", articles}});
            },
            {"apiName", "uid", "version", "did"});

    // Any guild's honours: its members by what they gave.
    api.add("GetTopUserContributeAssociation", kSignedIn, [&](const WebCall& call) {
        const std::optional<Guild> guild = house.guilds.find(leadingNumber(call["assid"]));
        if (!guild)
            return failure("Bang hội không tồn tại.");
        std::vector<GuildMember> members = house.guilds.members(*guild);
        std::ranges::stable_sort(members, std::greater{}, &GuildMember::contribution);
        const auto count = static_cast<std::size_t>(std::clamp(leadingNumber(call["count"]), 0, kLongestHonours));
        JsonArray rows;
        std::size_t listed = 0;
        for (const GuildMember& member : members) {
            const Account* account = house.accounts.find(member.accountId);
            // This goes on to the next member without counting, so a member without an account
            // doesn't use up one of the places.
            if (!account || listed >= count)
                continue;
            ++listed;
            rows.add(JsonObject{{"uid", account->id},
                                {"puid", account->id},
                                {"nick", account->nick},
                                {"avatar", account->avatar},
                                {"contribute", member.contribution},
                                {"curcoin", account->gold}});
        }
        // The key is "Data" with a capital here, while the top lists and the news use "data".
        return success(JsonObject{{"month", currentMonth()}, {"Data", rows}});
    });
}

std::string guildPageAt(House& house, std::string_view path, const WebCall& call)
{
    constexpr std::string_view kLinks = "/pages/link/";
    // Without an id there is no particular guild or article to show, so the path is left to other
    // pages. Pages.cpp holds a general page for each of the three types.
    if (!path.starts_with(kLinks) || call["id"].empty())
        return {};
    const std::string_view type = path.substr(kLinks.size());
    const int id = leadingNumber(call["id"]);
    // For this type the id is an article's; for the two others it is a guild's. It must therefore
    // be handled before the guild lookup below.
    if (type == "SuKienBangHoi")
        return articlePage(house, id);
    if (type != "ThaoLuanBangHoi" && type != "TinNhanhBangHoi")
        return {};
    const std::optional<Guild> guild = house.guilds.find(id);
    if (!guild)
        return {};
    return type == "ThaoLuanBangHoi" ? discussionPage(house, *guild) : quickNewsPage(house, *guild);
}

} // namespace sandbox
