#pragma once

#include "engine/assets/AssetData.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace solvarin {

/// A mono sound: `Assets::Load<AudioClip>(path)`. A clip from a bundle holds no samples of its own: they are read when
/// it is played, and shared by all that play it, and they go once nothing plays it. The templates of a crowd name far
/// more sounds than it ever plays at once.
struct AudioClip {
public:
    static constexpr AssetKind Kind = AssetKind::Sound;
    using Samples = std::vector<std::int16_t>;

    /// Throws unless the data is 16-bit mono.
    static std::shared_ptr<AudioClip> Decode(const AssetData& data);

    /// Keeps them for as long as the clip lives.
    AudioClip(Samples samples, int sampleRate);

    int SampleRate() const { return _sampleRate; }

    /// Those that something plays still, or else read anew; null when they can no longer be read. Main thread.
    std::shared_ptr<const Samples> Read() const;

    /// Whether anything holds the samples now.
    bool IsInMemory() const { return !_shared.expired(); }

private:
    AudioClip(std::function<std::string()> reread, int sampleRate);

    std::function<std::string()> _reread;
    std::shared_ptr<const Samples> _kept;
    mutable std::weak_ptr<const Samples> _shared;
    int _sampleRate = 0;
};

} // namespace solvarin
