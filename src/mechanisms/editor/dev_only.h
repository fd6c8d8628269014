#pragma once

namespace rumbler {

class GameObject;

// Development aids exist only with --dev: without it, the object carrying one goes at once.
// Answers whether the aid stays.
bool KeepForDevelopment(GameObject& aid);

}  // namespace rumbler
