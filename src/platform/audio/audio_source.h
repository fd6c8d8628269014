#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_clip_field.h"
#include "platform/objects/component.h"

namespace rumbler {

class AudioSystem;

// Which volume a source answers to besides its own: the player sets music and effects apart.
enum class AudioBus { Effects = 0, Music = 1 };

// One sound channel: plays its clip once or looping, can pause and resume. Timing follows the
// engine's clock (see AudioSystem), so `isPlaying` and `time` are exact without a sound card.
class AudioSource : public Component {
  public:
    AudioClipPtr clip;         // null plays nothing
    float volume = 1;          // 0..1, times the master volume; may change while playing
    bool loop = false;         // may change while playing
    bool playOnAwake = false;  // starts on the object's first frame
    AudioBus bus = AudioBus::Effects;

    // Starts the clip from its beginning (also when already playing or paused).
    void Play();
    // Holds the play position; only a playing source pauses.
    void Pause();
    void UnPause();
    // Stops and rewinds.
    void Stop();

    // Sounding now: started, not paused and not yet finished.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the clip (0 when stopped); wraps for a looping source.
    double time() const { return time_; }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };
    State state_ = State::Stopped;
    double time_ = 0;
    int channel_ = -1;          // mixer channel, owned through AudioSystem
    AudioClipPtr playingClip_;  // the clip of the current play (`clip` may be reassigned meanwhile)
};

}  // namespace rumbler
