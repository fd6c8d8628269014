#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace rumbler {

// Every error of every scene, template and level file in `assetsDir`, each once, in file order,
// then of every picture in its art folder (each decoded or rasterised). Builds the trees without
// running them (nothing awakes).
struct AssetCheckReport {
    size_t scenes = 0, prefabs = 0, levels = 0, pictures = 0;
    std::vector<std::string> errors;
};
AssetCheckReport CheckAssetFolder(const std::filesystem::path& assetsDir);

class ContentLibrary;

// The errors of one scene (the first one only, unless `all`); empty when it builds. The files it
// reads stay parsed in `library`, so the game builds the scene without reading them again.
std::vector<std::string> CheckSceneFile(ContentLibrary& library, const std::string& name, bool all);

// --check-assets: the errors on `err`, one a line, and a one-line summary on `out`.
// Returns 0 when there is no error, 1 otherwise.
int RunAssetCheck(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& err);

}  // namespace rumbler
