#pragma once

#include "engine/Geometry.h"
#include "engine/graphics/Image.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;

/// A rectangle of a texture, as a cheap value. An empty picture has no size and is drawn as nothing.
class Picture {
public:
    Picture() = default;
    /// The frame of that name in a loaded sheet, else the file. An empty name gives the empty picture; so does one
    /// that is missing, and that is reported.
    Picture(std::string_view name);
    Picture(const std::string& name) : Picture(std::string_view(name)) {}
    Picture(const char* name) : Picture(std::string_view(name)) {}
    /// `region` is in pixels from the top left; `density` is pixels per design unit.
    Picture(std::shared_ptr<Texture> texture, const Rect& region, float density, std::string name = {});

    /// From the content of an image file. Empty, with a log line that names `origin`, if it cannot be decoded.
    static Picture fromBytes(std::string_view bytes, std::string_view origin = "image");
    static Picture fromImage(Image image, float density = 1);

    /// A part of this picture, in design units from its top-left corner.
    Picture part(const Rect& rect) const;

    bool empty() const { return !texture_; }
    /// In design units, whatever the density.
    Size size() const { return region_.size / density_; }
    /// The name that it was asked for by.
    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& region() const { return region_; }
    float density() const { return density_; }

    bool operator==(const Picture& other) const { return texture_ == other.texture_ && region_ == other.region_; }

private:
    std::shared_ptr<Texture> texture_;
    Rect region_;
    float density_ = 1;
    std::string name_;
};

} // namespace engine
