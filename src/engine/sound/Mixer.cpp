/*
 * Mixes a fixed set of voices into one mono signal. `Play` prepares a voice on the main thread and
 * puts it into a slot; the device's thread then calls `Mix`, which samples and advances each voice
 * until it ends. An id of 0 marks a slot as free, though its samples may linger there. At the end
 * of each frame `AdvanceSilently` reads ahead for streamed clips, clears ended voices and, without
 * a device, moves the others on. `_lock` guards the voices between the two threads, and files are
 * read outside it so that the sound does not wait for them.
 */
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

// At 44100 samples a second, one buffer lasts about 12 ms.
constexpr Uint16 DeviceBufferSamples = 512;
// Brings 16-bit samples, -32768 to 32767, into the range from -1 to just below 1.
constexpr float FullScale = 32768;
// Above zero, so that a voice that is not paused moves forward and comes to its end.
constexpr float LowestPitch = 0.05f;
constexpr float HighestPitch = 8;

/// A streamed clip keeps its first second, reads two seconds at a time, and reads on once less than a second is left:
/// time for a frame even at the highest pitch.
constexpr std::size_t StreamOpeningSeconds = 1;
constexpr std::size_t StreamPartSeconds = 2;
// At a pitch of 8, a second of the clip is played in 125 ms, which is the time left for the next
// read.
constexpr std::size_t ReadAheadSeconds = 1;

/// Also turns a value that is not a number into the lowest.
float Bounded(float value, float lowest, float highest) {
    return value > lowest ? std::min(value, highest) : lowest;
}

// `Play` and `Adjust` both pass their settings through here, so `Sample` and `Advance` can rely on
// the ranges.
Mixer::Playback Bounded(Mixer::Playback playback) {
    playback.volume = Bounded(playback.volume, 0, 1);
    playback.pitch = Bounded(playback.pitch, LowestPitch, HighestPitch);
    return playback;
}

/// Leaves ordinary levels alone and bends the sum of a crowd towards full scale instead of cutting it off.
float Limit(float sample) {
    constexpr float Knee = 0.75f;
    // The curve leaves the knee at the same slope and flattens out towards 1: a sum of 1 has an
    // excess of 0.25 and becomes 0.75 + 0.25 * tanh(1), about 0.94.
    const float excess = std::abs(sample) - Knee;
    return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}

// SDL counts in bytes: 2048 of them are 512 mono floats.
void FillDeviceBuffer(void* mixer, Uint8* buffer, int size) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), static_cast<std::size_t>(size) / sizeof(float)});
}

} // namespace

void Mixer::Voice::Advance(double outputSamples) {
    // Converts from the mixer's rate to the clip's: at pitch 2, a clip of 22050 samples a second
    // moves on by 1 * 2 * 22050 / 44100 = 1 sample.
    position += outputSamples * playback.pitch * sampleRate / SampleRate;
    if (const auto end = static_cast<double>(length); position >= end) {
        // The remainder keeps a loop in step: 1000.25 in a clip of 1000 samples becomes 0.25. It
        // also holds when a long frame skips more than a whole clip. `length` is above zero, since
        // `Play` refuses empty clips.
        position = std::fmod(position, end);
        id = playback.loop ? id : 0;
    }
}

float Mixer::Voice::Sample() const {
    const auto index = static_cast<std::size_t>(position);
    const float here = At(index);
    // The last sample blends into the first, which closes a loop and keeps the index in range.
    // Between samples of 100 and 200, a position a quarter of the way gives 125.
    const float next = At((index + 1) % length);
    const auto between = static_cast<float>(position - static_cast<double>(index));
    return std::lerp(here, next, between) * playback.volume / FullScale;
}

float Mixer::Voice::At(std::size_t index) const {
    if (!streamed) {
        return (*samples)[index];
    }
    const AudioClip::Samples& part = streamed->parts[streamed->playing];
    const std::size_t first = streamed->firsts[streamed->playing];
    // `index >= first` has to come first, as the subtraction would wrap around otherwise.
    if (index >= first && index - first < part.size()) {
        return part[index - first];
    }
    return index < streamed->opening.size() ? streamed->opening[index] : 0;
}

std::optional<std::size_t> Mixer::Voice::ReadOnFrom() const {
    if (id == 0 || !streamed) {
        return std::nullopt;
    }
    // What lies beyond the end of a loop is in the opening.
    const auto here = static_cast<std::size_t>(position);
    const std::size_t from = std::max(here, streamed->opening.size());
    const std::size_t to = std::min(here + ReadAheadSeconds * static_cast<std::size_t>(sampleRate), length);
    const std::size_t first = streamed->firsts[streamed->playing];
    // At 44100 samples a second, the first part covers 44100 to 132300. Once the voice is at 88201
    // it needs samples up to 132301, so the next part is read from 88201 on. The parts overlap on
    // purpose: the voice goes on playing during the read and must find its place in the new part.
    const bool held = from >= to || (from >= first && to <= first + streamed->parts[streamed->playing].size());
    return held ? std::nullopt : std::optional(from);
}

Mixer::Mixer() {
    // Needed with a device too, for reading ahead and for letting samples go.
    Engine::Current().On(Phase::EndOfFrame).Add(this, &Mixer::AdvanceSilently);
}

Mixer::~Mixer() {
    if (_device != 0) {
        // Closing waits for a running callback, so `Mix` is done before the voices are destroyed.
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
    // With no changes allowed, SDL converts for hardware that wants another format, and `Mix` can
    // count on mono floats at `SampleRate`.
    _device = hasDriver ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
    if (_device != 0) {
        // SDL opens devices paused.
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
    Voice fresh{
        .length = clip->Length(), .sampleRate = clip->SampleRate(), .source = source, .playback = Bounded(playback)};
    if (clip->Streams()) {
        fresh.streamed = std::make_shared<Streamed>();
        Streamed& streamed = *fresh.streamed;
        streamed.stream = clip->OpenStream();
        if (!streamed.stream) {
            return 0;
        }
        const auto second = static_cast<std::size_t>(clip->SampleRate());
        const auto read = [&streamed](AudioClip::Samples& samples, std::size_t first, std::size_t count) {
            samples.resize(count);
            // Cuts off what could not be read; the memory stays reserved.
            samples.resize(streamed.stream->Read(first, samples));
        };
        read(streamed.opening, 0, StreamOpeningSeconds * second);
        // Both parts get their full room now, so that `ReadAhead` can refill them without
        // allocating.
        for (AudioClip::Samples& part : streamed.parts) {
            part.reserve(StreamPartSeconds * second);
        }
        streamed.firsts[0] = streamed.opening.size();
        read(streamed.parts[0], streamed.firsts[0], StreamPartSeconds * second);
        if (streamed.opening.empty()) {
            return 0;
        }
    } else {
        fresh.samples = clip->Read();
        if (!fresh.samples || fresh.samples->empty()) {
            return 0;
        }
        // The file is decoded anew and may differ from the first time; the length must fit the
        // samples that are indexed.
        fresh.length = fresh.samples->size();
    }
    const std::lock_guard lock(_lock);
    // Free slots sort first, with an id of 0, then voices that do not loop, oldest first, and
    // loops last. With all slots busy, a loop 7 outlasts the plain voices 9 and 12, and 9 goes
    // first.
    const auto claim = [](const Voice& voice) { return std::pair(voice.id != 0 && voice.playback.loop, voice.id); };
    Voice& voice = *std::ranges::min_element(_voices, {}, claim);
    fresh.id = ++_lastId;
    voice = std::move(fresh);
    return voice.id;
}

void Mixer::Adjust(VoiceId voice, const Playback& playback) {
    const std::lock_guard lock(_lock);
    // An id of 0 would match a free slot, hence the check. A voice that has ended is not found,
    // and the call does nothing.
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
        // The samples stay until the end of the frame or until the slot is taken again.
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
        // `id` is checked at every sample because `Advance` may end the voice in the middle of the
        // buffer.
        for (std::size_t index = 0; index < output.size() && voice.id != 0 && !voice.playback.paused; ++index) {
            output[index] += voice.Sample();
            voice.Advance(1);
        }
    }
    std::ranges::transform(output, output.begin(), Limit);
}

std::size_t Mixer::SamplesHeld() const {
    const std::lock_guard lock(_lock);
    std::array<const AudioClip::Samples*, VoiceCount> counted{};
    std::size_t held = 0;
    for (std::size_t index = 0; index < VoiceCount; ++index) {
        const Voice& voice = _voices[index];
        if (voice.streamed) {
            // Capacity, not size: a part takes up its room even when little was read into it.
            held += voice.streamed->opening.capacity();
            for (const AudioClip::Samples& part : voice.streamed->parts) {
                held += part.capacity();
            }
        } else if (voice.samples && std::ranges::find(counted, voice.samples.get()) == counted.end()) {
            counted[index] = voice.samples.get();
            held += voice.samples->size();
        }
    }
    return held;
}

void Mixer::ReadAhead() {
    for (std::size_t index = 0; index < VoiceCount; ++index) {
        VoiceId voice = 0;
        std::shared_ptr<Streamed> streamed;
        std::size_t from = 0;
        {
            const std::lock_guard lock(_lock);
            const std::optional<std::size_t> wanted = _voices[index].ReadOnFrom();
            if (!wanted) {
                continue;
            }
            voice = _voices[index].id;
            // This copy keeps the parts alive while the lock is released.
            streamed = _voices[index].streamed;
            from = *wanted;
        }
        // The device's thread reads only the part that is played; the other is read into here, in the room that it
        // was given when the clip started.
        const std::size_t next = 1 - streamed->playing;
        AudioClip::Samples& part = streamed->parts[next];
        part.resize(part.capacity());
        part.resize(streamed->stream->Read(from, part));

        const std::lock_guard lock(_lock);
        // The voice may have ended during the read. Parts are switched under the lock, so `Mix`
        // sees either the old one or the new one complete.
        if (_voices[index].id == voice) {
            // A clip that can no longer be read ends here, rather than try again every frame.
            _voices[index].id = part.empty() ? 0 : voice;
            streamed->firsts[next] = from;
            streamed->playing = next;
        }
    }
}

void Mixer::AdvanceSilently() {
    // Must come before the lock below, because it takes the same mutex, which a thread cannot lock
    // twice.
    ReadAhead();
    const std::lock_guard lock(_lock);
    for (Voice& voice : _voices) {
        if (voice.id == 0) {
            // Here, on the main thread: the device's thread never frees samples.
            voice.samples.reset();
            voice.streamed.reset();
        } else if (_device == 0 && !voice.playback.paused) {
            // A frame of 1/60 s moves a voice on by 735 output samples in one step.
            voice.Advance(double{Time::RealDelta()} * SampleRate);
        }
    }
}

} // namespace solvarin
