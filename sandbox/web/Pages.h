#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sandbox {

class WebApi;

/// The HTML of a page that the game configuration or a "getlinkbytype" answer links to, such as "/pages/fanpage" or
/// "/pages/link/TyGia"; empty for any other path.
std::string pageAt(std::string_view path);

/// "getlinkbytype": the address of the page of a link type, at the web service's own address.
void addPageCalls(WebApi& api, std::function<std::string()> origin);

} // namespace sandbox
