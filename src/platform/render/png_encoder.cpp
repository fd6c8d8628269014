#include "platform/render/png_encoder.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/render/parallel_rows.h"

namespace rumbler {

namespace {

constexpr int kRowsPerBand = 64;
constexpr size_t kMaxChunk = size_t(1) << 30;  // PNG chunks hold under 2^31 bytes

void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, std::string_view type, const uint8_t* data, size_t size) {
    PutBig32(out, uint32_t(size));
    const size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data, data + size);
    PutBig32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// One band of rows, each filtered by its left neighbour ("Sub") and compressed as raw deflate
// data. Every band but the last ends on a byte boundary (a sync flush), so the bands' outputs
// joined in order are one deflate stream.
struct Band {
    std::vector<uint8_t> compressed;
    uLong adler = 1;  // of the filtered bytes
    size_t filteredSize = 0;
    bool ok = false;
};

Band CompressBand(const Pixel32* pixels, int width, int firstRow, int endRow, bool last) {
    Band band;
    const size_t stride = size_t(width) * 4;
    std::vector<uint8_t> filtered(size_t(endRow - firstRow) * (stride + 1));
    uint8_t* out = filtered.data();
    for (int y = firstRow; y < endRow; ++y) {
        const auto* row = reinterpret_cast<const uint8_t*>(pixels + size_t(y) * size_t(width));
        *out++ = 1;  // Sub
        std::memcpy(out, row, std::min<size_t>(4, stride));
        for (size_t i = 4; i < stride; ++i) out[i] = uint8_t(row[i] - row[i - 4]);
        out += stride;
    }
    band.filteredSize = filtered.size();
    band.adler = adler32(1, filtered.data(), uInt(filtered.size()));
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return band;
    band.compressed.resize(deflateBound(&z, uLong(filtered.size())) + 16);
    z.next_in = filtered.data();
    z.avail_in = uInt(filtered.size());
    z.next_out = band.compressed.data();
    z.avail_out = uInt(band.compressed.size());
    const int result = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    band.ok = z.avail_in == 0 && (last ? result == Z_STREAM_END : result == Z_OK);
    band.compressed.resize(z.total_out);
    deflateEnd(&z);
    return band;
}

}  // namespace

std::vector<uint8_t> EncodeRgbaPng(const Pixel32* pixels, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    // A band's filtered bytes must fit zlib's 32-bit counts.
    const int rowsPerBand = int(std::clamp<size_t>(kMaxChunk / (size_t(width) * 4 + 1), 1, kRowsPerBand));
    const int bandCount = (height + rowsPerBand - 1) / rowsPerBand;
    std::vector<Band> bands(static_cast<size_t>(bandCount));
    ParallelRows(bandCount, 1, [&](int begin, int end) {
        for (int b = begin; b < end; ++b)
            bands[size_t(b)] = CompressBand(pixels, width, b * rowsPerBand, std::min(height, (b + 1) * rowsPerBand),
                                            b == bandCount - 1);
    });
    std::vector<uint8_t> stream{0x78, 0x01};  // zlib header: deflate, 32 KB window, fastest
    uLong adler = 1;
    for (const Band& band : bands) {
        if (!band.ok) return {};
        stream.insert(stream.end(), band.compressed.begin(), band.compressed.end());
        adler = adler32_combine(adler, band.adler, z_off_t(band.filteredSize));
    }
    PutBig32(stream, uint32_t(adler));

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    PutBig32(header, uint32_t(width));
    PutBig32(header, uint32_t(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, no interlace
    PutChunk(png, "IHDR", header.data(), header.size());
    for (size_t at = 0; at < stream.size(); at += kMaxChunk)
        PutChunk(png, "IDAT", stream.data() + at, std::min(kMaxChunk, stream.size() - at));
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace rumbler
