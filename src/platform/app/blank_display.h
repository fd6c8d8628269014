#pragma once
#include <memory>

#include "platform/app/display.h"
#include "platform/app/options.h"

namespace rumbler {

// A display that shows nothing: used when no renderer is linked in. With a window requested it
// opens a plain SDL window cleared each frame; headless it has no surface at all.
std::unique_ptr<Display> MakeBlankDisplay(const Options& options);

}  // namespace rumbler
