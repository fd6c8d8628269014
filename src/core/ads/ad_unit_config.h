#pragma once
#include <filesystem>
#include <string>

namespace rumbler {

// The publisher's three ad unit identifiers. They are configuration, never code: read from the
// environment (RUMBLER_AD_INTERSTITIAL_ID, RUMBLER_AD_REWARDED_ID, RUMBLER_AD_APP_OPEN_ID) or,
// when unset there, from assets/config/ads.json. A file that cannot be read or parsed leaves the
// units empty with one warning: without units the game simply shows no ads.
struct AdUnitConfig {
    std::string interstitialID;
    std::string videoID;
    std::string openID;

    static AdUnitConfig Load();
    static AdUnitConfig LoadFrom(const std::filesystem::path& file);
};

}  // namespace rumbler
