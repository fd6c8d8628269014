#pragma once
// Shared by the canvas control tests: a canvas on a 1920 × 1080 screen (one pixel per canvas
// unit), pointer helpers and a folder holding the click sound.
#include <unistd.h>
#include <filesystem>
#include <string>

#include "../../platform/audio/wav_file.h"
#include "../../platform/ui/ui_fixture.h"
#include "core/audio/audio_manager.h"
#include "core/state/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"

namespace rumbler::test {

inline void ExpectScale(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ControlsFixture : public UiFixture {
  protected:
    static constexpr Vec2 kCentre{960, 540};  // screen pixel of a centred element
    static constexpr Vec2 kAway{100, 100};    // on no element
    std::filesystem::path sounds =
        std::filesystem::temp_directory_path() / ("rumbler-controls-" + std::to_string(::getpid()));

    ControlsFixture() {
        GameManager::ResetMainForTests();
        test_support::WriteSilentWav(sounds / "点击.wav", 1.0);
        engine.System<AudioSystem>().SetSearchFolders({sounds});
    }
    ~ControlsFixture() override {
        GameManager::ResetMainForTests();
        std::filesystem::remove_all(sounds);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Press(Vec2 at = kCentre) { MouseButton(at, true); }
    void Release(Vec2 at = kCentre) { MouseButton(at, false); }
    // Presses of the mouse outlast a tween of 0.1 s after this many frames.
    static constexpr int kTweenFrames = 8;

    int ClickSoundsPlaying() const {
        int n = 0;
        for (AudioSource* s : AudioManager::Main().audios)
            n += s->isPlaying() && s->clip && s->clip->name() == "Audio/点击";
        return n;
    }
};

}  // namespace rumbler::test
