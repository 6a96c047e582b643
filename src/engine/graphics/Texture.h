#pragma once

#include "engine/graphics/Image.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Pixels for drawing. A file is decoded when it is first drawn, and from then on the pixels live on the graphics
/// card alone, with their alpha multiplied in.
class Texture {
public:
    /// Null, with a log line that names the file, unless its header is that of a usable image.
    static std::shared_ptr<Texture> fromFile(std::string name, std::string bytes);

    Texture(std::string name, std::string bytes, Size size);
    explicit Texture(Image image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// In pixels.
    Size size() const { return size_; }
    /// Null if the pixels could not be decoded or stored.
    SDL_Texture* handle(const std::shared_ptr<SDL_Renderer>& device);
    /// Asks for reduced copies, without which a picture that is drawn much smaller than it is looks jagged.
    void wantReductions() { wantsReductions_ = true; }

private:
    void upload(SDL_Renderer* device, Image image);

    std::string name_;
    std::string bytes_;
    Image image_;
    Size size_;
    /// A renderer takes its textures with it when it goes.
    std::weak_ptr<SDL_Renderer> device_;
    SDL_Texture* handle_ = nullptr;
    bool wantsReductions_ = false;
    bool hasReductions_ = false;
};

void logUnusableImage(std::string_view name);

} // namespace engine
