/*
 * Holds the settings of one clip and the id of the voice that plays it, and plays through the
 * `Mixer`. `_playback` keeps the volume as it was set; `Heard` scales a copy by the fade for
 * distance, so repeated calls do not add up. The distance is measured when a sound starts or a
 * setting is applied, not as the nodes move.
 */
#include "engine/sound/AudioSource.hpp"

#include "engine/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Node.hpp"
#include "engine/templates/Element.hpp"

#include <algorithm>
#include <cmath>

namespace solvarin {
namespace {

/// World units from the main camera.
constexpr float FullVolumeDistance = 6;
constexpr float SilentDistance = 16;

} // namespace

void AudioSource::Configure(const Element& element) {
    if (element.Has("clip")) {
        _clip = Assets::Load<AudioClip>(element.Text("clip"));
    }
    _playback.volume = element.Float("volume", 1);
    _playback.loop = element.Bool("loop");
    _spatialBlend = element.Float("spatialBlend");
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
    Service<Mixer>().Stop(std::exchange(_voice, 0));
    // Otherwise the next `Play` would try to resume instead of starting the new clip.
    _playback.paused = false;
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _playback.volume = volume;
    Apply();
}

void AudioSource::SetPitch(float pitch) {
    _playback.pitch = pitch;
    Apply();
}

void AudioSource::SetLoop(bool loop) {
    _playback.loop = loop;
    Apply();
}

void AudioSource::Play() {
    if (std::exchange(_playback.paused, false)) {
        Apply();
    } else if (IsRunning()) {
        Service<Mixer>().Stop(_voice);
        _voice = Service<Mixer>().Play(_clip, Heard(), this);
    }
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volumeScale) {
    // A volume of 0.5, a scale of 0.8 and an audibility of 0.5 give 0.2. The voice's id is not
    // kept, so later setters do not reach a one-shot.
    const float volume = Heard().volume * volumeScale;
    if (IsRunning() && volume > 0) {
        Service<Mixer>().Play(clip, {.volume = volume, .pitch = _playback.pitch}, this);
    }
}

void AudioSource::Pause() {
    if (IsPlaying()) {
        _playback.paused = true;
        Apply();
    }
}

void AudioSource::Stop() {
    // `_voice` may keep its old id: ids are not given out twice, so it matches no later voice.
    Service<Mixer>().StopAllOf(this);
    _playback.paused = false;
}

bool AudioSource::IsPlaying() const {
    return Service<Mixer>().IsPlaying(_voice);
}

float AudioSource::Audibility() const {
    const Camera* listener = Camera::Main();
    if (!listener || _spatialBlend <= 0) {
        return 1;
    }
    const Vec2 offset = GetNode().Position() - listener->GetNode().Position();
    // At 11 units the fade is (11 - 6) / (16 - 6) = 0.5: a blend of 1 leaves half the volume, a
    // blend of 0.5 three quarters.
    const float fade = (std::hypot(offset.x, offset.y) - FullVolumeDistance) / (SilentDistance - FullVolumeDistance);
    return 1 - _spatialBlend * std::clamp(fade, 0.0f, 1.0f);
}

Mixer::Playback AudioSource::Heard() const {
    Mixer::Playback heard = _playback;
    heard.volume *= Audibility();
    return heard;
}

void AudioSource::Apply() {
    Service<Mixer>().Adjust(_voice, Heard());
}

} // namespace solvarin
