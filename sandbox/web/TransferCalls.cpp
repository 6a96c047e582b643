#include "sandbox/web/TransferCalls.h"

#include "base/Text.h"
#include "sandbox/server/Lobby.h"
#include "sandbox/server/User.h"
#include "sandbox/support/Crypto.h"
#include "sandbox/support/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace sandbox {
namespace {

constexpr auto kSignedIn = WebApi::Access::SignedIn;
constexpr std::chrono::hours kDay{24};
constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestPassword = 50;
constexpr int kLatestShown = 50;
constexpr long long kMostStars = 1'000'000'000;

std::string gold(long long amount)
{
    return text::groupDigits(amount, '.');
}

/// A whole number of decimal digits only, as the client sends amounts; nothing else is read as one.
std::optional<long long> amountIn(const std::string& text)
{
    long long amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    if (text.empty() || text.front() == '-' || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return amount;
}

JsonObject goldReply(long long current, long long max, std::string_view message = {})
{
    return success(JsonArray{JsonObject{{"currentgold", std::to_string(current)}, {"maxgold", std::to_string(max)}}},
                   message);
}

} // namespace

const std::vector<StarCard>& TransferCalls::catalogue()
{
    static const std::vector<StarCard> cards{
        {1, "viettel_10", "Viettel", 10'000, 100}, {2, "viettel_20", "Viettel", 20'000, 200},
        {3, "viettel_50", "Viettel", 50'000, 500}, {4, "mobi_10", "Mobifone", 10'000, 100},
        {5, "mobi_20", "Mobifone", 20'000, 200},   {6, "mobi_50", "Mobifone", 50'000, 500},
        {7, "vina_10", "Vinaphone", 10'000, 100},  {8, "vina_20", "Vinaphone", 20'000, 200},
        {9, "vina_50", "Vinaphone", 50'000, 500},  {10, "viettel_100", "Viettel", 100'000, 1'000},
    };
    return cards;
}

TransferCalls::TransferCalls(WebApi& api, House& house) : house_(house)
{
    house_.database.run("CREATE TABLE IF NOT EXISTS second_password (account INTEGER PRIMARY KEY, hash TEXT)");
    house_.database.run("CREATE TABLE IF NOT EXISTS star_exchange (id INTEGER PRIMARY KEY, account INTEGER,"
                        " prize TEXT, made TEXT DEFAULT (strftime('%H:%M %d/%m/%Y', 'now', 'localtime')))");

    const auto route = [&](const char* name, JsonObject (TransferCalls::*handler)(const WebCall&),
                           std::vector<std::string> signedParameters = {}) {
        api.add(
            name, kSignedIn, [this, handler](const WebCall& call) { return (this->*handler)(call); },
            std::move(signedParameters));
    };
    route("chuyengold_getmaxgold", &TransferCalls::maxGold);
    // The client signs the device id twice in this one.
    route("transfergold", &TransferCalls::transferGold, {"apiName", "uid", "nick", "amount", "did", "version", "did"});
    route("checkwalletinfo", &TransferCalls::walletInfo);
    route("GetMaxTransferGoldAssociation", &TransferCalls::guildMax);
    route("TransferAssociation", &TransferCalls::transferFromGuild);
    route("FncExchangeCardChangeStars", &TransferCalls::exchangeCard);
    route("FncExchangeGoldChangeStars", &TransferCalls::exchangeGold);
    route("FncTopNewExchangeCard", &TransferCalls::latestExchanges);
    api.add("FncGetStars", kSignedIn, [](const WebCall& call) {
        return success(JsonObject{{"star", call.caller->stars}});
    });
    api.add("FncCardChangeStars", kSignedIn, [](const WebCall&) {
        JsonArray cards;
        for (const StarCard& card : catalogue())
            cards.add(
                JsonObject{{"Id", card.id},
                           {"TenVatPham", card.name},
                           {"SaoDoi", card.stars},
                           {"ImagePath", ""},
                           // Price, operator, kind and value, as the client lays out its cell.
                           {"Description", fmt::format("{}_{}_the_{}", card.stars, card.operatorName, card.value)}});
        return success(cards);
    });
}

long long TransferCalls::allowanceToday(const Account& sender)
{
    const long long day = house_.scheduler.now() / kDay;
    DaySent& sent = sentToday_[sender.id];
    if (sent.day != day)
        sent = {.day = day};
    return kDailyLimit - sent.gold;
}

Account* TransferCalls::receiverNamed(const Account& sender, const std::string& name) const
{
    if (Account* person = house_.accounts.find(name))
        return person;
    // Bots have no web account: the one meant is the one the sender sees. A tournament's bots play for its chips
    // under a mask, so no gold reaches them.
    const User* self = house_.user(sender.id);
    const auto nearness = [self](const User& bot) {
        if (self && self->table && bot.table == self->table)
            return 0;
        return self && self->lobby && bot.lobby == self->lobby ? 1 : 2;
    };
    User* nearest = nullptr;
    for (const auto& [id, user] : house_.users) {
        if (!user->isBot() || user->account.nick != name || (user->lobby && user->lobby->isTournament()))
            continue;
        if (!nearest || nearness(*user) < nearness(*nearest))
            nearest = user;
    }
    return nearest ? &nearest->account : nullptr;
}

JsonObject TransferCalls::maxGold(const WebCall& call)
{
    const Account* receiver = receiverNamed(*call.caller, call.decoded("nick"));
    if (!receiver)
        return failure(kNoSuchPlayer);
    if (receiver == call.caller)
        return failure("Không thể chuyển vàng cho chính mình.");
    const long long max = std::clamp(allowanceToday(*call.caller), 0LL, call.caller->gold);
    return goldReply(call.caller->gold, max);
}

JsonObject TransferCalls::transferGold(const WebCall& call)
{
    Account& sender = *call.caller;
    Account* receiver = receiverNamed(sender, call.decoded("nick"));
    if (!receiver)
        return failure(kNoSuchPlayer);
    if (receiver == &sender)
        return failure("Không thể chuyển vàng cho chính mình.");
    const std::optional<long long> amount = amountIn(call["amount"]);
    if (!amount || *amount <= 0)
        return failure("Số vàng chuyển phải lớn hơn 0.");
    if (*amount > sender.gold)
        return failure(fmt::format("Bạn chỉ có {} vàng.", gold(sender.gold)));
    if (*amount > allowanceToday(sender))
        return failure(fmt::format("Mỗi ngày chỉ được chuyển tối đa {} vàng. Hôm nay bạn còn được chuyển {} vàng.",
                                   gold(kDailyLimit), gold(std::max(0LL, allowanceToday(sender)))));
    house_.accounts.transfer(sender, *receiver, *amount);
    sentToday_[sender.id].gold += *amount;
    house_.profiles.noteGold(sender, "Chuyển vàng cho " + receiver->nick, -*amount);
    house_.profiles.noteGold(*receiver, "Nhận vàng từ " + sender.nick, *amount);
    return goldReply(sender.gold, std::clamp(allowanceToday(sender), 0LL, sender.gold),
                     fmt::format("Bạn đã chuyển {} vàng cho {}.", gold(*amount), receiver->nick));
}

JsonObject TransferCalls::walletInfo(const WebCall& call)
{
    const bool hasPassword =
        !house_.database.run("SELECT 1 FROM second_password WHERE account = ?", {call.caller->id}).empty();
    return success(
        JsonObject{{"gold", call.caller->gold}, {"coin", call.caller->gold}, {"iscreate", hasPassword ? 1 : 0}});
}

std::string TransferCalls::checkSecondPassword(const WebCall& call)
{
    const auto rows = house_.database.run("SELECT hash FROM second_password WHERE account = ?", {call.caller->id});
    const std::string password = call.decoded("password");
    if (!rows.empty()) {
        if (password.empty())
            return "Bạn đã có mật khẩu cấp hai. Hãy nhập mật khẩu đó.";
        return passwordMatches(password, rows[0][0]) ? "" : "Mật khẩu cấp hai không đúng.";
    }
    const std::string fresh = call.decoded("newpassword");
    if (fresh.empty())
        return "Bạn chưa có mật khẩu cấp hai. Hãy tạo mật khẩu trước.";
    if (fresh.size() < kShortestPassword || fresh.size() > kLongestPassword)
        return "Mật khẩu cấp hai phải dài từ 6 đến 50 ký tự.";
    if (fresh != call.decoded("repeatpassword"))
        return "Hai lần nhập mật khẩu không khớp.";
    house_.database.run("INSERT INTO second_password VALUES (?, ?)", {call.caller->id, hashPassword(fresh)});
    return {};
}

JsonObject TransferCalls::guildMax(const WebCall& call)
{
    const std::optional<Guild> guild = house_.guilds.ownedBy(*call.caller);
    if (!guild)
        return failure("Chỉ bang chủ mới được chuyển vàng của bang.");
    return success(JsonObject{
        {"assid", guild->id}, {"assmaxgold", guild->gold * kGuildPayOutPercent / 100}, {"asscoin", guild->gold}});
}

JsonObject TransferCalls::transferFromGuild(const WebCall& call)
{
    const std::optional<Guild> guild = house_.guilds.ownedBy(*call.caller);
    if (!guild)
        return failure("Chỉ bang chủ mới được chuyển vàng của bang.");
    Account* receiver = house_.accounts.find(call.decoded("nick"));
    if (!receiver)
        return failure(kNoSuchPlayer);
    const std::optional<long long> amount = amountIn(call["amount"]);
    if (!amount || *amount <= 0)
        return failure("Số vàng chuyển phải lớn hơn 0.");
    if (*amount > guild->gold * kGuildPayOutPercent / 100)
        return failure(fmt::format("Mỗi lần chỉ được chuyển tối đa {} vàng của bang.",
                                   gold(guild->gold * kGuildPayOutPercent / 100)));
    if (const std::string refusal = checkSecondPassword(call); !refusal.empty())
        return failure(refusal);
    if (!house_.guilds.payOut(*guild, house_.accounts, *receiver, *amount))
        return failure("Quỹ bang không đủ vàng.");
    return success(JsonArray{},
                   fmt::format("Bang {} đã chuyển {} vàng cho {}.", guild->name, gold(*amount), receiver->nick));
}

JsonObject TransferCalls::exchangeCard(const WebCall& call)
{
    Account& account = *call.caller;
    const int id = leadingNumber(call["id"]);
    const auto card = std::ranges::find(catalogue(), id, &StarCard::id);
    if (card == catalogue().end())
        return failure("Thẻ này không còn được đổi.");
    if (account.stars < card->stars)
        return failure(
            fmt::format("Bạn cần {} sao để đổi thẻ này, bạn đang có {} sao.", gold(card->stars), gold(account.stars)));
    if (const std::string refusal = checkSecondPassword(call); !refusal.empty())
        return failure(refusal);
    account.stars -= card->stars;
    house_.accounts.save(account);
    const std::string prize = fmt::format("Thẻ {} {}", card->operatorName, gold(card->value));
    recordExchange(account, prize);
    // A play card: its serial and code are made up, and only mean something in the sandbox.
    std::string secret = md5Hex(fmt::format("{}-{}-{}", account.id, card->id, newSecret()));
    for (char& digit : secret)
        digit = static_cast<char>('0' + static_cast<unsigned char>(digit) % 10);
    return success(JsonArray{}, fmt::format("Đổi thành công {}. Số seri: {}, mã thẻ: {}.", prize, secret.substr(0, 12),
                                            secret.substr(12, 14)));
}

JsonObject TransferCalls::exchangeGold(const WebCall& call)
{
    Account& account = *call.caller;
    const std::optional<long long> stars = amountIn(call["stars"]);
    if (!stars || *stars <= 0 || *stars > kMostStars)
        return failure("Số sao đổi phải lớn hơn 0.");
    if (*stars > account.stars)
        return failure(fmt::format("Bạn chỉ có {} sao.", gold(account.stars)));
    if (const std::string refusal = checkSecondPassword(call); !refusal.empty())
        return failure(refusal);
    account.stars -= *stars;
    account.gold += *stars * kGoldForAStar;
    house_.accounts.save(account);
    house_.profiles.noteGold(account, "Đổi sao lấy vàng", *stars * kGoldForAStar);
    recordExchange(account, fmt::format("{} vàng", gold(*stars * kGoldForAStar)));
    return success(JsonObject{{"star", account.stars}},
                   fmt::format("Bạn đã đổi {} sao lấy {} vàng.", gold(*stars), gold(*stars * kGoldForAStar)));
}

void TransferCalls::rememberBotExchanges()
{
    constexpr std::size_t kBotExchanges = 8;
    if (botsHaveExchanged_ || !house_.populated)
        return;
    botsHaveExchanged_ = true;
    for (const auto& [id, user] : house_.users) {
        if (botExchanges_.size() == kBotExchanges)
            break;
        if (!user->isBot())
            continue;
        const StarCard& card = catalogue()[static_cast<std::size_t>(id) % catalogue().size()];
        const std::string prize = fmt::format("Thẻ {} {}", card.operatorName, gold(card.value));
        const auto made = house_.database.run("SELECT strftime('%H:%M %d/%m/%Y', 'now', 'localtime', ?)",
                                              {fmt::format("-{} minutes", 11 * (botExchanges_.size() + 1))});
        botExchanges_.push_back(JsonObject{{"nick", user->account.nick},
                                           {"avatar", user->account.avatar},
                                           {"cardname", prize},
                                           {"amount", prize},
                                           {"create", made[0][0]}});
    }
}

void TransferCalls::recordExchange(const Account& account, const std::string& prize)
{
    house_.database.run("INSERT INTO star_exchange (account, prize) VALUES (?, ?)", {account.id, prize});
}

JsonObject TransferCalls::latestExchanges(const WebCall& call)
{
    const auto count = static_cast<std::size_t>(std::clamp(leadingNumber(call["count"]), 0, kLatestShown));
    rememberBotExchanges();
    const auto people = house_.database.run("SELECT name, avatar, prize, made FROM star_exchange JOIN account"
                                            " ON account.id = star_exchange.account"
                                            " ORDER BY star_exchange.id DESC LIMIT ?",
                                            {static_cast<long long>(count)});
    JsonArray rows;
    for (const auto& row : people)
        rows.add(JsonObject{
            {"nick", row[0]}, {"avatar", row[1]}, {"cardname", row[2]}, {"amount", row[2]}, {"create", row[3]}});
    for (std::size_t bot = 0; bot < botExchanges_.size() && people.size() + bot < count; ++bot)
        rows.add(botExchanges_[bot]);
    return success(rows);
}

} // namespace sandbox
