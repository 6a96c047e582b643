/*
 * Turns phone cards into gold, lists the products for sale, takes feedback and shows each player
 * their own top-up history. A card is checked against the fixed table, then against the topup rows
 * in the database, and only then credited. The history page is reached through a key: ownPages
 * makes the address for a signed-in account, and pageAt turns the key back into that account.
 */
#include "sandbox/web/TopUpCalls.h"

#include "base/Text.h"
#include "sandbox/support/Crypto.h"
#include "sandbox/support/LocalTime.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox {
namespace {

constexpr auto kSignedIn = WebApi::Access::SignedIn;
// Compared with size(), so this counts bytes; a Vietnamese letter with marks takes two or three of
// them in UTF-8.
constexpr std::size_t kLongestFeedback = 2000;
constexpr std::size_t kHistoryRows = 50;

// One card of every value for each network, as the top-up dialog offers them.
constexpr PhoneCard kCards[] = {
    {"0", "Mobifone", 10'000, "11610258039", "141827447014"},
    {"0", "Mobifone", 20'000, "12100440205", "243810875229"},
    {"0", "Mobifone", 50'000, "13714651468", "223110411939"},
    {"0", "Mobifone", 100'000, "14072094141", "239314957963"},
    {"0", "Mobifone", 200'000, "15114641102", "537788256387"},
    {"0", "Mobifone", 500'000, "16524493686", "566211499395"},
    {"3", "Vinaphone", 10'000, "41724535540", "836366905523"},
    {"3", "Vinaphone", 20'000, "42387922472", "211871327907"},
    {"3", "Vinaphone", 50'000, "43376665446", "621122091632"},
    {"3", "Vinaphone", 100'000, "44174317629", "745917447443"},
    {"3", "Vinaphone", 200'000, "45338130503", "145409708685"},
    {"3", "Vinaphone", 500'000, "46802560204", "210981956819"},
    {"2", "Viettel", 10'000, "31326788426", "205472716506"},
    {"2", "Viettel", 20'000, "32418610641", "256101186521"},
    {"2", "Viettel", 50'000, "33351724430", "615185970334"},
    {"2", "Viettel", 100'000, "34170762820", "387255148134"},
    {"2", "Viettel", 200'000, "35769647436", "389314797402"},
    {"2", "Viettel", 500'000, "36138193930", "216937648162"},
    {"1", "Gate", 10'000, "21880436286", "192157812950"},
    {"1", "Gate", 20'000, "22359738642", "120030593283"},
    {"1", "Gate", 50'000, "23244551553", "227887461066"},
    {"1", "Gate", 100'000, "24056370464", "678562681765"},
    {"1", "Gate", 200'000, "25096079801", "480704649555"},
    {"1", "Gate", 500'000, "26721028016", "252555100929"},
    {"4", "Bit", 10'000, "51445948159", "586904774370"},
    {"4", "Bit", 20'000, "52678068069", "255971290704"},
    {"4", "Bit", 50'000, "53620507529", "107082908332"},
    {"4", "Bit", 100'000, "54263741764", "185258832285"},
    {"4", "Bit", 200'000, "55779512615", "104995349539"},
    {"4", "Bit", 500'000, "56916133478", "121753710161"},
};

// productList sends these fields to the client unchanged. The value is below the price only in the
// smallest pack, 20'000 for 22'000; from the second on it is higher, such as 550'000 for 499'000.
struct Product {
    std::string_view id, name;
    long long price, value;
};

constexpr Product kProducts[] = {
    {"z708.gold.20k", "Gói 20.000", 22'000, 20'000},     {"z708.gold.50k", "Gói 50.000", 49'000, 50'000},
    {"z708.gold.100k", "Gói 100.000", 99'000, 105'000},  {"z708.gold.200k", "Gói 200.000", 199'000, 215'000},
    {"z708.gold.500k", "Gói 500.000", 499'000, 550'000}, {"z708.gold.1m", "Gói 1.000.000", 999'000, 1'120'000},
};

std::string gold(long long amount)
{
    return text::groupDigits(amount, '.');
}

// The day comes first, so these texts do not sort by time: "31/01" would come after "01/02". That
// is why pageAt orders the rows by rowid and not by this column.
std::string now()
{
    return localTime("{:%d/%m/%Y %H:%M}");
}

/// The last four digits are enough for a player to know the card again.
std::string maskedSerial(std::string_view serial)
{
    // An 11-digit serial such as "12345678901" becomes "*******8901". The minimum keeps the
    // subtraction below from wrapping round for a serial of under four characters, which is then
    // shown whole.
    const std::size_t shown = std::min<std::size_t>(4, serial.size());
    return std::string(serial.size() - shown, '*') + std::string(serial.substr(serial.size() - shown));
}

JsonArray productList()
{
    JsonArray products;
    for (const Product& product : kProducts)
        products.add(JsonObject{{"id", product.id},
                                {"name", product.name},
                                {"price", product.price},
                                {"value", product.value},
                                {"image", ""}});
    // All products go into one group, whose name stands beside the list in the answer.
    return JsonArray{JsonObject{{"group", "Google Billing"}, {"list", std::move(products)}}};
}

} // namespace

// The span points into a constant array with static storage, so it stays valid for the whole run.
std::span<const PhoneCard> phoneCards()
{
    return kCards;
}

// Each line carries the serial and code in full, unlike the history page, because both are needed
// to redeem the card.
std::string phoneCardList()
{
    std::string list = "\nPhone cards, each good for one top-up (provider code, network, gold, serial, code):\n";
    for (const PhoneCard& card : kCards)
        list += fmt::format("  {}  {:<10} {:>9}  {}  {}\n", card.provider, card.network, gold(card.value), card.serial,
                            card.code);
    return list;
}

// The handlers for cards and feedback capture this, so the object must stay in place while the
// WebApi can still call them. The product list needs no state and captures nothing.
TopUpCalls::TopUpCalls(WebApi& api, House& house) : house_(house)
{
    // The primary key allows one row for each card of a provider, so the database itself refuses
    // to record the same card twice. Existing rows are left alone, and cards they name stay used.
    house_.database.run("CREATE TABLE IF NOT EXISTS topup (provider TEXT, serial TEXT, account INTEGER,"
                        " value INTEGER, network TEXT, at TEXT, PRIMARY KEY (provider, serial))");
    house_.database.run("CREATE TABLE IF NOT EXISTS feedback (account INTEGER, title TEXT, content TEXT, at TEXT)");

    api.add("useCard", kSignedIn, [this](const WebCall& call) { return useCard(call); });
    api.percentEncoded("useCard", {"serial", "code"});
    api.add("listproduct", kSignedIn, [](const WebCall&) { return success(productList()); });
    api.add("feedbackad", WebApi::Access::Anyone, [this](const WebCall& call) { return feedback(call); });
}

JsonObject TopUpCalls::useCard(const WebCall& call)
{
    Account* account = call.caller;
    if (!account)
        return failure(kNoSuchPlayer);
    const std::string provider = call["provider"];
    // Checked apart from the card itself so that an unknown provider gets its own message instead
    // of the one about a wrong serial or code.
    if (std::ranges::none_of(kCards, [&](const PhoneCard& card) { return card.provider == provider; }))
        return failure("Nhà mạng không hợp lệ.");
    // Provider, serial and code must all belong to the same card; the code of one card with the
    // serial of another finds nothing.
    const auto card = std::ranges::find_if(kCards, [&](const PhoneCard& card) {
        return card.provider == provider && card.serial == call["serial"] && card.code == call["code"];
    });
    if (card == std::end(kCards))
        return failure("Số seri hoặc mã thẻ không đúng. Hãy kiểm tra lại thẻ.");
    // The query does not ask who used the card: once redeemed by one account, it is spent for all
    // of them.
    if (!house_.database.run("SELECT 1 FROM topup WHERE provider = ? AND serial = ?", {provider, call["serial"]})
             .empty())
        return failure("Thẻ này đã được sử dụng.");

    // The used card, the new balance and the history note are written in one transaction, so the
    // database does not keep a spent card without its gold, or the gold without the spent card.
    house_.database.inTransaction([&] {
        house_.database.run("INSERT INTO topup VALUES (?, ?, ?, ?, ?, ?)",
                            {provider, call["serial"], account->id, card->value, std::string(card->network), now()});
        // The amount comes from the matched table entry, not from the request. It has to be added
        // before save, which is given the account with its new balance.
        account->gold += card->value;
        house_.accounts.save(*account);
        house_.profiles.noteGold(*account, fmt::format("Nạp thẻ {}", card->network), card->value);
    });
    return success(JsonArray{JsonObject{{"gold", std::to_string(account->gold)}, {"golddeposit", card->value}}},
                   fmt::format("Nạp thẻ {} thành công: bạn nhận được {} G.", card->network, gold(card->value)));
}

JsonObject TopUpCalls::feedback(const WebCall& call)
{
    const std::string title = call.decoded("title");
    const std::string content = call.decoded("content");
    if (title.empty() || content.empty())
        return failure("Góp ý cần có tiêu đề và nội dung.");
    if (content.size() > kLongestFeedback)
        return failure("Nội dung góp ý quá dài.");
    // Feedback is open to callers who are not signed in, so there may be no account; such rows are
    // stored under account 0.
    house_.database.run("INSERT INTO feedback VALUES (?, ?, ?, ?)",
                        {call.caller ? call.caller->id : 0, title, content, now()});
    return success(JsonArray{}, "Cảm ơn bạn đã góp ý.");
}

OwnPages TopUpCalls::ownPages()
{
    return {{"LichSuNapGold", [this](const Account& account) {
                 // The reference lets the new key be stored straight into keys_. An account gets
                 // its key on the first request and the same one afterwards, so its address does
                 // not change while this object lives. The lambda captures this, so the returned
                 // map must not be used after the object is gone.
                 auto& key = keys_[account.id];
                 if (key.empty()) {
                     key = newSecret();
                     // keys_ leads from account to key and owners_ from key to account. Both must
                     // be written together: pageAt receives only the key, and without this entry
                     // it would not find the player.
                     owners_[key] = account.id;
                 }
                 return fmt::format("{}?key={}", kHistoryPath, key);
             }}};
}

std::string TopUpCalls::pageAt(std::string_view path, const WebCall& call) const
{
    // An empty result tells the caller that the path does not belong to this page.
    if (path != kHistoryPath)
        return {};
    const auto owner = owners_.find(call["key"]);
    // An unknown key and an account without top-ups get the same general page, so the answer does
    // not show which of the two it was.
    if (owner == owners_.end())
        return linkedPageAt("LichSuNapGold");

    // Rows come newest first by order of insertion. The indexes used below follow the column order
    // of this SELECT: 0 time, 1 network, 2 value, 3 serial.
    const auto rows = house_.database.run("SELECT at, network, value, serial FROM topup WHERE account = ?"
                                          " ORDER BY rowid DESC LIMIT ?",
                                          {owner->second, static_cast<long long>(kHistoryRows)});
    if (rows.empty())
        return linkedPageAt("LichSuNapGold");
    std::string table = "<table><tr><th>Thời gian</th><th>Nhà mạng</th><th>Số seri</th><th>Vàng nhận</th></tr>";
    // The columns must follow the order of the header above, which differs from that of the
    // SELECT: the serial comes before the gold. The serial is masked before it is escaped, so the
    // last four characters are counted on the stored text.
    for (const auto& row : rows)
        table += fmt::format("<tr><td>{}</td><td>{}</td><td>{}</td><td class=\"gold\">+{} G</td></tr>",
                             text::escapeHtml(row[0]), text::escapeHtml(row[1]), text::escapeHtml(maskedSerial(row[3])),
                             gold(std::stoll(row[2])));
    return linkedPageWith("Lịch sử nạp vàng", table + "</table>");
}

} // namespace sandbox
