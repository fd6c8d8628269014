/*
 * Plays clips in an Engine stepped by hand at 1/60 s a frame and checks when a source starts,
 * holds its place, finishes and rewinds. The fixture writes a silent half-second WAV to a
 * temporary folder, points the AudioSystem at that folder and loads the clip into a source. Tests
 * then move time on with Frames() and read the source's state, so timing is expected to follow the
 * frames run, not the wall clock. The test without a device builds its own Engine and expects the
 * same timing.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/engine.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/wav_file.h"
#include "platform/log/log.h"
#include "platform/objects/component_registry.h"
#include "platform/storage/temp_folder.h"

namespace rumbler {
namespace {

constexpr double kFrame = 1.0 / 60;

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() {
        test_support::WriteSilentWav(folder.path() / "half.wav", 0.5);
        audio.SetSearchFolders({folder.path()});
        source.clip = audio.Load("Audio/half");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
    }

    // Members are built in this order and destroyed in reverse: the engine exists before the
    // references that depend on it, and the folder outlives the engine.
    test_support::TempFolder folder;
    Engine engine{Options{.headless = true, .dummyAudioDevice = true}};
    AudioSystem& audio = engine.System<AudioSystem>();
    AudioSource& source = GameObject::Create("speaker").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, HalfSecondClipFinishesAfterHalfASecondOfFramesAndNotBefore) {
    ASSERT_TRUE(audio.hasDevice());
    ASSERT_TRUE(source.clip);
    EXPECT_NEAR(source.clip->length(), 0.5, 1e-3);
    source.Play();
    // Half a second is 30 frames of 1/60 s, so after 29 one frame is still to play; the 30th ends
    // the clip and puts its time back to 0.
    Frames(29);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 29 * kFrame, 1e-9);
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, PausedSourceHoldsItsPlaceAndFinishesOnTimeAfterResuming) {
    source.Play();
    Frames(10);
    source.Pause();
    // The pause lasts 60 frames, twice the clip's length, so a clock that kept running would show.
    // The 10 frames before it and the 20 after add up to the 30 the clip needs.
    Frames(60);
    EXPECT_TRUE(source.isPaused());
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 10 * kFrame, 1e-9);
    source.UnPause();
    Frames(19);
    EXPECT_TRUE(source.isPlaying());
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopingSourceNeverFinishesAndWrapsItsTime) {
    source.loop = true;
    source.Play();
    Frames(200);
    EXPECT_TRUE(source.isPlaying());
    // 200 frames are 3.333 s: six whole passes of 0.5 s and 0.333 s of the seventh.
    EXPECT_NEAR(source.time(), 200 * kFrame - 6 * 0.5, 1e-6);
}

TEST_F(AudioSourceTest, GamePauseByTimeScaleDoesNotHoldSound) {
    engine.time.timeScale = 0;
    source.Play();
    // Scaled time stands still at timeScale 0, so the clip can end after these 30 frames only if
    // sound runs on unscaled time.
    Frames(30);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndStopRewinds) {
    source.Play();
    Frames(20);
    source.Play();
    // 20 + 20 frames are more than the clip's 30, so it is still playing only because the second
    // Play() began again from 0.
    Frames(20);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, DestroyedSourceLetsAnotherUseItsChannel) {
    source.Play();
    // The source is destroyed in mid-play and one frame is run; the next source must then get its
    // full 30 frames.
    Destroy(&source.gameObject());
    Frames(1);
    auto& next = GameObject::Create("next").AddComponent<AudioSource>();
    next.clip = audio.Load("Audio/half");
    next.Play();
    Frames(29);
    EXPECT_TRUE(next.isPlaying());
    Frames(1);
    EXPECT_FALSE(next.isPlaying());
}

TEST_F(AudioSourceTest, MissingClipIsNoneLoggedOnceAndPlaysNothing) {
    Log::SetCapture(true);
    // Throws away lines captured so far, so the count below covers just the two loads.
    Log::TakeCapturedLines();
    EXPECT_EQ(audio.Load("Audio/no-such-sound-for-this-test"), nullptr);
    EXPECT_EQ(audio.Load("Audio/no-such-sound-for-this-test"), nullptr);
    auto lines = Log::TakeCapturedLines();
    Log::SetCapture(false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].second.find("no-such-sound-for-this-test"), std::string::npos);

    source.clip = nullptr;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ClipsAreCachedByPathAndSetFromDataByPath) {
    EXPECT_EQ(audio.Load("Audio/half"), source.clip);
    auto& other = GameObject::Create("data").AddComponent<AudioSource>();
    // The field is set by name from a path string, and must end up holding the very clip that
    // Load() returned for that path.
    FieldContext context;
    ComponentRegistry::SetField(other, "clip", "Audio/half", context);
    ComponentRegistry::SetField(other, "loop", true, context);
    EXPECT_EQ(other.clip, source.clip);
    EXPECT_TRUE(other.loop);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnTheFirstFrame) {
    auto& music = GameObject::Create("music").AddComponent<AudioSource>();
    music.clip = source.clip;
    music.playOnAwake = true;
    // The flag is set after the component was added and still counts, because the start happens in
    // the first frame.
    EXPECT_FALSE(music.isPlaying());
    Frames(1);
    EXPECT_TRUE(music.isPlaying());
}

TEST(AudioWithoutDeviceTest, WavClipsStillTimeTheirPlays) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because setenv may invalidate the pointer from getenv. After that,
    // previous only tells whether the variable was set at all.
    std::string restore = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The inner scope ends the engine before the driver variable is put back.
        test_support::TempFolder folder;
        test_support::WriteSilentWav(folder.path() / "half.wav", 0.5);
        Engine engine;
        auto& audio = engine.System<AudioSystem>();
        audio.SetSearchFolders({folder.path()});
        EXPECT_FALSE(audio.hasDevice());
        auto& source = GameObject::Create("speaker").AddComponent<AudioSource>();
        source.clip = audio.Load("Audio/half");
        ASSERT_TRUE(source.clip);
        EXPECT_NEAR(source.clip->length(), 0.5, 1e-6);
        source.Play();
        for (int i = 0; i < 29; ++i) engine.RunFrame(kFrame);
        EXPECT_TRUE(source.isPlaying());
        engine.RunFrame(kFrame);
        EXPECT_FALSE(source.isPlaying());
    }
    if (previous)
        setenv("SDL_AUDIODRIVER", restore.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace rumbler
