#include "engine/sound/AudioClip.hpp"

#include "engine/base/Log.hpp"

#include <SDL_audio.h>

#include <cstring>
#include <stdexcept>

namespace solvarin {
namespace {

struct Wave {
    AudioClip::Samples samples;
    int sampleRate = 0;
};

Wave Parse(const std::string& bytes) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!SDL_LoadWAV_RW(stream, 1, &format, &data, &size)) {
        throw std::runtime_error(SDL_GetError());
    }
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(data, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1 || format.freq <= 0 || size < sizeof(std::int16_t)) {
        throw std::runtime_error("a sound must have 16-bit mono samples");
    }
    Wave wave{.samples = AudioClip::Samples(size / sizeof(std::int16_t)), .sampleRate = format.freq};
    std::memcpy(wave.samples.data(), data, wave.samples.size() * sizeof(std::int16_t));
    return wave;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const AssetData& data) {
    Wave wave = Parse(data.bytes);
    if (!data.reread) {
        return std::make_shared<AudioClip>(std::move(wave.samples), wave.sampleRate);
    }
    return std::shared_ptr<AudioClip>(new AudioClip(data.reread, wave.sampleRate));
}

AudioClip::AudioClip(Samples samples, int sampleRate)
    : _kept(std::make_shared<const Samples>(std::move(samples))), _shared(_kept), _sampleRate(sampleRate) {}

AudioClip::AudioClip(std::function<std::string()> reread, int sampleRate)
    : _reread(std::move(reread)), _sampleRate(sampleRate) {}

std::shared_ptr<const AudioClip::Samples> AudioClip::Read() const {
    if (std::shared_ptr<const Samples> samples = _shared.lock()) {
        return samples;
    }
    std::shared_ptr<const Samples> samples;
    Guarded("reading a sound again", [&] { samples = std::make_shared<const Samples>(Parse(_reread()).samples); });
    _shared = samples;
    return samples;
}

} // namespace solvarin
