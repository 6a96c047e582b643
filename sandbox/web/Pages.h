#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace sandbox {

class WebApi;
struct Account;

/// Pages whose content is the caller's own, by link type: the address of the caller's page below the web service's.
using OwnPages = std::map<std::string, std::function<std::string(const Account&)>>;

/// The HTML of a page that the game configuration or a "getlinkbytype" answer links to, such as "/pages/fanpage" or
/// "/pages/link/TyGia"; empty for any other path.
std::string pageAt(std::string_view path);

/// The page of a link type in the frame of the linked pages, and any other content in that frame.
std::string linkedPageAt(std::string_view type);
std::string linkedPageWith(std::string_view title, std::string_view html);

/// "getlinkbytype": the address of the page of a link type, at the web service's own address.
void addPageCalls(WebApi& api, std::function<std::string()> origin, OwnPages ownPages = {});

} // namespace sandbox
