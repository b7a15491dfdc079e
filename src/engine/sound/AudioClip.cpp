/*
 * Turns WAV bytes into 16-bit mono samples and decides who holds them. Samples given directly, or
 * decoded from data without `reread`, stay with the clip in `_kept`. Otherwise `Decode` keeps just
 * the rate and the length, and `Read` decodes the file again unless a player still holds the last
 * result, which `_shared` watches without owning. A long clip may also get `_openParts` and a byte
 * offset, from which `OpenStream` builds a `Stream` that fetches raw samples without decoding
 * again.
 */
#include "engine/sound/AudioClip.hpp"

#include "engine/base/Log.hpp"

#include <SDL_audio.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>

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
    // The 1 has SDL close `stream`, whether or not the loading succeeds.
    if (!SDL_LoadWAV_RW(stream, 1, &format, &data, &size)) {
        throw std::runtime_error(SDL_GetError());
    }
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(data, SDL_FreeWAV);
    // The bytes are copied below as they stand, so their order must be the machine's own. The size
    // check turns away a sound without one whole sample.
    if (format.format != AUDIO_S16SYS || format.channels != 1 || format.freq <= 0 || size < sizeof(std::int16_t)) {
        throw std::runtime_error("a sound must have 16-bit mono samples");
    }
    Wave wave{.samples = AudioClip::Samples(size / sizeof(std::int16_t)), .sampleRate = format.freq};
    std::memcpy(wave.samples.data(), data, wave.samples.size() * sizeof(std::int16_t));
    return wave;
}

// The last byte weighs most, so the loop runs backwards: the bytes 0x10 0x02 give 2 * 256 + 16 =
// 528.
std::uint32_t LittleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (std::size_t index = bytes.size(); index-- > 0;) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[index]);
    }
    return value;
}

/// Where the samples of a WAV file begin, found by walking its chunks up to the one that holds them; nothing unless
/// all of `sampleBytes` lie there.
std::optional<std::size_t> SamplesOffset(std::string_view file, std::size_t sampleBytes) {
    constexpr std::size_t FileHeader = 12;
    constexpr std::size_t ChunkHeader = 8;
    if (file.size() < FileHeader || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    // `at` never passes the end of the file, so the subtraction cannot wrap. With a 16-byte format
    // chunk first and the samples next, `at` goes from 12 to 12 + 8 + 16 = 36, and the samples
    // begin at 44.
    for (std::size_t at = FileHeader; file.size() - at >= ChunkHeader;) {
        const std::size_t size = LittleEndian(file.substr(at + 4, 4));
        if (file.substr(at, 4) == "data") {
            // Compressed samples decode to more bytes than their chunk holds. They get no offset,
            // as their raw bytes cannot be played.
            const bool whole = sampleBytes <= size && sampleBytes <= file.size() - at - ChunkHeader;
            return whole ? std::optional(at + ChunkHeader) : std::nullopt;
        }
        // Chunks keep to even offsets.
        const std::size_t next = ChunkHeader + size + (size & 1);
        if (next > file.size() - at) {
            return std::nullopt;
        }
        at += next;
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const AssetData& data) {
    Wave wave = Parse(data.bytes);
    if (!data.reread) {
        return std::make_shared<AudioClip>(std::move(wave.samples), wave.sampleRate);
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(data.reread, wave.sampleRate, wave.samples.size()));
    // At 44100 samples a second the limit is 176400 samples; a clip of exactly that length is
    // still read whole.
    const bool isLong = wave.samples.size() > std::size_t{LongestReadWholeSeconds} * wave.sampleRate;
    const std::optional<std::size_t> offset = SamplesOffset(data.bytes, wave.samples.size() * sizeof(std::int16_t));
    if (isLong && data.openParts && offset) {
        clip->_openParts = data.openParts;
        clip->_samplesOffset = *offset;
    }
    return clip;
}

// `_kept` is declared before `_shared` and `_length`, so it is filled by the time they are
// initialised from it.
AudioClip::AudioClip(Samples samples, int sampleRate)
    : _kept(std::make_shared<const Samples>(std::move(samples))),
      _shared(_kept),
      _sampleRate(sampleRate),
      _length(_kept->size()) {}

AudioClip::AudioClip(std::function<std::string()> reread, int sampleRate, std::size_t length)
    : _reread(std::move(reread)), _sampleRate(sampleRate), _length(length) {}

std::shared_ptr<const AudioClip::Samples> AudioClip::Read() const {
    if (std::shared_ptr<const Samples> samples = _shared.lock()) {
        return samples;
    }
    std::shared_ptr<const Samples> samples;
    // When this fails, `samples` stays null and so does `_shared`, and the next call tries again.
    Guarded("reading a sound again", [&] { samples = std::make_shared<const Samples>(Parse(_reread()).samples); });
    _shared = samples;
    return samples;
}

std::unique_ptr<AudioClip::Stream> AudioClip::OpenStream() const {
    std::unique_ptr<Stream> stream;
    Guarded("opening a sound again", [&] {
        if (AssetData::PartReader read = _openParts ? _openParts() : nullptr) {
            stream.reset(new Stream(std::move(read), _samplesOffset, _length));
        }
    });
    return stream;
}

AudioClip::Stream::Stream(AssetData::PartReader read, std::size_t samplesOffset, std::size_t length)
    : _read(std::move(read)), _samplesOffset(samplesOffset), _length(length) {}

std::size_t AudioClip::Stream::Read(std::size_t first, std::span<std::int16_t> into) {
    if (first >= _length) {
        return 0;
    }
    into = into.first(std::min(into.size(), _length - first));
    std::size_t samples = 0;
    Guarded("reading part of a sound", [&] {
        const std::span<char> bytes(reinterpret_cast<char*>(into.data()), into.size_bytes());
        // The reader counts in bytes: with samples that begin at 44, sample 1000 is at byte 2044.
        // Half a sample at the end is dropped by the division.
        samples = _read(_samplesOffset + first * sizeof(std::int16_t), bytes) / sizeof(std::int16_t);
    });
    return samples;
}

} // namespace solvarin
