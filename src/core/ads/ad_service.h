#pragma once
#include <functional>
#include <memory>
#include <string>

namespace rumbler {

// One full-screen ad object of the mobile ad service. The service calls the handlers on the
// main thread; a handler left empty is simply not called.
class FullScreenAd {
  public:
    virtual ~FullScreenAd() = default;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    // How the service describes the ad in logs.
    virtual std::string Describe() const = 0;

    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailedToLoad;
    std::function<void()> onClosed;
    std::function<void()> onRewardEarned;  // rewarded ads only
    void DetachHandlers() {
        onLoaded = nullptr;
        onFailedToLoad = nullptr;
        onClosed = nullptr;
        onRewardEarned = nullptr;
    }
};

// An app-open ad that has loaded.
class AppOpenAd {
  public:
    virtual ~AppOpenAd() = default;
    virtual void Show() = 0;
    std::function<void()> onPresented;
    std::function<void()> onDismissed;
    std::function<void(const std::string& error)> onFailedToPresent;
    std::function<void()> onImpression;
    std::function<void(const std::string& currency, long long valueMicros)> onPaid;
};

// The phone platforms' ad and analytics services. Desktop builds have none: the game then takes
// the no-service paths (an interstitial's close action and a rewarded action run at once,
// analytics go to the log only).
class AdService {
  public:
    enum class Platform { Android, IOS };
    virtual ~AdService() = default;
    virtual Platform platform() const = 0;
    virtual void Start() = 0;
    // New ad objects for an ad unit, already requested; their handlers are attached right after.
    virtual std::shared_ptr<FullScreenAd> RequestInterstitial(const std::string& adUnit) = 0;
    virtual std::shared_ptr<FullScreenAd> RequestRewarded(const std::string& adUnit) = 0;
    // Loads an app-open ad; `done` gets the ad, or nullptr and the service's error message.
    virtual void RequestAppOpen(const std::string& adUnit,
                                std::function<void(std::shared_ptr<AppOpenAd>, const std::string&)> done) = 0;
    // iOS mutes through the service's own application volume.
    virtual void SetApplicationVolume(float volume) = 0;
    virtual void LogAnalyticsEvent(const std::string& name) = 0;
};

}  // namespace rumbler
