#pragma once
// An ad service the tests drive by hand: every ad it hands out can be made to load, fail, show,
// earn its reward and close.
#include <memory>
#include <string>
#include <vector>

#include "core/ads/ad_service.h"

namespace rumbler::testing {

class FakeAd : public FullScreenAd {
  public:
    std::string unit;
    bool loaded = false, shown = false, destroyed = false;
    bool IsLoaded() const override { return loaded; }
    void Show() override { shown = true; }
    void Destroy() override { destroyed = true; }
    std::string Describe() const override { return "FakeAd(" + unit + ")"; }
    // The flag is set before the handler runs, so a handler that asks IsLoaded gets true.
    void Load() {
        loaded = true;
        if (onLoaded) onLoaded();
    }
    void Fail() {
        if (onFailedToLoad) onFailedToLoad("no fill");
    }
    void Reward() {
        if (onRewardEarned) onRewardEarned();
    }
    // Needs no earlier Show and resets no flag, so a test can play the events in whatever order it
    // wants.
    void Close() {
        if (onClosed) onClosed();
    }
};

class FakeAppOpen : public AppOpenAd {
  public:
    int shows = 0;
    // onPresented runs inside Show, before it returns; FakeAd::Show, by contrast, sets a flag and
    // calls nobody.
    void Show() override {
        ++shows;
        if (onPresented) onPresented();
    }
    void Dismiss() {
        if (onDismissed) onDismissed();
    }
};

class FakeAdService : public AdService {
  public:
    Platform kind = Platform::Android;
    // Kept in request order, so back() is the newest ad.
    std::vector<std::shared_ptr<FakeAd>> interstitials, rewarded;
    // Held uncalled: a test answers a request by calling the entry itself, with an ad and a string
    // of its choice.
    std::vector<std::function<void(std::shared_ptr<AppOpenAd>, const std::string&)>> appOpenRequests;
    std::vector<std::string> analytics;
    std::vector<float> appVolumes;
    bool started = false;

    Platform platform() const override { return kind; }
    void Start() override { started = true; }
    std::shared_ptr<FullScreenAd> RequestInterstitial(const std::string& unit) override {
        interstitials.push_back(std::make_shared<FakeAd>());
        interstitials.back()->unit = unit;
        return interstitials.back();
    }
    std::shared_ptr<FullScreenAd> RequestRewarded(const std::string& unit) override {
        rewarded.push_back(std::make_shared<FakeAd>());
        rewarded.back()->unit = unit;
        return rewarded.back();
    }
    void RequestAppOpen(const std::string&,
                        std::function<void(std::shared_ptr<AppOpenAd>, const std::string&)> done) override {
        appOpenRequests.push_back(std::move(done));
    }
    void SetApplicationVolume(float v) override { appVolumes.push_back(v); }
    void LogAnalyticsEvent(const std::string& name) override { analytics.push_back(name); }
};

}  // namespace rumbler::testing
