#pragma once

#include "engine/base/Callback.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/controls/Button.hpp"

#include <cstdint>

namespace solvarin {

struct DeTuData;

/// A disciple's portrait in a row of them: the player's own, which selects it, or another player's, which asks for
/// its details.
class ItemSelectUeTho : public UiComponent {
public:
    /// One of the player's disciples; a tap runs `action`.
    void Init(const DeTuData& deTuData, Callback<> action);
    /// Another player's disciple: a tap asks the server for it.
    void InitXemThongTin(std::int32_t infoId, std::int64_t idDetu, std::int32_t star);

    void SetupSelect(bool IsSelect);
    void Click();

    std::int64_t id = 0;

private:
    Bound<Image> iconChar{this, "iconChar"};
    Bound<Image> iconChar2{this, "iconChar2"};
    Bound<Node> Select{this, "Select"};
    Bound<Button> btnSelect{this, "btnSelect"};
};

} // namespace solvarin
