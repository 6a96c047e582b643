/*
 * Splits bytes into steps at line ends and at each line's first blank, and joins steps back into
 * such lines.
 */
#include "fuzz/support/Script.h"

#include <algorithm>

Script readScript(const std::uint8_t* data, std::size_t size)
{
    const auto takeUntil = [](std::string_view& text, char end) {
        const std::string_view taken = text.substr(0, text.find(end));
        // Without a separator the whole text is taken, and `min` stops the removal from running
        // one past its end.
        text.remove_prefix(std::min(taken.size() + 1, text.size()));
        return taken;
    };
    Script script;
    for (std::string_view rest = asText(data, size); !rest.empty();) {
        std::string_view line = takeUntil(rest, '\n');
        const std::string_view head = takeUntil(line, ' ');
        script.push_back({std::string(head), std::string(line)});
    }
    return script;
}

std::string writeScript(const Script& script)
{
    std::string text;
    for (const Step& step : script)
        text += step.head + ' ' + step.body + '\n';
    return text;
}
