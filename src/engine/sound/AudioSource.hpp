#pragma once

#include "engine/assets/Assets.hpp"
#include "engine/scene/Component.hpp"
#include "engine/sound/Mixer.hpp"

namespace solvarin {

/// Plays one clip at a time, and one-shots on top of it. All of it stops when the component is disabled.
/// `<AudioSource clip="Audio/Music/Theme" loop="true" volume="0.5" spatialBlend="1"/>`
class AudioSource : public Component {
public:
    const Asset<AudioClip>& Clip() const { return _clip; }
    /// Stops the clip that was playing.
    void SetClip(Asset<AudioClip> clip);

    float Volume() const { return _playback.volume; }
    void SetVolume(float volume);
    /// 2 is an octave higher and twice as fast.
    float Pitch() const { return _playback.pitch; }
    void SetPitch(float pitch);
    bool Loops() const { return _playback.loop; }
    void SetLoop(bool loop);
    /// 0: heard alike everywhere; 1: not heard far outside the view. Judged as a sound starts.
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }

    /// From the beginning, or from where it was paused. Without a clip it does nothing.
    void Play();
    void PlayOneShot(const Asset<AudioClip>& clip, float volumeScale = 1);
    void Pause();
    /// Also ends the one-shots.
    void Stop();
    /// Whether `Clip` is playing.
    bool IsPlaying() const;

protected:
    void Configure(const Element& element) override;
    void OnDisable() override { Stop(); }

private:
    float Audibility() const;
    Mixer::Playback Heard() const;
    void Apply();

    Asset<AudioClip> _clip;
    Mixer::Playback _playback;
    Mixer::VoiceId _voice = 0;
    float _spatialBlend = 0;
};

} // namespace solvarin
