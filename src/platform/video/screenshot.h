#pragma once
#include <string>

namespace rumbler {

class RenderDevice;

// Saves the device's last frame (its frame target) as PNG; false, logged, on failure.
bool SaveFramePng(RenderDevice& device, const std::string& file);

}  // namespace rumbler
