#include "engine/sound/Mixer.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Time.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace solvarin {
namespace {

constexpr Uint16 DeviceBufferSamples = 512;
constexpr float FullScale = 32768;
constexpr float LowestPitch = 0.05f;
constexpr float HighestPitch = 8;

/// Also turns a value that is not a number into the lowest.
float Bounded(float value, float lowest, float highest) {
    return value > lowest ? std::min(value, highest) : lowest;
}

Mixer::Playback Bounded(Mixer::Playback playback) {
    playback.volume = Bounded(playback.volume, 0, 1);
    playback.pitch = Bounded(playback.pitch, LowestPitch, HighestPitch);
    return playback;
}

/// Leaves ordinary levels alone and bends the sum of a crowd towards full scale instead of cutting it off.
float Limit(float sample) {
    constexpr float Knee = 0.75f;
    const float excess = std::abs(sample) - Knee;
    return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}

void FillDeviceBuffer(void* mixer, Uint8* buffer, int size) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), static_cast<std::size_t>(size) / sizeof(float)});
}

} // namespace

void Mixer::Voice::Advance(double outputSamples) {
    position += outputSamples * playback.pitch * sampleRate / SampleRate;
    if (const auto length = static_cast<double>(samples->size()); position >= length) {
        position = std::fmod(position, length);
        id = playback.loop ? id : 0;
    }
}

float Mixer::Voice::Sample() const {
    const auto index = static_cast<std::size_t>(position);
    const float here = (*samples)[index];
    const float next = (*samples)[(index + 1) % samples->size()];
    const auto between = static_cast<float>(position - static_cast<double>(index));
    return std::lerp(here, next, between) * playback.volume / FullScale;
}

Mixer::Mixer() {
    Engine::Current().On(Phase::EndOfFrame).Add(this, &Mixer::AdvanceSilently);
}

Mixer::~Mixer() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void Mixer::OpenDevice() {
    if (_device != 0) {
        return;
    }
    const SDL_AudioSpec wanted{.freq = SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = DeviceBufferSamples,
                               .callback = FillDeviceBuffer,
                               .userdata = this};
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    _device = hasDriver ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
    if (_device != 0) {
        SDL_PauseAudioDevice(_device, 0);
        return;
    }
    Log::Info("Playing without sound: {}", SDL_GetError());
    if (hasDriver) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Mixer::VoiceId Mixer::Play(const std::shared_ptr<const AudioClip>& clip, const Playback& playback, const void* source) {
    std::shared_ptr<const AudioClip::Samples> samples = clip ? clip->Read() : nullptr;
    if (!samples || samples->empty()) {
        return 0;
    }
    const std::lock_guard lock(_lock);
    const auto claim = [](const Voice& voice) { return std::pair(voice.id != 0 && voice.playback.loop, voice.id); };
    Voice& voice = *std::ranges::min_element(_voices, {}, claim);
    voice = {++_lastId, std::move(samples), clip->SampleRate(), source, Bounded(playback)};
    return voice.id;
}

void Mixer::Adjust(VoiceId voice, const Playback& playback) {
    const std::lock_guard lock(_lock);
    if (const auto found = std::ranges::find(_voices, voice, &Voice::id); voice != 0 && found != _voices.end()) {
        found->playback = Bounded(playback);
    }
}

bool Mixer::IsPlaying(VoiceId voice) const {
    const std::lock_guard lock(_lock);
    const auto found = std::ranges::find(_voices, voice, &Voice::id);
    return voice != 0 && found != _voices.end() && !found->playback.paused;
}

void Mixer::Stop(VoiceId voice) {
    const std::lock_guard lock(_lock);
    if (const auto found = std::ranges::find(_voices, voice, &Voice::id); found != _voices.end()) {
        found->id = 0;
    }
}

void Mixer::StopAllOf(const void* source) {
    const std::lock_guard lock(_lock);
    for (Voice& voice : _voices) {
        if (voice.source == source) {
            voice.id = 0;
        }
    }
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::lock_guard lock(_lock);
    for (Voice& voice : _voices) {
        for (std::size_t index = 0; index < output.size() && voice.id != 0 && !voice.playback.paused; ++index) {
            output[index] += voice.Sample();
            voice.Advance(1);
        }
    }
    std::ranges::transform(output, output.begin(), Limit);
}

void Mixer::AdvanceSilently() {
    const std::lock_guard lock(_lock);
    for (Voice& voice : _voices) {
        if (voice.id == 0) {
            // Here, on the main thread: the device's thread never frees samples.
            voice.samples.reset();
        } else if (_device == 0 && !voice.playback.paused) {
            voice.Advance(double{Time::RealDelta()} * SampleRate);
        }
    }
}

} // namespace solvarin
