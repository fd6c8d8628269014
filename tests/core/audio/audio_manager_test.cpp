/*
 * Runs AudioManager in a real Engine with silent WAV files as clips, and moves time on by running
 * frames instead of waiting. Music is checked on `am->audio`, effects on the channels in
 * `am->audios`, where Playing counts those sounding a given clip. The tests settle when a channel
 * is reused, added, held back by a pause or stopped, and which completion action runs.
 */
#include <gtest/gtest.h>

#include "core/audio/audio_manager.h"
#include "platform/app/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/wav_file.h"

namespace rumbler {
namespace {

// Clips of known lengths in a temporary sound folder: 修理 0.5 s, 行驶 1 s, 地图背景 3 s.
class Sound : public ::testing::Test {
  protected:
    Engine engine;
    // The process ID in the name keeps test processes that run side by side out of each other's
    // folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("rumbler-am-" + std::to_string(::getpid()));
    AudioManager* am = nullptr;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "audio");
        // The tests lean on these lengths: 跳 ends within the 0.5 s wait of the channel test, and
        // 修理 ends before 行驶 in the completion test.
        for (auto [name, seconds] : {std::pair{"修理", 0.5}, {"行驶", 1.0}, {"地图背景", 3.0}, {"跳", 0.2}})
            rumbler::test_support::WriteSilentWav(dir / "audio" / (std::string(name) + ".wav"), seconds);
        engine.System<AudioSystem>().SetSearchFolders({dir / "audio"});
        am = &AudioManager::Main();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest whole frame, so 0.5 s is 30 frames even if the product
        // falls slightly short.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.RunFrame(1.0 / 60);
    }
    int Playing(const std::string& name) {
        int n = 0;
        // The condition adds 0 or 1. The clip is tested before its name is read, as a channel may
        // have none.
        for (AudioSource* s : am->audios) n += s->isPlaying() && s->clip && s->clip->name() == "Audio/" + name;
        return n;
    }
};

TEST_F(Sound, MusicAskedForAgainGoesOnUninterrupted) {
    am->Play("地图背景", AudioMode::Loop, 0);
    Seconds(1);
    double t = am->audio->time();
    am->Play("地图背景", AudioMode::Loop, 0);
    // A restart would put the time back near 0, while t is about 1 s; the 3 s clip has not yet
    // wrapped round.
    EXPECT_GE(am->audio->time(), t);
    EXPECT_TRUE(am->audio->loop);
}

TEST_F(Sound, AlwaysAddsNothingWhileTheSoundPlaysAndNowAddsACopy) {
    am->AddPlay("修理", AudioMode::Always, 0);
    am->AddPlay("修理", AudioMode::Always, 0);
    EXPECT_EQ(Playing("修理"), 1);
    am->AddPlay("修理", AudioMode::Now, 0);
    EXPECT_EQ(Playing("修理"), 2);
}

TEST_F(Sound, ALoopingChannelIsNeverReusedSoANewChannelIsMade) {
    am->AddPlay("行驶", AudioMode::Loop, 0);
    size_t channels = am->audios.size();
    am->AddPlay("跳", 0.0);
    EXPECT_EQ(am->audios.size(), channels + 1);
    EXPECT_EQ(am->audios.back()->gameObject().name, "Source");
    // Half a second outlasts 跳 (0.2 s), so its channel is free again, while 行驶 still loops on the
    // other.
    Seconds(0.5);
    am->AddPlay("跳", 0.0);
    EXPECT_EQ(am->audios.size(), channels + 1) << "the finished channel is reused";
}

TEST_F(Sound, EffectsAskedForInAPauseStartWhenThePauseEnds) {
    am->AddPlay("行驶", AudioMode::Loop, 0);
    am->PauseAll();
    am->AddPlay("修理", 0.0);
    am->AddPlay("跳", 0.0);
    // Longer than both effects: had they run on unheard during the pause, they would be over
    // before the counts below.
    Seconds(1);
    EXPECT_EQ(Playing("修理") + Playing("跳") + Playing("行驶"), 0);
    // Whatever its name suggests, this call ends the pause here: the loop goes on and both waiting
    // effects start.
    am->PauseAudioPlay();
    EXPECT_EQ(Playing("修理"), 1);
    EXPECT_EQ(Playing("跳"), 1) << "a second sound in a pause does not take over the first";
    EXPECT_EQ(Playing("行驶"), 1);
}

TEST_F(Sound, TheSharedCompletionSlotRunsTheLatestActionOnce) {
    std::vector<std::string> ran;
    am->AddPlay("修理", [&] { ran.push_back("A"); });
    am->AddPlay("行驶", [&] { ran.push_back("B"); });
    // B has replaced A in the one slot. At 0.5 s 修理 ends, runs B and empties the slot, so the end
    // of 行驶 at 1 s finds nothing to run.
    Seconds(2);
    EXPECT_EQ(ran, std::vector<std::string>{"B"}) << "the first completion (0.5 s) runs the slot's B";
}

TEST_F(Sound, StopByNameStopsOnlyTheFirstPlayingCopy) {
    am->AddPlay("行驶", AudioMode::Now, 0);
    am->AddPlay("行驶", AudioMode::Now, 0);
    am->Stop("行驶");
    EXPECT_EQ(Playing("行驶"), 1);
    am->StopAll("行驶");
    EXPECT_EQ(Playing("行驶"), 0);
}

TEST_F(Sound, SpokenLinesComeFromTheLanguageFolder) {
    EXPECT_EQ(AudioManager::ResolvePath("加油", AudioType::Music), "Audio/加油");
    std::string dub = AudioManager::ResolvePath("加油", AudioType::Dub);
    // The test does not set a language, so either folder is right.
    EXPECT_TRUE(dub == "Audio/中文/加油" || dub == "Audio/英文/加油");
}

}  // namespace
}  // namespace rumbler
