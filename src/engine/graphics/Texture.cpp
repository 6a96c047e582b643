#include "engine/graphics/Texture.h"

#include "base/Log.h"

#include <SDL2/SDL_opengl.h>
#include <SDL2/SDL_render.h>

namespace engine {

namespace {

template <class Function>
Function* glFunction(const char* name)
{
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

/// SDL has no mipmaps, so this goes to desktop OpenGL itself. Other renderers do without.
void makeReductions(SDL_Renderer* device, SDL_Texture* texture)
{
    // Beyond a quarter, the frames of a sheet would run into each other across their padding.
    constexpr float kLastLevel = 2;
    // Keeps the full picture down to a little under half size, where it is still the sharper one.
    constexpr float kLevelBias = -0.7F;

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device, &info);
    const auto setParameter = glFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    const auto generate = glFunction<void(GLenum)>("glGenerateMipmap");
    if (std::string_view(info.name) != "opengl" || !setParameter || !generate ||
        SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return;
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastLevel);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kLevelBias);
    generate(GL_TEXTURE_2D);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(texture);
}

} // namespace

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
    if (!handle_ || device_.expired())
        return nullptr;
    if (wantsReductions_ && !std::exchange(hasReductions_, true))
        makeReductions(device.get(), handle_);
    return handle_;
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
