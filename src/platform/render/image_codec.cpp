/*
 * Turns PNG, JPEG and SVG data into textures through SDL_image, and textures into PNG bytes or
 * files. The file loaders read the whole file and pass its bytes to DecodeImage or RasteriseSvg,
 * which check the size against the image budget before SDL_image sees the data. The resulting
 * surface goes to FromSurface, which frees it and copies its pixels into a Texture. Failures come
 * back as null, false or an empty vector, with the reason in `problem` where the function takes
 * one.
 */
#include "platform/render/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <optional>

#include "platform/log/log.h"
#include "platform/render/image_budget.h"
#include "platform/render/png_encoder.h"
#include "platform/storage/files.h"

namespace rumbler {

namespace {

void EnsureImageLibrary() {
    // The comma expression is true whatever IMG_Init returns, so the static initialiser runs it
    // once, on the first decode or rasterisation.
    static bool done = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
    (void)done;
}

// Takes ownership of `surface`.
std::shared_ptr<Texture> FromSurface(SDL_Surface* surface) {
    // Accepting null lets callers pass on a failed load unchecked, with SDL's error text still in
    // place for their message.
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    std::vector<Pixel32> rows(size_t(rgba->w) * size_t(rgba->h));
    // Copied row by row because a surface's pitch may exceed width × 4 bytes, whereas the
    // texture's rows are packed without gaps.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&rows[size_t(y) * size_t(rgba->w)], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    size_t(rgba->w) * 4);
    texture->Reset(rgba->w, rgba->h, std::move(rows));
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Texture& texture) {
    std::vector<uint8_t> out = EncodeRgbaPng(texture.rows().data(), texture.width(), texture.height());
    if (out.empty()) Log::Warning("PNG encoding failed");
    return out;
}

std::shared_ptr<Texture> DecodeImage(const std::vector<uint8_t>& bytes, std::string* problem) {
    EnsureImageLibrary();
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::optional<ImageSize> size = ProbeImageSize(view);
    // An empty `why` means the header was recognised and its size fits, so `size` may be
    // dereferenced below.
    std::string why = !size ? "not a PNG or JPEG picture" : ImageSizeProblem(size->width, size->height);
    std::shared_ptr<Texture> texture;
    if (why.empty() && bytes.size() <= size_t(std::numeric_limits<int>::max())) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        // Decoded only by the decoder of the type the header names. SDL_image's own detection
        // would hand bytes that also look like another format (an SVG after a broken JPEG
        // header) to that format's decoder, past the size checked here.
        SDL_Surface* surface = nullptr;
        if (rw) surface = std::string_view(size->type) == "PNG" ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
        // The loaders leave the stream open, so it is closed here whether or not decoding worked.
        // It reads straight from `bytes`, which must outlive it.
        if (rw) SDL_RWclose(rw);
        if (surface && !FitsImageBudget(surface->w, surface->h)) {
            SDL_FreeSurface(surface);
            surface = nullptr;
            SDL_SetError("the decoded picture is larger than its header says");
        }
        texture = FromSurface(surface);
        if (!texture) why = std::string("cannot be decoded: ") + SDL_GetError();
    }
    if (!texture && problem) *problem = why;
    return texture;
}

// Fills a texture the caller already holds. It is reset only after decoding has succeeded, so on
// failure it keeps its old size and pixels.
bool DecodeImage(const std::vector<uint8_t>& bytes, Texture& texture, std::string* problem) {
    auto decoded = DecodeImage(bytes, problem);
    if (!decoded) return false;
    texture.Reset(decoded->width(), decoded->height(), decoded->rows());
    return true;
}

bool SavePng(const Texture& texture, const std::filesystem::path& file) {
    // Encoded in memory and written with every byte checked: SDL's file writes do not report a
    // full disk.
    const std::vector<uint8_t> png = EncodePng(texture);
    // The && stops an empty encoding from reaching WriteOutputFile, so a failed encode does not
    // touch the file.
    bool ok =
        !png.empty() && WriteOutputFile(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (!ok) Log::Warning("cannot save " + file.string());
    return ok;
}

namespace {

std::optional<std::string> ReadPicture(const std::filesystem::path& file, std::string* problem) {
    FileRead read = ReadRegularFile(file);
    if (!read.bytes && problem) *problem = read.problem;
    // A member of a local is not moved implicitly on return, so without std::move the whole file
    // would be copied.
    return std::move(read.bytes);
}

}  // namespace

std::shared_ptr<Texture> LoadImageFile(const std::filesystem::path& file, std::string* problem) {
    const std::optional<std::string> bytes = ReadPicture(file, problem);
    if (!bytes) return nullptr;
    // Copies the bytes because DecodeImage takes a vector while the file arrives as a string.
    return DecodeImage(std::vector<uint8_t>(bytes->begin(), bytes->end()), problem);
}

std::shared_ptr<Texture> LoadSvgFile(const std::filesystem::path& file, int width, int height, std::string* problem) {
    const std::optional<std::string> text = ReadPicture(file, problem);
    if (!text) return nullptr;
    return RasteriseSvg(*text, width, height, problem);
}

std::shared_ptr<Texture> RasteriseSvg(std::string_view text, int width, int height, std::string* problem) {
    EnsureImageLibrary();
    auto fail = [problem](std::string why) -> std::shared_ptr<Texture> {
        if (problem) *problem = std::move(why);
        return nullptr;
    };
    // The declared size is used only when both are 0. A single 0, as in 0 × 64, goes on to the
    // check below and is refused as empty.
    if (width == 0 && height == 0) {
        const std::optional<SvgSize> declared = DeclaredSvgSize(text);
        if (!declared) return fail("it declares no usable size");
        const ImageSize whole = WholePixels(*declared);
        // Checked while still 64-bit: WholePixels can return values up to 1e12, which would not
        // survive the narrowing to int.
        if (std::string why = ImageSizeProblem(whole.width, whole.height); !why.empty()) return fail(why);
        width = int(whole.width);
        height = int(whole.height);
    }
    // Covers sizes given by the caller; a declared size has already passed the same test.
    if (std::string why = ImageSizeProblem(width, height); !why.empty()) return fail(why);
    // SDL takes the length of a memory stream as an int.
    if (text.size() > size_t(std::numeric_limits<int>::max())) return fail("the file is too large");
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    auto texture = FromSurface(surface);
    if (!texture) return fail(std::string("cannot be rasterised: ") + SDL_GetError());
    return texture;
}

}  // namespace rumbler
