/*
 * Turns the command line into a running sandbox. Arguments are parsed completely first, then
 * either the help text is printed or a sandbox is built, given its demo account and fixed deals,
 * and run until a signal. Bad input is reported by throwing, and every std::exception ends up in
 * main, which prints one line and returns a failing exit code.
 */
#include "base/Log.h"
#include "sandbox/Sandbox.h"
#include "sandbox/server/DealText.h"
#include "sandbox/web/TopUpCalls.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

// The defaults in brackets are written out by hand, so a change to those in parse or CommandLine
// has to be repeated here.
constexpr const char* kUsage = R"(A local web service and game server for Z708, on the loopback address only.

Usage: z708-sandbox [options]
  --web-port N       port of the web service (8708; 0 takes any free one)
  --game-port N      port of the game server (19998; 0 takes any free one)
  --tour-port N      port of the game server that holds the tournament (any free one)
  --data FOLDER      where accounts and gold are kept ($XDG_DATA_HOME/z708-sandbox)
  --assets FOLDER    the client's assets, for its configuration files (../assets from this program)
  --seed N           the same seed deals the same cards (a random one)
  --demo-name NAME   the demo account (demo)
  --demo-password P  its password, which is printed (demo123)
  --bot-pace MS      how long a bot usually thinks before it moves (1400)
  --turn-seconds N   every table's turns last N seconds, whatever its creator chose (5 to 3600)
  --deal TEXT        the next table of a game to deal gives these cards; again for the match after it, as in
                     --deal "phom: 3s 3d 3h 5c 6c 7c Kh Qd 9s 2d | ; stock 8s; leader 1" (hands from seat 1 on
                     between "|", an empty one at random; then "stock", "leader", "board", "position", "result")
  --verbose          log the name of every request
  --help             show this text
)";

// What parse collects and serve consumes. The deals keep their order on the command line, and
// several may name the same game.
struct CommandLine {
    sandbox::Options options;
    std::string demoName = "demo";
    std::string demoPassword = "demo123";
    std::vector<std::pair<int, sandbox::FixedDeal>> deals;
    bool help = false;
};

std::filesystem::path defaultDataFolder()
{
    // An XDG_DATA_HOME that is set but empty counts as unset. With HOME missing too, the folder is
    // relative to the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "z708-sandbox";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/z708-sandbox";
}

// The whole text must be a number that fits T: "80x" fails because parsing stops before the end,
// 70000 overflows a 16-bit port, and "-1" is refused for unsigned types. Empty text, leading
// spaces and a plus sign fail as well.
template <class T>
T numberIn(const std::string& text)
{
    T number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end)
        throw std::invalid_argument(
            fmt::format("\"{}\" is not a number up to {}", text, std::numeric_limits<T>::max()));
    return number;
}

// Options apply from left to right, so a repeated one overrides the earlier, except --deal, which
// adds to the list. Help does not stop the parsing: an unknown option after it still throws.
CommandLine parse(std::span<char*> arguments)
{
    CommandLine line{.options = {.webPort = 8708,
                                 .gamePort = 19998,
                                 .dataFolder = defaultDataFolder(),
                                 .seed = std::random_device()(),
                                 .recordRequests = false}};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string option = arguments[i];
        // Advances the loop's own index, so that the value is not read as an option next. With
        // "--seed 7" at indexes 1 and 2, the call moves i to 2 and the loop goes on at 3. Call it
        // once per option at most, since each call consumes an argument.
        const auto value = [&]() -> std::string {
            if (++i == arguments.size())
                throw std::invalid_argument(option + " needs a value");
            return arguments[i];
        };
        if (option == "--web-port")
            line.options.webPort = numberIn<std::uint16_t>(value());
        else if (option == "--game-port")
            line.options.gamePort = numberIn<std::uint16_t>(value());
        else if (option == "--tour-port")
            line.options.tournamentPort = numberIn<std::uint16_t>(value());
        else if (option == "--data")
            line.options.dataFolder = value();
        else if (option == "--assets")
            line.options.assets = value();
        else if (option == "--seed")
            line.options.seed = numberIn<unsigned>(value());
        else if (option == "--demo-name")
            line.demoName = value();
        else if (option == "--demo-password")
            line.demoPassword = value();
        else if (option == "--bot-pace")
            line.options.botPace = sandbox::Millis(numberIn<unsigned>(value()));
        else if (option == "--turn-seconds")
            line.options.turnSeconds = std::clamp(numberIn<int>(value()), 5, 3600);
        else if (option == "--deal")
            line.deals.push_back(sandbox::dealFromText(value()));
        else if (option == "--verbose")
            logs::setLevel(logs::Level::Debug);
        else if (option == "--help" || option == "-h")
            line.help = true;
        else
            throw std::invalid_argument("unknown option " + option + "; try --help");
    }
    return line;
}

void serve(const CommandLine& line)
{
    // Accounts and deals are handed over before the run, which holds this thread until a signal
    // arrives.
    sandbox::Sandbox sandbox(line.options);
    sandbox.addAccount(line.demoName, line.demoPassword);
    for (const auto& [game, deal] : line.deals)
        sandbox.fixDealOf(game, deal);
    sandbox.runUntilSignalled([&] {
        // The ports are asked of the sandbox, not of the options, because an option of 0 leaves
        // the choice open until a port is bound.
        fmt::print("Sandbox ready at {} (game port {}, seed {}, tournament port {}). Demo account: {} / {}\n",
                   sandbox.configEndpoint(), sandbox.gamePort(), line.options.seed, sandbox.tournamentPort(),
                   line.demoName, line.demoPassword);
        // Output to a pipe is buffered in blocks; without the flush, a program waiting for this
        // line might not see it while the server runs.
        std::fflush(stdout);
    });
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const CommandLine line = parse({argv, static_cast<std::size_t>(argc)});
        // Both branches are void, which is what lets a conditional expression choose between them.
        line.help ? fmt::print("{}{}", kUsage, sandbox::phoneCardList()) : serve(line);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "z708-sandbox: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
