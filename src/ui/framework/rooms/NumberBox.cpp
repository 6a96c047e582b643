/*
 * Edits an amount as bare digits and hands it over shortly after the edit ends, or at once through
 * flush().
 */
#include "ui/framework/rooms/NumberBox.h"

#include "core/util/CoreUtils.h"

namespace {

constexpr std::string_view kHandOverTimer = "handOver";
constexpr float kHandOverSeconds = 0.2F;
constexpr int kMostDigits = 20;

} // namespace

void NumberBox::setUp()
{
    EditBox::setUp();
    setTextStyle({kRegularFont, 30});
    setAlignment(Align::Center);
    setAccepts(Accepts::Digits);
    setMaxLength(kMostDigits);
    onBegin([this] {
        // Otherwise a pending hand-over could rewrite the text in mid-edit.
        stopTimer(kHandOverTimer);
        // An amount is shown with dots, which would spoil any edit of it.
        std::string digits = text();
        std::erase(digits, '.');
        setText(digits);
    });
    onReturn([this] { once(kHandOverTimer, kHandOverSeconds, [this] { handOver(); }); });
}

void NumberBox::flush()
{
    // First, so that a timer set off by ending the edit is found below.
    endEditing();
    if (hasTimer(kHandOverTimer))
        handOver();
}

void NumberBox::handOver()
{
    // Keeps a flushed amount from being handed over a second time.
    stopTimer(kHandOverTimer);
    const std::string typed = text();
    // A text such as "1.000" is no plain number and yields nullopt.
    const bool allDigits = typed.find_first_not_of("0123456789") == typed.npos;
    onTyped_(allDigits ? std::optional(CoreUtils::stringToInt64(typed)) : std::nullopt);
}
