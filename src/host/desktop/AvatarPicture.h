#pragma once

#include <filesystem>
#include <optional>

/// What the desktop does with a picture that the player chose for the avatar: it is decoded by content, scaled to fit
/// a square of `kSide` pixels keeping its shape (a smaller one stays as it is), and saved as PNG under `target`.
namespace avatarpicture {

constexpr int kSide = 256;

/// The saved file; nothing when the source is no picture that can be read.
std::optional<std::filesystem::path> convert(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace avatarpicture
