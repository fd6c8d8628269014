#pragma once

namespace rumbler {

// Registers every layer's component types, scenes made in code and services, lowest layer
// first. Call once before the first engine starts; later calls do nothing.
void RegisterLayers();

}  // namespace rumbler
