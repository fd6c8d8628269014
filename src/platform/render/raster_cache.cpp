#include "platform/render/raster_cache.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "platform/log/log.h"
#include "platform/render/image_budget.h"
#include "platform/storage/files.h"

namespace rumbler {

namespace {

// Bump when the stored layout or the rasteriser's output changes, so old files are not reused.
constexpr std::array<char, 8> kMagic{'R', 'M', 'B', 'R', 'A', 'S', 'T', '1'};

struct Header {
    std::array<char, 8> magic = kMagic;
    uint32_t width = 0, height = 0;
    uint64_t content = 0;
    uint64_t checksum = 0;  // of the pixel bytes
};
static_assert(sizeof(Header) == 32);

// FNV-1a over bytes: the content key of small source files.
uint64_t HashBytes(const char* data, size_t size) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i) h = (h ^ uint8_t(data[i])) * 1099511628211ull;
    return h;
}

// A word at a time: pixel blocks are megabytes and must check in well under a millisecond.
uint64_t Checksum(const std::vector<Pixel32>& pixels) {
    const size_t bytes = pixels.size() * sizeof(Pixel32);
    const auto* data = reinterpret_cast<const unsigned char*>(pixels.data());
    uint64_t h = 0x9e3779b97f4a7c15ull ^ bytes;
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, 8);
        h = (h ^ word) * 0xff51afd7ed558ccdull;
        h ^= h >> 29;
    }
    for (; i < bytes; ++i) h = (h ^ data[i]) * 0xc4ceb9fe1a85ec53ull;
    return h;
}

}  // namespace

RasterCache::RasterCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

uint64_t RasterCache::ContentKey(const std::filesystem::path& file) {
    const FileRead read = ReadRegularFile(file);
    if (!read.bytes) return 0;
    const std::string& bytes = *read.bytes;
    const uint64_t key = HashBytes(bytes.data(), bytes.size());
    return key == 0 ? 1 : key;
}

std::filesystem::path RasterCache::FileFor(uint64_t content, int width, int height) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.raster", static_cast<unsigned long long>(content), width, height);
    return folder_ / name;
}

std::shared_ptr<Texture> RasterCache::Read(uint64_t content, int width, int height) const {
    if (folder_.empty() || content == 0 || width <= 0 || height <= 0) return nullptr;
    // Only a regular file is read: anything else in its place (a FIFO) must not block the start.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(OpenInputFile(FileFor(content, width, height)), std::fclose);
    if (!in) return nullptr;
    Header header;
    if (std::fread(&header, sizeof header, 1, in.get()) != 1) return nullptr;
    // The stored size is the rasteriser's answer, which may differ a little from the one asked.
    if (header.magic != kMagic || header.content != content || !FitsImageBudget(header.width, header.height))
        return nullptr;
    std::vector<Pixel32> pixels(size_t(header.width) * size_t(header.height));
    if (std::fread(pixels.data(), sizeof(Pixel32), pixels.size(), in.get()) != pixels.size() ||
        std::fgetc(in.get()) != EOF)
        return nullptr;
    if (Checksum(pixels) != header.checksum) return nullptr;
    auto texture = std::make_shared<Texture>(1, 1);
    texture->Reset(int(header.width), int(header.height), std::move(pixels));
    return texture;
}

void RasterCache::Write(uint64_t content, int width, int height, const Texture& texture) const {
    if (folder_.empty() || content == 0) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path file = FileFor(content, width, height);
    static std::atomic<unsigned> serial{0};
    std::filesystem::path temporary = file;
    temporary += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(serial++);
    Header header;
    header.width = uint32_t(texture.width());
    header.height = uint32_t(texture.height());
    header.content = content;
    header.checksum = Checksum(texture.rows());
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(texture.rows().data()),
                  std::streamsize(texture.rows().size() * sizeof(Pixel32)));
        out.close();
        written = bool(out);
    }
    if (written) std::filesystem::rename(temporary, file, ec);
    if (!written || ec) {
        std::filesystem::remove(temporary, ec);
        Log::WarningOnce("raster-cache:" + folder_.string(), "cannot keep rasterised art in " + folder_.string());
    }
}

}  // namespace rumbler
