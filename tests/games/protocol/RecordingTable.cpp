/*
 * Feeds commands with JSON bodies to a game's event router and compares the calls recorded by the
 * table with expected texts. The constant lists hold events common to several games;
 * expectSharedEvents runs them and demands silence for the groups a game does not deliver.
 * sendMalformed derives broken variants from the same events and checks no calls, since there the
 * run itself is the test. The recorder is shared state, so these functions empty it around their
 * work.
 */
#include "games/protocol/RecordingTable.h"

#include "core/events/ExtensionMessageManager.h"

namespace Z708::Core {
namespace {

// The rules text "0,3,,4" must arrive as [3 4], with the zero and the empty entry dropped. The uid
// 5000000000 does not fit in 32 bits. An empty object still names dealer 0, but a body that does
// not parse causes no call.
const Roads kSeatedRoads = {
    {"resg", R"({"to":1,"isolo":true,"isGopGa":1,"bc":2.5,"rules":"0,3,,4"})", "onConfirmStart 1 true false 2.5 [3 4]"},
    {"du", R"({"uid":5000000000})", "onDealerUser 5000000000"},
    {"du", "{}", "onDealerUser 0"},
    {"du", "{", ""},
    {"ple", R"({"uid":1,"v":"e2"})", "onEmotion 1 'e2'"},
    {"ple", "{", ""},
};

// The text in "nt" picks the call: "1" or none updates the jackpot, "4" passes the amount negated,
// "3" reports a win and "2" is ignored. A win prefers the amount inside "arn" (7000 over 1) and
// falls back to -1 when there is none at all. Fractions are cut, so 1500.9 becomes 1500.
const Roads kJackpotRoads = {
    {"jpat", "null", "onJackpot"},
    {"jpi", R"({"c":1500.9,"nt":"1"})", "onUpdateJackpot 1500"},
    {"jpi", R"({"c":5000000000})", "onUpdateJackpot 5000000000"},
    {"jpi", R"({"c":200,"nt":"4"})", "onUpdateGoldUser -200"},
    {"jpi", R"({"c":1,"nt":"3","arn":{"c":7000}})", "onWinJackpot 7000"},
    {"jpi", R"({"c":1,"nt":"3"})", "onWinJackpot 1"},
    {"jpi", R"({"nt":"3"})", "onWinJackpot -1"},
    {"jpi", R"({"nt":"4"})", ""},
    {"jpi", R"({"c":1,"nt":"2"})", ""},
};

const Roads kEveryGameRoads = {
    {"sc", R"({"uid":1,"uisr":2,"cc":"hi"})", "onChat 'hi'"},
    {"pm", R"({"cmd":777,"pn":1})", ""},
    {"pm", R"({"cmd":0)", ""},
    {"xyz", "{}", ""},
};

constexpr const char* kHostileValues[] = {
    "null", "-1", "2147483647", "-2147483648", "-1e300", R"("")", R"("|,#@;:$^_*")", "[[],null,{}]", "{}",
};
// The last number exceeds even 64 bits; the two before it are the limits of a 32-bit int.
constexpr const char* kHostileFields[] = {"", "-2147483648", "2147483647", "99999999999999999999"};

/// The text with each run of digits replaced, and with each string cut short at it.
void addHostileFields(const std::string& json, std::size_t start, std::size_t end, std::vector<std::string>& out)
{
    constexpr const char* kDigits = "0123456789";
    // When no digits are left, find_first_of gives npos, the largest size, so this test also ends
    // the loop.
    for (auto at = json.find_first_of(kDigits, start); at < end; at = json.find_first_of(kDigits, at)) {
        const std::size_t after = json.find_first_not_of(kDigits, at);
        for (const char* field : kHostileFields)
            out.push_back(json.substr(0, at) + field + json.substr(after));
        // `end` lies just past the closing quote, so end - 1 keeps that quote: "1,2" is cut to ""
        // and then to "1,".
        out.push_back(json.substr(0, at) + json.substr(end - 1));
        at = after;
    }
}

/// `value` is written at `start` in the compact text `json`.
void addMutations(const std::string& json, const JsonReader& value, std::size_t start, std::vector<std::string>& out)
{
    // The length comes from printing the value again, so `json` must be in the same compact form
    // or the cut lands in the wrong place.
    const std::size_t end = start + value.toString().size();
    for (const char* hostile : kHostileValues)
        out.push_back(json.substr(0, start) + hostile + json.substr(end));
    if (value.isString())
        addHostileFields(json, start, end, out);

    // Steps over the opening bracket. In {"a":[1,2]} the key and colon then move `next` from 1 to
    // 5, where the array starts, and its elements are found at 6 and 8.
    std::size_t next = start + 1;
    for (const JsonReader& element : value.elements()) {
        addMutations(json, element, next, out);
        next += element.toString().size() + 1;
    }
    for (const auto& [key, member] : value.members()) {
        next += JsonValue(key).toString().size() + 1;
        addMutations(json, member, next, out);
        next += member.toString().size() + 1;
    }
}

} // namespace

void dispatch(GameEventRouter& manager, const std::string& command, const std::string& json)
{
    ExtensionEventModel event{command, ExtensionMessageManager::getExtIDEvent(command), json};
    manager.onDispatchExtensionEvent(&event);
}

void expectCalls(GameEventRouter& manager, Recorder& table, const Roads& roads)
{
    // Drops calls left from earlier steps, which would otherwise be counted against the first
    // road.
    table.take();
    for (const Road& road : roads) {
        dispatch(manager, road.command, road.json);
        EXPECT_EQ(table.take(), road.calls) << road.command << " " << road.json;
    }
}

void expectSharedEvents(GameEventRouter& manager, Recorder& table, SharedEvents delivered)
{
    // The roads are taken by value, so their expected calls can be blanked without touching the
    // shared constants.
    const auto expectOrSilence = [&](bool isDelivered, Roads roads) {
        for (Road& road : roads)
            road.calls = isDelivered ? road.calls : "";
        expectCalls(manager, table, roads);
        sendMalformed(manager, table, roads);
    };
    manager.onDispatchExtensionEvent(nullptr);
    expectOrSilence(true, kEveryGameRoads);
    expectOrSilence(delivered.star, {{"shlr", "null", "onStar"}});
    expectOrSilence(delivered.seated, kSeatedRoads);
    expectOrSilence(delivered.jackpot, kJackpotRoads);
}

void sendMalformed(GameEventRouter& manager, Recorder& table, const Roads& roads)
{
    for (const Road& road : roads) {
        const JsonDocument document(road.json);
        const std::string json = document.toString();
        // The thousand unclosed brackets exercise deep nesting in the parser.
        std::vector<std::string> forms = {"", json.substr(0, json.size() / 2), std::string(1000, '[')};
        addMutations(json, document, 0, forms);
        for (const std::string& form : forms)
            dispatch(manager, road.command, form);
        // Variants may legitimately cause calls; they are discarded so that a later check, such as
        // the one for silence in expectProtocol, starts empty.
        table.take();
    }
}

void expectActions(std::initializer_list<Request> requests)
{
    // The texts are compared character for character, so key order and spacing count too.
    for (const Request& request : requests)
        EXPECT_EQ(request.message->jsonData, std::string(R"({"c":"g","p":)") + request.json + "}");
}

void expectRequests(std::initializer_list<Request> requests)
{
    for (const Request& request : requests)
        EXPECT_EQ(request.message->jsonData, request.json);
}

} // namespace Z708::Core
