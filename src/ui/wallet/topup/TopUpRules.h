#pragma once

#include "webservice/models/PaymentModels.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the top-up and feedback dialogs work out, apart from their widgets.
namespace topup {

/// The code that the web service knows a network's card by, from the tag of its check box (100 to 104).
std::optional<std::string_view> providerCode(int checkBoxTag);

/// The SMS syntaxes that each carrier has, in the order of the list.
struct CarrierLists {
    std::vector<Z708::Core::SyntaxInfo> mb, vn, vt;
};
CarrierLists byCarrier(const std::vector<Z708::Core::SyntaxInfo>& syntaxes);

/// The carrier chosen (1, 2 or 3), from the tag of its check box (97 to 99).
std::optional<int> smsCarrier(int checkBoxTag);
/// The cells in a row of the SMS grid.
int smsColumns(int carrier);
/// The syntax's text for the carrier (1 MB, 2 VN, 3 VT); empty when it has none.
const std::string& carrierText(const Z708::Core::SyntaxInfo& syntax, int carrier);
/// What the host texts: the short number, a ",", then the carrier's syntax up to its first "{" followed by the
/// player's id. Empty when the syntax has nothing for the carrier.
std::string smsMessage(const Z708::Core::SyntaxInfo& syntax, int carrier, long long userId);

/// The words after a product name's first blank, as the store's cell shows them: "Gói 20.000" gives "20.000".
std::string productCaption(std::string_view name);

/// The content of a feedback as it is shown: broken at blanks, and a word longer than a line in pieces of at most
/// `kLineBytes` bytes, never inside a letter. Only the display is broken; what is sent is the content as typed.
inline constexpr std::size_t kLineBytes = 30;
std::string wrapForDisplay(std::string_view content);

} // namespace topup
