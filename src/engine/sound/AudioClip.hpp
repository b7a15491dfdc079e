#pragma once

#include "engine/assets/AssetData.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace solvarin {

/// A mono sound: `Assets::Load<AudioClip>(path)`. A clip from a bundle holds no samples of its own: they are read when
/// it is played, and shared by all that play it, and they go once nothing plays it. The templates of a crowd name far
/// more sounds than it ever plays at once. A long clip, such as music, is never read whole: whoever plays it reads a
/// few seconds at a time (`Streams`).
struct AudioClip {
public:
    static constexpr AssetKind Kind = AssetKind::Sound;
    using Samples = std::vector<std::int16_t>;

    /// Clips from a bundle that last longer than this are streamed.
    static constexpr int LongestReadWholeSeconds = 4;

    /// Throws unless the data is 16-bit mono.
    static std::shared_ptr<AudioClip> Decode(const AssetData& data);

    /// Keeps them for as long as the clip lives.
    AudioClip(Samples samples, int sampleRate);

    int SampleRate() const { return _sampleRate; }

    /// How many samples it has in all.
    std::size_t Length() const { return _length; }

    /// Those that something plays still, or else read anew; null when they can no longer be read. Main thread.
    std::shared_ptr<const Samples> Read() const;

    /// Whether it is to be played a part at a time, with `ReadPart`, rather than read whole.
    bool Streams() const { return static_cast<bool>(_rereadPart); }

    /// `count` samples from the `first`, fewer where they end; none when they can no longer be read. Main thread.
    Samples ReadPart(std::size_t first, std::size_t count) const;

    /// Whether anything holds the samples now.
    bool IsInMemory() const { return !_shared.expired(); }

private:
    AudioClip(std::function<std::string()> reread, int sampleRate, std::size_t length);

    std::function<std::string()> _reread;
    std::function<std::string(std::size_t, std::size_t)> _rereadPart;
    /// Where the samples begin in the file that `_rereadPart` reads.
    std::size_t _samplesOffset = 0;
    std::shared_ptr<const Samples> _kept;
    mutable std::weak_ptr<const Samples> _shared;
    int _sampleRate = 0;
    std::size_t _length = 0;
};

} // namespace solvarin
