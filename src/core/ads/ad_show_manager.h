#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/ads/ad_service.h"
#include "platform/objects/component.h"

namespace rumbler {

// The game's one gate to full-screen ads and analytics. Lives on a persistent object created
// with the first scene.
class AdShowManager : public Component {
  public:
    static AdShowManager* instance;

    std::string bannerID;
    std::string interstitialID;
    std::string videoID;
    std::string openID;
    bool isRewardedVideoComplete = false;
    std::shared_ptr<FullScreenAd> interstitial;
    std::shared_ptr<FullScreenAd> rewardBasedVideo;
    std::shared_ptr<AppOpenAd> openAd;
    bool isShowingOpenAd = false;
    bool canShowOpenAd = false;
    std::function<void()> rewardAction;
    std::function<void()> interstitialCloseAction;

    // The platform's ad service; none on desktop. Set before the component wakes (tests
    // install a fake here).
    static std::shared_ptr<AdService>& Service();
    // Mutes and restores the game's sound (the audio system's master volume).
    static std::function<void(float)>& MasterVolume();

    void Awake() override;
    void OnDestroy() override;

    void ShowInterstitial(std::function<void()> closeAction, int pos = 0);
    void ShowRewardVideo(std::function<void()> action);
    bool IsRewardVideoLoaded();
    void LogAnalyticsEvent(const std::string& name);
    void RemoveAd();
    void LoadBanner();
    void ShowBanner() {}
    void HideBanner() {}
    // The application came back from the background.
    void OnApplicationResumed();

  private:
    std::shared_ptr<AdService> service_;

    bool adsRemoved() const;
    bool android() const { return service_ && service_->platform() == AdService::Platform::Android; }
    void RequestInterstitial();
    void RequestRewarded();
    void RequestAppOpen();
    void OnInterstitialClosed();
    void OnRewardedClosed();
    void Mute();
    void RestoreVolumeLater();
    void GateAppOpenAds();
    void ShowAppOpenAdIfAvailable();
};

}  // namespace rumbler
