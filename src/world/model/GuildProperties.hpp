#pragma once

#include "protocol/records/GuildRecords.hpp"

namespace solvarin {

/// The player's own guild: the server's record, kept up to date. Its texts are plain text, not markup.
struct GuildProperties : GuildInfoPBResponse {
    explicit GuildProperties(const GuildInfoPBResponse& pb) : GuildInfoPBResponse(pb) {}
};

} // namespace solvarin
