#include "engine/graphics/Texture.h"

#include "base/Log.h"

#include <SDL2/SDL_render.h>

namespace engine {

void logUnusableImage(std::string_view name)
{
    logs::error("Image \"{}\" is damaged, of an unknown kind or larger than {} pixels a side", name, Image::kMaxSide);
}

std::shared_ptr<Texture> Texture::fromFile(std::string name, std::string bytes)
{
    if (const auto size = Image::measure(bytes))
        return std::make_shared<Texture>(std::move(name), std::move(bytes), *size);
    logUnusableImage(name);
    return nullptr;
}

Texture::Texture(std::string name, std::string bytes, Size size)
    : name_(std::move(name)), bytes_(std::move(bytes)), size_(size)
{}

Texture::Texture(Image image) : image_(std::move(image)), size_(image_.width, image_.height) {}

Texture::~Texture()
{
    if (handle_ && !device_.expired())
        SDL_DestroyTexture(handle_);
}

SDL_Texture* Texture::handle(const std::shared_ptr<SDL_Renderer>& device)
{
    if (!bytes_.empty()) {
        image_ = Image::decode(std::exchange(bytes_, {})).value_or(Image());
        if (image_.pixels.empty())
            logUnusableImage(name_);
    }
    if (!image_.pixels.empty()) {
        device_ = device;
        upload(device.get(), std::exchange(image_, {}));
    }
    return device_.expired() ? nullptr : handle_;
}

void Texture::upload(SDL_Renderer* device, Image image)
{
    // Multiplied-in alpha keeps the colour of transparent pixels from seeping into edges when a picture is scaled.
    // SDL does it only for ARGB, but all that matters is that alpha is the same byte.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    const int pitch = image.width * static_cast<int>(sizeof(Color));
    SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), pitch,
                         SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), pitch);

    handle_ = SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (handle_)
        SDL_UpdateTexture(handle_, nullptr, image.pixels.data(), pitch);
    else
        logs::error("No texture for image \"{}\": {}", name_, SDL_GetError());
}

} // namespace engine
