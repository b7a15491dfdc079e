#pragma once

#include "core/items/ItemTypeBuff.hpp"
#include "engine/assets/Json.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "protocol/records/MapRecords.hpp"

#include <span>
#include <vector>

namespace solvarin {

class UiManager;

/// One row of "dc_morvath_infobuff": the bonus of an area of the great war, the first row for area 1.
struct khuVucDaiChienBuff {
    std::int32_t id = 0;
    ItemTypeBuff typeBuff{};
    std::int32_t valueBuff = 0; ///< In hundredths.

    JSON_FIELDS(id, typeBuff, valueBuff)
};

/// The cell of an area, in the area list or in the great war's. A cell may hold several, as its template says.
/// Attributes: the crowding sprites `clearSprite`, `halfSprite` and `fullSprite`.
class PopupKhuVucItem final : public UiComponent {
public:
    using Areas = std::span<const AreaInfoPB>;

    /// Shows the areas from `startingIndex` on; a press changes to one.
    void LoadData(Areas list, std::size_t startingIndex, std::int32_t mapId, std::int32_t typeMap, UiManager& ui);

    /// The same with each area's bonus in place of its groups; a press joins the great war there.
    void LoadDataDaiChienGiaToc(Areas list, std::size_t startingIndex, std::int32_t mapId, std::int32_t typeMap,
                                UiManager& ui);

    /// Highlights the area that the player is in.
    void MarkCurrent(std::int32_t area);

    /// Null for an area that holds more than it can.
    Asset<Sprite> GetStatusImage(std::int32_t value, std::int32_t max) const;

    void OnclickMove(std::size_t slot) { OnclickItem(data.at(slot).idArea); }
    void OnclickItem(std::int32_t area);

private:
    enum class Purpose { ChangeArea, JoinGreatWar };

    void Configure(const Element& element) override;
    void OnCreate() override;
    void ShowArea(std::size_t slot);

    BoundList<Button> Btns{this, "Btns"};
    BoundList<Image> StatusImg{this, "StatusImg"};
    BoundList<Label> TxtIndexs{this, "TxtIndexs"};
    BoundList<Label> TxtDanSo{this, "TxtDanSo"};
    BoundList<Label> TxtNhom{this, "TxtNhom"};
    BoundList<Label> TxtBuff{this, "TxtBuff"};
    Asset<Sprite> ClearRoomSprite;
    Asset<Sprite> HalfRoomSprite;
    Asset<Sprite> FullRoomSprite;

    LastingRef<UiManager> uiManager;
    std::vector<AreaInfoPB> data; ///< This row's areas.
    std::int32_t currentIdMap = 0;
    std::int32_t currentTypeMap = 0;
    Purpose state = Purpose::ChangeArea;
};

} // namespace solvarin
