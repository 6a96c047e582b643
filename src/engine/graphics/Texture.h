#pragma once

#include "engine/graphics/Image.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// What pictures are cut from: an image file, or pixels that the program made. It never changes, so any thread may read
/// it. TextureStore brings it to the graphics card.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Level 0 is the full size, and each further one has half the sides of the one before. Beyond a quarter, the
    /// frames of a sheet would run into each other across their padding.
    static constexpr int kLevels = 3;

    /// Null, with a log line that names the file, unless its header is that of a usable image. A file that stays as
    /// it is for the whole run (one of the program's own) is given as `unchanging`: it is read again whenever it is
    /// decoded, since a screen's pictures stay on the card and their encoded bytes would otherwise stay in memory
    /// beside them for as long as the screen does. Other bytes are held.
    static std::shared_ptr<Texture> fromFile(std::string name, std::string bytes,
                                             std::filesystem::path unchanging = {});

    Texture(std::string name, std::string bytes, std::filesystem::path unchanging, Size size);
    explicit Texture(Image image);

    const std::string& name() const { return name_; }
    bool isFile() const { return !bytes_.empty() || !file_.empty(); }
    /// Every pixel of it, as its file says.
    bool isOpaque() const { return opaque_; }
    /// In pixels.
    Size size() const { return size_; }
    /// The part of the texture's own pixels that a level covers. A little more than all, where a side is odd.
    Size coveredBy(int level) const;
    /// With their alpha multiplied in. None if the file turns out to be damaged, or is gone or has changed size.
    Image pixels(int level) const;

private:
    std::optional<Image> decodeFile() const;

    std::string name_;
    std::string bytes_;
    std::filesystem::path file_;
    Image image_;
    Size size_;
    bool opaque_ = false;
};

void logUnusableImage(std::string_view name);

} // namespace engine
