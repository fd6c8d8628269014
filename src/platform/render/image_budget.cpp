/*
 * Works out from a picture's bytes alone how large it claims to be, and judges whether that size
 * is acceptable. ProbeImageSize tries the PNG header and then the JPEG markers; DeclaredSvgSize
 * reads the opening tag of an SVG, and WholePixels turns its fractional result into integers.
 * ImageSizeProblem takes such integers and answers with a reason, or an empty string for a size
 * that fits. Nothing here keeps state, and bytes that cannot be parsed give nullopt.
 */
#include "platform/render/image_budget.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace rumbler {

namespace {

// The caller must have checked that `count` bytes exist from `at`. The cast to unsigned char keeps
// bytes above 0x7F from sign-extending into the result: 0x04 0x38 gives 1080.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return v;
}

std::optional<ImageSize> PngSize(std::string_view bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // The first chunk's type sits at byte 12, after the signature and a four-byte length; width
    // and height follow at 16 and 20, hence the minimum of 24 bytes.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return ImageSize{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4), "PNG"};
}

// Walks the JPEG markers to the first start-of-frame, which holds the size.
std::optional<ImageSize> JpegSize(std::string_view bytes) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    // Each pass needs four bytes: 0xFF, the marker code and a two-byte length.
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
        const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        const std::uint32_t length = BigEndian(bytes, at + 2, 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // After the length come one byte of sample precision, then height at +5 and width at
            // +7, so nine bytes from the marker must be present.
            if (at + 9 > bytes.size()) return std::nullopt;
            return ImageSize{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2), "JPG"};
        }
        // A segment's length counts its own two bytes, so a smaller value is malformed. Adding 2
        // for the marker lands on the next one.
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

// The value of attribute `name` on the tag, or nullopt.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    // A hit counts only after whitespace and before an equals sign, so looking for "width" passes
    // over "stroke-width" and searches on from the next character.
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool starts =
            at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' || tag[at - 1] == '\r');
        std::size_t i = at + name.size();
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t')) ++i;
        if (!starts || i >= tag.size() || tag[i] != '=') continue;
        for (++i; i < tag.size() && (tag[i] == ' ' || tag[i] == '\t');) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        const std::size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// A finite number at the start of `text`, advancing it past the number.
std::optional<double> TakeNumber(std::string_view& text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == ',' || text.front() == '\t')) text.remove_prefix(1);
    double v = 0;
    // from_chars ignores the locale, so the decimal separator is a point everywhere. On failure
    // the number is not removed from `text`.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || !std::isfinite(v)) return std::nullopt;
    text.remove_prefix(std::size_t(end - text.data()));
    return v;
}

// A length in pixels at 96 per inch, as SVG defines the absolute units; nullopt for a
// percentage, an unknown unit or not a positive number.
std::optional<double> Length(std::string_view text) {
    // What TakeNumber leaves behind is the unit: "25.4mm" leaves "mm" and comes to 96 pixels,
    // while "100%" leaves "%", which matches no unit.
    std::optional<double> v = TakeNumber(text);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!v || *v <= 0) return std::nullopt;
    static constexpr struct {
        std::string_view unit;
        double pixels;
    } kUnits[] = {{"", 1}, {"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    for (const auto& u : kUnits)
        if (text == u.unit) return *v * u.pixels;
    return std::nullopt;
}

}  // namespace

std::string ImageSizeProblem(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0)
        return "its size " + std::to_string(width) + " x " + std::to_string(height) + " is empty";
    // The side checks come first, so the product is at most 8192 × 8192 and cannot overflow. Both
    // limits matter: a picture 8192 wide may be at most 4050 high.
    if (width > kMaxImageSide || height > kMaxImageSide || width * height > kMaxImagePixels)
        return "its size " + std::to_string(width) + " x " + std::to_string(height) + " is over the limit of " +
               std::to_string(kMaxImagePixels) + " pixels (" + std::to_string(kMaxImageSide) + " a side)";
    return {};
}

std::optional<ImageSize> ProbeImageSize(std::string_view bytes) {
    if (auto png = PngSize(bytes)) return png;
    return JpegSize(bytes);
}

// Rounds up so that a fractional edge still gets a pixel, but forgives a thousandth for rounding
// noise: 96.0005 stays 96 and 96.5 becomes 97. The clamp keeps the conversion to an integer in
// range.
ImageSize WholePixels(SvgSize size) {
    auto whole = [](double v) { return std::int64_t(std::ceil(std::clamp(v, 0.0, 1e12) - 1e-3)); };
    return {whole(size.width), whole(size.height)};
}

std::optional<SvgSize> DeclaredSvgSize(std::string_view svgText) {
    const std::size_t open = svgText.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = svgText.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svgText.substr(open, close - open);
    const auto width = Attribute(tag, "width"), height = Attribute(tag, "height");
    // Width and height count only as a pair; if either is missing or unusable, as with "100%", the
    // viewBox decides.
    if (width && height) {
        const auto w = Length(*width), h = Length(*height);
        if (w && h) return SvgSize{*w, *h};
    }
    if (auto box = Attribute(tag, "viewBox")) {
        std::string_view rest = *box;
        // The four calls run in the order written, each advancing `rest`, so "0 0 24 24" yields a
        // size of 24 × 24.
        const auto x = TakeNumber(rest), y = TakeNumber(rest), w = TakeNumber(rest), h = TakeNumber(rest);
        if (x && y && w && h && *w > 0 && *h > 0) return SvgSize{*w, *h};
    }
    return std::nullopt;
}

}  // namespace rumbler
