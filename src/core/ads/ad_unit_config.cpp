/*
 * Resolves three ad unit ids, giving a non-empty environment variable precedence over the matching
 * string in a JSON file, and leaving an id empty when neither supplies one.
 */
#include "core/ads/ad_unit_config.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_paths.h"
#include "platform/log/log.h"
#include "platform/storage/files.h"
#include "platform/storage/json_text.h"

namespace rumbler {

namespace {
// A missing file is normal and stays silent; a read or parse failure logs a warning. Either way an
// empty object comes back, so Pick finds no key.
nlohmann::json ReadConfigFile(const std::filesystem::path& file) {
    FileRead read = ReadRegularFile(file);
    if (!read.bytes) {
        if (!read.missing) Log::Warning(file.string() + ": cannot read (" + read.problem + "); ad units left empty");
        return nlohmann::json::object();
    }
    nlohmann::json j;
    std::string problem = ParseJsonText(*read.bytes, j);
    if (problem.empty() && !j.is_object()) problem = "not a JSON object";
    if (!problem.empty()) {
        Log::Warning(file.string() + ": " + problem + "; ad units left empty");
        return nlohmann::json::object();
    }
    return j;
}

// A variable set to an empty string counts as unset; a key whose value is not a string gives an
// empty id.
std::string Pick(const char* env, const nlohmann::json& file, const char* key) {
    if (const char* v = std::getenv(env); v && *v) return v;
    auto it = file.find(key);
    return it != file.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

AdUnitConfig AdUnitConfig::Load() {
    return LoadFrom(SourceAssetsDir() / "config" / "ads.json");
}

AdUnitConfig AdUnitConfig::LoadFrom(const std::filesystem::path& path) {
    nlohmann::json file = ReadConfigFile(path);
    return {Pick("RUMBLER_AD_INTERSTITIAL_ID", file, "interstitialID"), Pick("RUMBLER_AD_REWARDED_ID", file, "videoID"),
            Pick("RUMBLER_AD_APP_OPEN_ID", file, "openID")};
}

}  // namespace rumbler
