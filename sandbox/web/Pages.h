#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sandbox {

class WebApi;
struct Account;

/// The HTML of a page that the game configuration or a "getlinkbytype" answer links to, such as "/pages/fanpage" or
/// "/pages/link/TyGia"; empty for any other path.
std::string pageAt(std::string_view path);
/// A page of our own in the look of the linked pages, with `body` as its HTML below the title.
std::string linkedPageOf(std::string_view title, std::string_view body);

/// "getlinkbytype": the address of the page of a link type, at the web service's own address.
/// `personalLink` gives the address of a page that only the caller may read, or an empty one for a type that has none.
void addPageCalls(WebApi& api, std::function<std::string()> origin,
                  std::function<std::string(const std::string& type, const Account& caller)> personalLink = {});

} // namespace sandbox
