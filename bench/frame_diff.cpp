// Compares screenshots pairwise: for each BEFORE AFTER pair, the share of pixels whose largest
// channel differs by more than kTolerance, and the mean channel difference. Exit status 1 when a
// pair differs in more than kMostChanged of its pixels (or cannot be read, or differs in size).
//   frame_diff before-1.png after-1.png [before-2.png after-2.png …]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/render/image_codec.h"

namespace {

constexpr int kTolerance = 8;       // of 255: resampling and rounding noise
constexpr double kMostChanged = 1;  // percent of the pixels

std::shared_ptr<rumbler::Texture> Read(const char* file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return rumbler::DecodeImage(bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: frame_diff BEFORE.png AFTER.png [BEFORE.png AFTER.png ...]\n");
        return 2;
    }
    bool within = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        auto before = Read(argv[i]), after = Read(argv[i + 1]);
        if (!before || !after || before->width() != after->width() || before->height() != after->height()) {
            std::printf("%s %s: unreadable or of different sizes\n", argv[i], argv[i + 1]);
            within = false;
            continue;
        }
        long long changed = 0;
        double sum = 0;
        const auto& a = before->rows();
        const auto& b = after->rows();
        for (size_t p = 0; p < a.size(); ++p) {
            const int d[4] = {std::abs(a[p].r - b[p].r), std::abs(a[p].g - b[p].g), std::abs(a[p].b - b[p].b),
                              std::abs(a[p].a - b[p].a)};
            int largest = 0;
            for (int c : d) {
                largest = std::max(largest, c);
                sum += c;
            }
            changed += largest > kTolerance;
        }
        const double percent = 100.0 * double(changed) / double(a.size());
        std::printf("%s %s: %.3f %% of pixels changed, mean difference %.3f / 255\n", argv[i], argv[i + 1], percent,
                    sum / double(a.size() * 4));
        within = within && percent <= kMostChanged;
    }
    return within ? 0 : 1;
}
