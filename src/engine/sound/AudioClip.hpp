#pragma once

#include "engine/assets/AssetData.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace solvarin {

/// A mono sound in memory: `Assets::Load<AudioClip>(path)`.
struct AudioClip {
    static constexpr AssetKind Kind = AssetKind::Sound;
    static std::shared_ptr<AudioClip> Decode(const AssetData& data);

    std::vector<std::int16_t> samples;
    int sampleRate = 0;
};

} // namespace solvarin
