#include "platform/render/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/log/log.h"

namespace rumbler {

namespace {

void EnsureImageLibrary() {
    static bool done = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
    (void)done;
}

// Takes ownership of `surface`.
std::shared_ptr<Texture> FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    std::vector<Pixel32> rows(size_t(rgba->w) * size_t(rgba->h));
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&rows[size_t(y) * size_t(rgba->w)], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    size_t(rgba->w) * 4);
    texture->Reset(rgba->w, rgba->h, std::move(rows));
    SDL_FreeSurface(rgba);
    return texture;
}

SDL_Surface* ToSurface(const Texture& texture) {
    // The surface only borrows the pixels for the encoder.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel32*>(texture.rows().data()), texture.width(),
                                              texture.height(), 32, texture.width() * 4, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

std::vector<uint8_t> EncodePng(const Texture& texture) {
    EnsureImageLibrary();
    std::vector<uint8_t> out;
    SDL_Surface* surface = ToSurface(texture);
    // A growing memory stream: PNG output is at most a little larger than the raw pixels.
    std::vector<uint8_t> buffer(texture.rows().size() * 4 + 65536);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), int(buffer.size()));
    if (surface && rw && IMG_SavePNG_RW(surface, rw, 0) == 0) {
        out.assign(buffer.begin(), buffer.begin() + SDL_RWtell(rw));
    } else {
        Log::Warning(std::string("PNG encoding failed: ") + SDL_GetError());
    }
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return out;
}

std::shared_ptr<Texture> DecodeImage(const std::vector<uint8_t>& bytes) {
    EnsureImageLibrary();
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    return FromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr);
}

bool DecodeImage(const std::vector<uint8_t>& bytes, Texture& texture) {
    auto decoded = DecodeImage(bytes);
    if (!decoded) return false;
    texture.Reset(decoded->width(), decoded->height(), decoded->rows());
    return true;
}

bool SavePng(const Texture& texture, const std::filesystem::path& file) {
    EnsureImageLibrary();
    SDL_Surface* surface = ToSurface(texture);
    bool ok = surface && IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) Log::Warning("cannot save " + file.string() + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

std::shared_ptr<Texture> LoadImageFile(const std::filesystem::path& file) {
    EnsureImageLibrary();
    return FromSurface(IMG_Load(file.string().c_str()));
}

std::shared_ptr<Texture> LoadSvgFile(const std::filesystem::path& file, int width, int height) {
    EnsureImageLibrary();
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return FromSurface(surface);
}

}  // namespace rumbler
