#pragma once

#include "sandbox/support/Crypto.h"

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

/// The file of an upload: Base64 between the last blank line and the closing boundary.
inline std::string uploadedFile(std::string_view body)
{
    const std::size_t blankLine = body.rfind("\r\n\r\n");
    if (blankLine == std::string_view::npos)
        return {};
    body.remove_prefix(blankLine + 4);
    return fromBase64(body.substr(0, body.find('\r'))).value_or("");
}

} // namespace sandbox
