#pragma once

#include <string>
#include <string_view>

namespace sandbox {

/// The HTML of a page that the game configuration links to, such as "/pages/fanpage"; empty for any other path.
std::string pageAt(std::string_view path);

} // namespace sandbox
