#pragma once

#include "engine/base/Object.hpp"
#include "engine/sound/AudioClip.hpp"

#include <array>
#include <mutex>
#include <optional>
#include <span>

namespace solvarin {

/// Adds up all that plays: `Service<Mixer>()`. Game code plays through an `AudioSource`.
/// Without a device nothing is heard, but sounds still run their course, in the engine's real time.
class Mixer : public Object {
public:
    static constexpr int SampleRate = 44100;
    static constexpr std::size_t VoiceCount = 32;

    /// Names one playing of a clip; 0 names none.
    using VoiceId = std::uint64_t;

    struct Playback {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    Mixer();
    ~Mixer() override;

    /// Starts playing through the default sound device, if there is one. The application calls this; tests do not.
    void OpenDevice();

    /// When all voices are busy, the oldest that does not loop gives way. `source` is only ever compared.
    /// The clip's samples are read if nothing plays them yet, and are let go once the voice is taken by another; those
    /// of a streamed clip are read a few seconds at a time, at the end of each frame.
    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const Playback& playback, const void* source);
    void Adjust(VoiceId voice, const Playback& playback);
    bool IsPlaying(VoiceId voice) const;
    void Stop(VoiceId voice);
    void StopAllOf(const void* source);

    /// The next samples, each within -1..1. The device's thread calls this.
    void Mix(std::span<float> output);

    /// How many samples of their clips the voices hold now, each copy counted once.
    std::size_t SamplesHeld() const;

private:
    /// What a voice of a streamed clip reads it with: two parts, one played while the next is read into the other.
    struct Streamed {
        std::unique_ptr<AudioClip::Stream> stream;
        /// Kept so that a loop comes round without a gap.
        AudioClip::Samples opening;
        std::array<AudioClip::Samples, 2> parts;
        std::array<std::size_t, 2> firsts{};
        /// Which part is played. Only the main thread changes it, with the lock held.
        std::size_t playing = 0;
    };

    struct Voice {
        VoiceId id = 0;
        /// Kept after the end until the main thread's next frame, so that the device's thread never frees them. Null
        /// for a streamed clip.
        std::shared_ptr<const AudioClip::Samples> samples;
        std::shared_ptr<Streamed> streamed;
        /// The clip's, in samples.
        std::size_t length = 0;
        int sampleRate = 0;
        const void* source = nullptr;
        Playback playback;
        /// In samples of the clip.
        double position = 0;

        void Advance(double outputSamples);
        float Sample() const;
        /// Silence where a streamed clip has not been read yet.
        float At(std::size_t index) const;
        /// Where a streamed voice should read on from, if it lacks samples that it may soon play.
        std::optional<std::size_t> ReadOnFrom() const;
    };

    /// Has streamed voices read what they will soon play, reading with the lock released and allocating nothing.
    void ReadAhead();

    /// Lets go of the samples of the voices that have ended, and moves the others on when there is no device.
    void AdvanceSilently();

    mutable std::mutex _lock;
    std::array<Voice, VoiceCount> _voices;
    VoiceId _lastId = 0;
    std::uint32_t _device = 0;
};

} // namespace solvarin
