#include "core/ads/ad_unit_config.h"

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_paths.h"
#include "platform/log/log.h"

namespace rumbler {

namespace {
nlohmann::json ReadConfigFile() {
    std::ifstream in(SourceAssetsDir() / "config" / "ads.json");
    if (!in) return nlohmann::json::object();
    auto j = nlohmann::json::parse(in, nullptr, false, true);
    if (j.is_discarded() || !j.is_object()) {
        Log::Warning("assets/config/ads.json is not a JSON object; ad units left empty");
        return nlohmann::json::object();
    }
    return j;
}

std::string Pick(const char* env, const nlohmann::json& file, const char* key) {
    if (const char* v = std::getenv(env); v && *v) return v;
    auto it = file.find(key);
    return it != file.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

AdUnitConfig AdUnitConfig::Load() {
    nlohmann::json file = ReadConfigFile();
    return {Pick("RUMBLER_AD_INTERSTITIAL_ID", file, "interstitialID"),
            Pick("RUMBLER_AD_REWARDED_ID", file, "videoID"), Pick("RUMBLER_AD_APP_OPEN_ID", file, "openID")};
}

}  // namespace rumbler
