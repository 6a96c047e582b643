#pragma once

#include <string>
#include <string_view>

namespace sandbox {

/// The media type of a PNG, JPEG or GIF by its first bytes, for an upload's name says nothing; else empty.
inline std::string pictureType(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG"))
        return "image/png";
    if (bytes.starts_with("\xFF\xD8"))
        return "image/jpeg";
    return bytes.starts_with("GIF8") ? "image/gif" : "";
}

} // namespace sandbox
