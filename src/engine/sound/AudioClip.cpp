#include "engine/sound/AudioClip.hpp"

#include <SDL_audio.h>

#include <cstring>
#include <stdexcept>

namespace solvarin {

std::shared_ptr<AudioClip> AudioClip::Decode(const AssetData& data) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(data.bytes.data(), static_cast<int>(data.bytes.size()));
    if (!SDL_LoadWAV_RW(stream, 1, &format, &bytes, &size)) {
        throw std::runtime_error(SDL_GetError());
    }
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1 || format.freq <= 0 || size < sizeof(std::int16_t)) {
        throw std::runtime_error("a sound must have 16-bit mono samples");
    }
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = format.freq;
    clip->samples.resize(size / sizeof(std::int16_t));
    std::memcpy(clip->samples.data(), bytes, clip->samples.size() * sizeof(std::int16_t));
    return clip;
}

} // namespace solvarin
