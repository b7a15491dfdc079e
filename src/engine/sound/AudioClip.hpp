#pragma once

#include "engine/assets/AssetData.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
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

    /// Reads a streamed clip a part at a time, into memory that it is given, and allocates nothing once it is open.
    class Stream {
    public:
        /// Fills `into` with the samples from the `first` on, and tells how many there were: fewer at the end, none
        /// when they can no longer be read. Main thread.
        std::size_t Read(std::size_t first, std::span<std::int16_t> into);

    private:
        friend struct AudioClip;
        Stream(AssetData::PartReader read, std::size_t samplesOffset, std::size_t length);

        AssetData::PartReader _read;
        std::size_t _samplesOffset;
        std::size_t _length;
    };

    /// Whether it is to be played a part at a time, through a `Stream`, rather than read whole.
    bool Streams() const { return static_cast<bool>(_openParts); }

    /// Null unless it `Streams` and can still be read. Main thread.
    std::unique_ptr<Stream> OpenStream() const;

    /// Whether anything holds the samples now.
    bool IsInMemory() const { return !_shared.expired(); }

private:
    AudioClip(std::function<std::string()> reread, int sampleRate, std::size_t length);

    std::function<std::string()> _reread;
    std::function<AssetData::PartReader()> _openParts;
    /// Where the samples begin in the file that `_openParts` reads.
    std::size_t _samplesOffset = 0;
    std::shared_ptr<const Samples> _kept;
    mutable std::weak_ptr<const Samples> _shared;
    int _sampleRate = 0;
    std::size_t _length = 0;
};

} // namespace solvarin
