// The command line: any argument list (NUL-separated in the input) is accepted or refused with
// a message, and what is accepted stays within the documented limits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app/command_line.h"

using namespace rumbler;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) args.emplace_back();
        else args.back() += char(data[i]);
    }
    const CommandLineResult parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) return 0;
    const Options& o = parsed.options;
    if (o.seconds && (!std::isfinite(*o.seconds) || *o.seconds < 0)) std::abort();
    for (const auto& shot : o.screenshots)
        if (!std::isfinite(shot.time) || shot.time < 0 || shot.file.empty()) std::abort();
    if (o.windowWidth > kMaxWindowWidth || o.windowHeight > kMaxWindowHeight) std::abort();
    if (o.dataDir && o.dataDir->empty()) std::abort();
    return 0;
}
