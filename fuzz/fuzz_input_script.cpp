// Input scripts: any text parses to actions or to one "FILE:LINE: message" error, never crashes,
// and every accepted action has finite, bounded numbers in time order.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/input/input_script.h"

using namespace rumbler;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ScriptParseResult result = ParseInputScript(text, "fuzz.txt");
    if (!result.error.empty()) {
        if (result.error.rfind("fuzz.txt:", 0) != 0) std::abort();
        return 0;
    }
    double last = 0;
    for (const ScriptAction& a : result.actions) {
        if (!std::isfinite(a.time) || a.time < last || !std::isfinite(a.seconds) || a.seconds < 0) std::abort();
        if (!std::isfinite(a.position.x) || !std::isfinite(a.position.y)) std::abort();
        last = a.time;
    }
    return 0;
}
