/*
 * Runs AdShowManager against a fake ad service and checks when its callbacks run, when new ads are
 * requested and when sound is muted. A test first sets platform or prefs if it needs to, then
 * calls Start, which installs the service and creates the manager. It then drives the fake ads by
 * hand with Load, Reward, Close or Fail, and moves time on by running frames. Count() hands out a
 * callback that raises ran, so ran tells how many actions were carried out.
 */
#include <gtest/gtest.h>

#include "core/ads/ad_show_manager.h"
#include "core/ads/fake_ad_service.h"
#include "platform/app/engine.h"
#include "platform/storage/prefs.h"

namespace rumbler {
namespace {

using rumbler::testing::FakeAdService;
using rumbler::testing::FakeAppOpen;

class Ads : public ::testing::Test {
  protected:
    Engine engine;
    std::shared_ptr<FakeAdService> service = std::make_shared<FakeAdService>();
    std::vector<float> volumes;
    AdShowManager* ads = nullptr;
    int ran = 0;

    void SetUp() override {
        engine.prefs = Prefs::InMemory();
        AdShowManager::MasterVolume() = [this](float v) { volumes.push_back(v); };
    }
    void TearDown() override {
        // Both hooks are static and outlive the fixture; the volume lambda holds this, so it must
        // be replaced before the fixture goes.
        AdShowManager::Service() = nullptr;
        AdShowManager::MasterVolume() = [](float) {};
    }
    void Start(bool withService = true) {
        AdShowManager::Service() = withService ? service : nullptr;
        GameObject& o = GameObject::Create("AdShowManager");
        ads = &o.AddComponent<AdShowManager>();
    }
    void Seconds(double s) {
        // Rounded to whole frames: 0.45 s runs 27 and 0.1 s runs 6.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.RunFrame(1.0 / 60);
    }
    std::function<void()> Count() {
        return [this] { ++ran; };
    }
};

TEST_F(Ads, WithoutAnAdServiceEverythingContinuesAtOnce) {
    Start(false);
    ads->ShowInterstitial(Count());
    // The reward action runs as well, so play is not blocked where no ad can be shown.
    ads->ShowRewardVideo(Count());
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(ads->IsRewardVideoLoaded());
    EXPECT_EQ(AdShowManager::instance, ads);
}

TEST_F(Ads, AnInterstitialMutesRunsItsCloseActionAndRestoresTheVolumeHalfASecondLater) {
    Start();
    ASSERT_EQ(service->interstitials.size(), 1u);
    service->interstitials[0]->Load();
    ads->ShowInterstitial(Count(), 1);
    EXPECT_TRUE(service->interstitials[0]->shown);
    EXPECT_EQ(volumes, std::vector<float>{0});
    EXPECT_EQ(service->analytics, std::vector<std::string>{"展示开始游戏的插屏"});
    EXPECT_EQ(ran, 0);
    service->interstitials[0]->Close();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(service->interstitials.size(), 2u) << "a new one is requested";
    // These 27 frames end before the half second; the 6 below pass it, at 0.55 s.
    Seconds(0.45);
    EXPECT_EQ(volumes.size(), 1u);
    Seconds(0.1);
    EXPECT_EQ(volumes, (std::vector<float>{0, 1}));
}

TEST_F(Ads, AnInterstitialStillLoadingLetsTheGameGoOnAndIsRequestedAgain) {
    Start();
    ads->ShowInterstitial(Count());
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(service->interstitials.size(), 2u);
    // The manager has dropped the ad that was still loading and holds the second request.
    EXPECT_EQ(ads->interstitial, service->interstitials[1]);
}

TEST_F(Ads, RemovedAdsSkipInterstitialsAndAppOpenAdsButKeepRewardedOnes) {
    // Set before Start, because the first interstitial and app-open requests would go out there.
    engine.prefs->SetInt("removeAd", 1);
    Start();
    EXPECT_TRUE(service->interstitials.empty());
    EXPECT_TRUE(service->appOpenRequests.empty());
    ads->ShowInterstitial(Count());
    EXPECT_EQ(ran, 1);
    ads->OnApplicationResumed();
    service->rewarded[0]->Load();
    ads->ShowRewardVideo(Count());
    EXPECT_TRUE(service->rewarded[0]->shown);
}

TEST_F(Ads, TheRewardActionRunsWhenTheAdClosesAndOnlyIfTheRewardWasEarned) {
    Start();
    service->rewarded[0]->Load();
    ads->ShowRewardVideo(Count());
    service->rewarded[0]->Reward();
    EXPECT_EQ(ran, 0) << "not when the reward is reported";
    service->rewarded[0]->Close();
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(service->rewarded.size(), 2u);
    service->rewarded[1]->Load();
    ads->ShowRewardVideo(Count());
    service->rewarded[1]->Close();
    EXPECT_EQ(ran, 1) << "closed before the reward";
    ads->ShowRewardVideo(Count());  // the fresh one has not loaded: nothing shown, a new request
    // One from Start, one after each of the two closes and one from the show attempt above.
    EXPECT_EQ(service->rewarded.size(), 4u);
    EXPECT_FALSE(ads->IsRewardVideoLoaded());
}

TEST_F(Ads, AFailedRewardedAdIsForgottenUntilTheNextShowAttempt) {
    Start();
    service->rewarded[0]->Fail();
    EXPECT_EQ(ads->rewardBasedVideo, nullptr);
    // Failure alone makes no new request; the show attempt below does.
    EXPECT_EQ(service->rewarded.size(), 1u);
    ads->ShowRewardVideo(Count());
    EXPECT_EQ(service->rewarded.size(), 2u);
    EXPECT_EQ(ran, 0);
}

TEST_F(Ads, AppOpenAdsShowOnResumeButNotWithinTwoSecondsOfAFullScreenAd) {
    Start();
    auto appOpen = std::make_shared<FakeAppOpen>();
    ASSERT_EQ(service->appOpenRequests.size(), 1u);
    service->appOpenRequests[0](appOpen, "");
    service->rewarded[0]->Load();
    ads->ShowRewardVideo(Count());
    service->rewarded[0]->Close();
    // One second after the close is too early; with 1.1 more, 2.1 s have passed and the ad may
    // show.
    Seconds(1);
    ads->OnApplicationResumed();
    EXPECT_EQ(appOpen->shows, 0);
    Seconds(1.1);
    ads->OnApplicationResumed();
    EXPECT_EQ(appOpen->shows, 1);
    EXPECT_TRUE(ads->isShowingOpenAd);
    ads->OnApplicationResumed();
    EXPECT_EQ(appOpen->shows, 1) << "one on screen already";
    appOpen->Dismiss();
    EXPECT_FALSE(ads->isShowingOpenAd);
    EXPECT_EQ(service->appOpenRequests.size(), 2u);
    engine.RunFrame(1.0 / 60);
}

TEST_F(Ads, OnIosTheServiceVolumeIsMutedAndNothingIsRestored) {
    service->kind = FakeAdService::Platform::IOS;
    Start();
    service->interstitials[0]->Load();
    ads->ShowInterstitial(Count());
    service->interstitials[0]->Close();
    // Twice the half-second restore delay checked above, so a restore would have shown up by now.
    Seconds(1);
    EXPECT_EQ(service->appVolumes, std::vector<float>{0});
    EXPECT_TRUE(volumes.empty());
}

}  // namespace
}  // namespace rumbler
