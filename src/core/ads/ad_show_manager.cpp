/*
 * Requests, shows and replaces interstitial, rewarded and app-open ads through an AdService, and
 * runs the game's own actions when they close. Awake copies the shared service, loads the unit ids
 * and makes the first requests, so the service has to be installed before then. Showing an
 * interstitial or rewarded ad stores the caller's action and mutes; the ad's closed handler then
 * gates app-open ads, schedules the volume, runs the action and requests a replacement. Without a
 * service, those actions run at once and nothing is requested.
 */
#include "core/ads/ad_show_manager.h"

#include "core/ads/ad_unit_config.h"
#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/objects/component_registry.h"
#include "platform/storage/prefs.h"

namespace rumbler {

namespace {
constexpr double kVolumeRestoreDelay = 0.5;  // seconds of game time after an ad closed
constexpr double kAppOpenGate = 2.0;         // seconds without app-open ads after a full-screen ad

// Ad objects are often replaced from inside their own handlers; they are kept until the end of
// the frame so that the handler that is running is never destroyed under itself.
void ReleaseLater(std::shared_ptr<void> object) {
    if (object) Engine::Current().routines.EndOfFrame([object] {});
}
// Clearing the handlers destroys their lambdas, including the one that may be running now, so it
// waits for the end of the frame; the captured pointer keeps the ad alive until then.
void DetachLater(std::shared_ptr<FullScreenAd> ad) {
    if (ad) Engine::Current().routines.EndOfFrame([ad] { ad->DetachHandlers(); });
}
}  // namespace

AdShowManager* AdShowManager::instance = nullptr;

std::shared_ptr<AdService>& AdShowManager::Service() {
    static std::shared_ptr<AdService> service;
    return service;
}

std::function<void(float)>& AdShowManager::MasterVolume() {
    static std::function<void(float)> set = [](float) {};
    return set;
}

// Reads the stored flag on each call, so RemoveAd takes effect without a restart. With no prefs,
// ads count as not removed.
bool AdShowManager::adsRemoved() const {
    Engine& e = Engine::Current();
    return e.prefs && e.prefs->GetInt("removeAd") == 1;
}

void AdShowManager::Awake() {
    instance = this;
    Log::Info("InitAd InitAd");
    service_ = Service();
    if (service_) {
        service_->Start();
        AdUnitConfig units = AdUnitConfig::Load();
        interstitialID = units.interstitialID;
        videoID = units.videoID;
        openID = units.openID;
        if (!adsRemoved()) {
            RequestInterstitial();
            RequestAppOpen();
            canShowOpenAd = true;
        }
        // Rewarded ads are requested even when ads were removed, since that flag covers
        // interstitial and app-open ads.
        RequestRewarded();
    }
    isRewardedVideoComplete = false;
}

void AdShowManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdShowManager::Mute() {
    if (!service_) return;
    if (android())
        MasterVolume()(0);
    else
        service_->SetApplicationVolume(0);
}

void AdShowManager::RestoreVolumeLater() {
    if (!android()) return;
    Engine::Current().routines.Wait(
        kVolumeRestoreDelay,
        [] {
            Log::Info("恢复音量");
            MasterVolume()(1);
        },
        &gameObject());
}

// A resume inside this window shows no app-open ad: a full-screen ad closed at 10 s of game time
// blocks them until 12 s. Other platforms skip the gate, and OnApplicationResumed does not check
// it there.
void AdShowManager::GateAppOpenAds() {
    if (!android()) return;
    canShowOpenAd = false;
    Engine::Current().routines.Wait(
        kAppOpenGate, [this] { canShowOpenAd = true; }, &gameObject());
}

// --- interstitial ---

void AdShowManager::RequestInterstitial() {
    interstitial = service_->RequestInterstitial(interstitialID);
    // The handler lives inside the ad, so a shared pointer captured there would keep the ad alive
    // for good; a weak one avoids the cycle.
    std::weak_ptr<FullScreenAd> ad = interstitial;
    interstitial->onLoaded = [] { Log::Info("interstitial loaded"); };
    interstitial->onFailedToLoad = [this, ad](const std::string& error) {
        Log::Info("interstitial failed to load: " + error);
        if (auto a = ad.lock()) a->Destroy();
        // The member is cleared only if it still holds this ad, so a late failure of a replaced ad
        // leaves its successor in place.
        if (interstitial == ad.lock()) {
            ReleaseLater(interstitial);
            interstitial = nullptr;
        }
    };
    interstitial->onClosed = [this] { OnInterstitialClosed(); };
}

void AdShowManager::ShowInterstitial(std::function<void()> closeAction, int pos) {
    Log::Info("show ad");
    if (!adsRemoved() && service_) {
        if (interstitial && interstitial->IsLoaded()) {
            interstitialCloseAction = std::move(closeAction);
            Mute();
            if (pos == 1) LogAnalyticsEvent("展示开始游戏的插屏");
            interstitial->Show();
            return;
        }
        // With no ad ready, the caller's action runs now and a fresh ad is requested for a later
        // call.
        if (closeAction) closeAction();
        RequestInterstitial();
        return;
    }
    if (closeAction) closeAction();
}

void AdShowManager::OnInterstitialClosed() {
    Log::Info("interstitial closed");
    GateAppOpenAds();
    RestoreVolumeLater();
    // Moved out and cleared before the call, so the action runs once and may store a new close
    // action without it being wiped afterwards.
    auto action = std::move(interstitialCloseAction);
    interstitialCloseAction = nullptr;
    if (action) action();
    if (interstitial) interstitial->Destroy();
    ReleaseLater(interstitial);
    RequestInterstitial();
}

// --- rewarded ---

void AdShowManager::RequestRewarded() {
    rewardBasedVideo = service_->RequestRewarded(videoID);
    FullScreenAd& ad = *rewardBasedVideo;
    ad.onRewardEarned = [this] {
        Log::Info("reward earned");
        isRewardedVideoComplete = true;
    };
    ad.onClosed = [this] { OnRewardedClosed(); };
    ad.onLoaded = [] { Log::Info("rewarded ad loaded"); };
    ad.onFailedToLoad = [this](const std::string& error) {
        Log::Info("rewarded ad failed to load: " + error);
        DetachLater(std::move(rewardBasedVideo));
    };
}

void AdShowManager::ShowRewardVideo(std::function<void()> action) {
    if (!service_) {
        if (action) action();
        return;
    }
    // With no ad ready the action is dropped and an ad is requested; callers can ask
    // IsRewardVideoLoaded first.
    if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) {
        RequestRewarded();
        return;
    }
    Mute();
    rewardAction = std::move(action);
    rewardBasedVideo->Show();
}

void AdShowManager::OnRewardedClosed() {
    Log::Info("rewarded ad closed");
    GateAppOpenAds();
    // Keep the ad alive until this handler returns: it is running inside the ad's own callback.
    DetachLater(std::move(rewardBasedVideo));
    RestoreVolumeLater();
    // The reward handler must have fired before the close for the action to run; resetting the
    // flag makes the next ad earn its own reward.
    if (isRewardedVideoComplete) {
        isRewardedVideoComplete = false;
        if (rewardAction) rewardAction();
    }
    RequestRewarded();
}

bool AdShowManager::IsRewardVideoLoaded() {
    // True without a service because ShowRewardVideo then runs its action at once.
    if (!service_) return true;
    Log::Info("rewardBasedVideo=" + (rewardBasedVideo ? rewardBasedVideo->Describe() : std::string()));
    return rewardBasedVideo && rewardBasedVideo->IsLoaded();
}

// --- app-open ---

void AdShowManager::RequestAppOpen() {
    service_->RequestAppOpen(openID, [this](std::shared_ptr<AppOpenAd> ad, const std::string& error) {
        if (!ad) {
            Log::Info("Failed to load the ad. (reason: " + error + ")");
            openAd = nullptr;
            return;
        }
        openAd = std::move(ad);
    });
}

void AdShowManager::OnApplicationResumed() {
    Log::Info("从后台回来=paused");
    if (adsRemoved() || !service_) return;
    if (android() && !canShowOpenAd) return;
    ShowAppOpenAdIfAvailable();
}

void AdShowManager::ShowAppOpenAdIfAvailable() {
    if (!openAd || isShowingOpenAd) return;
    AppOpenAd& ad = *openAd;
    ad.onPresented = [this] {
        Log::Info("Displayed app open ad");
        isShowingOpenAd = true;
    };
    ad.onDismissed = [this] {
        Log::Info("Closed app open ad");
        // Moving the pointer out empties openAd before the new request, while the dismissed ad
        // lives until the frame ends because its handler is still running.
        ReleaseLater(std::move(openAd));
        isShowingOpenAd = false;
        RequestAppOpen();
    };
    ad.onFailedToPresent = [this](const std::string& error) {
        Log::Info("Failed to present the ad (reason: " + error + ")");
        ReleaseLater(std::move(openAd));
        RequestAppOpen();
    };
    ad.onImpression = [] { Log::Info("Recorded ad impression"); };
    ad.onPaid = [](const std::string& currency, long long micros) {
        Log::Info("Received paid event. (currency: " + currency + ", value: " + std::to_string(micros));
    };
    ad.Show();
}

// --- the rest ---

void AdShowManager::LogAnalyticsEvent(const std::string& name) {
    Log::Info("[analytics] " + name);
    if (service_) service_->LogAnalyticsEvent(name);
}

void AdShowManager::RemoveAd() {
    Engine& e = Engine::Current();
    if (e.prefs) e.prefs->SetInt("removeAd", 1);
}

void AdShowManager::LoadBanner() {
    // The game shows no banner; the unit is empty and nothing requests one.
    if (adsRemoved() || !service_) return;
    Log::Info("banner requested for an empty ad unit; not shown");
}

void RegisterAdShowManager() {
    RegisterComponent<AdShowManager>("AdShowManager");
}

}  // namespace rumbler
