#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"

#include <cstdint>
#include <span>
#include <string>

namespace solvarin {

/// The sockets of a piece in a row, `<Row component="SocketStrip">` of socket images whose first child is the cover
/// of a socket that the piece lacks: the gems that are set, the free sockets, and the covered rest.
class SocketStrip : public Component {
public:
    /// What the next gem costs in silver or in gold; "?" past the price table.
    struct Price {
        std::string money;
        std::string diamonds;
    };

    static Price PriceOf(std::size_t gemsSet, bool silver);

    /// `sockets` open, the first of them holding these gems by their ids. A socket that holds a gem is never covered.
    void SetupNgocKhamList(std::int32_t sockets, std::span<const std::int64_t> gems);

    /// Every socket covered and empty.
    void ClearNgocKhamList();

protected:
    void OnCreate() override { ClearNgocKhamList(); }

private:
    static constexpr float GemScale = 0.8f;
};

} // namespace solvarin
