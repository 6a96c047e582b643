#pragma once

#include "ui/framework/Ui.h"

#include <optional>

namespace Z708::Core {
class WebReply;
} // namespace Z708::Core

/// What a screen does while its page loads: with the loading overlay, the page's visibility and the host's loading
/// signals. The start of every load runs it, the first page's and that of each link followed in it.
enum class PageStyle {
    /// The page hides while it loads, behind the overlay, and shows whatever came, also after a failure.
    Overlay,
    /// The page stays shown; only the host hears.
    SignalOnly,
    /// The page is hidden until one has loaded; a failed page stays hidden.
    Reveal,
    /// As the overlay style, but the host hears only the end of a load, and the screen looks at each address first.
    Event,
};

/// The web pages of a screen: the service gives a page's address by its link type, and the page fills an area of the
/// screen.
///
///     void askForPage() { PageHost::askForLink({.linkType = "TyGia"}); }
///     void onWebserviceSuccess(const std::string& api, WebReply* reply) override
///     {
///         if (const auto url = PageHost::acceptedLink(api, reply))
///             PageHost::addPage(*ratePanel_, PageStyle::Overlay)->loadURL(*url);
///     }
namespace PageHost {

/// The web view of an area carries this tag, and a new one takes the place of the last.
inline constexpr int kPageTag = 1111;

struct LinkRequest {
    /// The decimal text of the screen's id, or empty.
    std::string id;
    std::string linkType;
    /// The guild's pages are asked for under their own name.
    bool guild = false;
    /// Whether the loading overlay shows while the address is on its way.
    bool withLoading = true;
};

/// Asks the web service for the address of a page; nothing is sent while nobody is signed in.
void askForLink(const LinkRequest& request);

/// The address in a "getlinkbytype" reply that the screen takes: any success, or with `ownType`, a reply of that
/// link type, whatever its status. Empty for every other reply: each screen hears the others' pages too.
std::optional<std::string> acceptedLink(std::string_view api, Z708::Core::WebReply* reply,
                                        std::string_view ownType = {});

/// Looks at an address that the event style is about to load, before it loads.
using AddressCheck = std::function<void(const std::string& url)>;

/// A web view over the whole area, at its bottom left corner, in the place of the area's last one of the same tag,
/// that behaves as the style says. Only the event style checks addresses.
WebView* addPage(Node& area, PageStyle style, AddressCheck check = {}, int tag = kPageTag);
/// Gives the view the callbacks of the style, in the place of those it had.
void applyStyle(WebView& view, PageStyle style, AddressCheck check = {});
/// Removes the area's web view of that tag, if it has one.
void removePage(Node& area, int tag = kPageTag);

} // namespace PageHost
