#include "engine/sound/Mixer.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Time.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace solvarin {
namespace {

constexpr Uint16 DeviceBufferSamples = 512;
constexpr float FullScale = 32768;
constexpr float LowestPitch = 0.05f;
constexpr float HighestPitch = 8;

/// A streamed clip keeps its first second, reads two seconds at a time, and reads on once less than a second is left:
/// time for a frame even at the highest pitch.
constexpr std::size_t StreamOpeningSeconds = 1;
constexpr std::size_t StreamPartSeconds = 2;
constexpr std::size_t ReadAheadSeconds = 1;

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
    if (const auto end = static_cast<double>(length); position >= end) {
        position = std::fmod(position, end);
        id = playback.loop ? id : 0;
    }
}

float Mixer::Voice::Sample() const {
    const auto index = static_cast<std::size_t>(position);
    const float here = At(index);
    const float next = At((index + 1) % length);
    const auto between = static_cast<float>(position - static_cast<double>(index));
    return std::lerp(here, next, between) * playback.volume / FullScale;
}

float Mixer::Voice::At(std::size_t index) const {
    if (index >= first && index - first < samples->size()) {
        return (*samples)[index - first];
    }
    if (opening && index < opening->size()) {
        return (*opening)[index];
    }
    return 0;
}

std::optional<std::size_t> Mixer::Voice::ReadOnFrom() const {
    if (id == 0 || !streamed) {
        return std::nullopt;
    }
    // What lies beyond the end of a loop is in the opening.
    const auto here = static_cast<std::size_t>(position);
    const std::size_t from = std::max(here, opening->size());
    const std::size_t to = std::min(here + ReadAheadSeconds * static_cast<std::size_t>(sampleRate), length);
    const bool held = from >= to || (from >= first && to <= first + samples->size());
    return held ? std::nullopt : std::optional(from);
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
    if (!clip) {
        return 0;
    }
    Voice fresh{.sampleRate = clip->SampleRate(), .source = source, .playback = Bounded(playback)};
    if (clip->Streams()) {
        const auto second = static_cast<std::size_t>(clip->SampleRate());
        fresh.opening = std::make_shared<const AudioClip::Samples>(clip->ReadPart(0, StreamOpeningSeconds * second));
        fresh.first = fresh.opening->size();
        fresh.samples =
            std::make_shared<const AudioClip::Samples>(clip->ReadPart(fresh.first, StreamPartSeconds * second));
        fresh.streamed = clip;
        fresh.length = clip->Length();
    } else {
        fresh.samples = clip->Read();
        fresh.length = fresh.samples ? fresh.samples->size() : 0;
    }
    if (!fresh.samples || (fresh.samples->empty() && !fresh.opening) || (fresh.opening && fresh.opening->empty())) {
        return 0;
    }
    const std::lock_guard lock(_lock);
    const auto claim = [](const Voice& voice) { return std::pair(voice.id != 0 && voice.playback.loop, voice.id); };
    Voice& voice = *std::ranges::min_element(_voices, {}, claim);
    fresh.id = ++_lastId;
    voice = std::move(fresh);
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

std::size_t Mixer::SamplesHeld() const {
    const std::lock_guard lock(_lock);
    std::vector<const AudioClip::Samples*> counted;
    std::size_t held = 0;
    for (const Voice& voice : _voices) {
        for (const AudioClip::Samples* samples : {voice.samples.get(), voice.opening.get()}) {
            if (samples && std::ranges::find(counted, samples) == counted.end()) {
                counted.push_back(samples);
                held += samples->size();
            }
        }
    }
    return held;
}

void Mixer::ReadAhead() {
    struct Wanted {
        VoiceId voice;
        std::shared_ptr<const AudioClip> clip;
        std::size_t from;
    };
    std::vector<Wanted> wanted;
    {
        const std::lock_guard lock(_lock);
        for (const Voice& voice : _voices) {
            if (const std::optional<std::size_t> from = voice.ReadOnFrom()) {
                wanted.push_back({voice.id, voice.streamed, *from});
            }
        }
    }
    for (const Wanted& each : wanted) {
        const auto second = static_cast<std::size_t>(each.clip->SampleRate());
        auto part =
            std::make_shared<const AudioClip::Samples>(each.clip->ReadPart(each.from, StreamPartSeconds * second));
        const std::lock_guard lock(_lock);
        if (const auto found = std::ranges::find(_voices, each.voice, &Voice::id); found != _voices.end()) {
            // A clip that can no longer be read ends here, rather than try again every frame.
            found->id = part->empty() ? 0 : found->id;
            found->first = each.from;
            // The part that it held goes once the lock is released, still on the main thread.
            std::swap(found->samples, part);
        }
    }
}

void Mixer::AdvanceSilently() {
    ReadAhead();
    const std::lock_guard lock(_lock);
    for (Voice& voice : _voices) {
        if (voice.id == 0) {
            // Here, on the main thread: the device's thread never frees samples.
            voice.samples.reset();
            voice.opening.reset();
            voice.streamed.reset();
        } else if (_device == 0 && !voice.playback.paused) {
            voice.Advance(double{Time::RealDelta()} * SampleRate);
        }
    }
}

} // namespace solvarin
