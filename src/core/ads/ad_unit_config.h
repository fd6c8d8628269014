#pragma once
#include <string>

namespace rumbler {

// The publisher's three ad unit identifiers. They are configuration, never code: read from the
// environment (RUMBLER_AD_INTERSTITIAL_ID, RUMBLER_AD_REWARDED_ID, RUMBLER_AD_APP_OPEN_ID) or,
// when unset there, from the "ads" object of assets/config/ads.json.
struct AdUnitConfig {
    std::string interstitialID;
    std::string videoID;
    std::string openID;

    static AdUnitConfig Load();
};

}  // namespace rumbler
