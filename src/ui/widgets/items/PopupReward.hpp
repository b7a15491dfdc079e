/*
 * Declares a popup with one `Show` for each form in which rewards arrive; all of them share the
 * same opening steps and strip, and one also records where the reward came from.
 */
#pragma once

#include "core/items/ItemSources.hpp"
#include "protocol/RecordsFwd.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/items/RewardStrip.hpp"

namespace solvarin {

/// Lists what the player has just received. After a container it offers to open ten more.
class PopupReward : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupReward", "UI/Popup/PopupReward"};

    void Init(UiManager& ui) override;

    /// Opens with nothing listed.
    void Show() override;
    void Show(const ListGiftItemPB& listGiftItemPB);
    void Show(const std::vector<GeneralItemPB>& gifts);
    void Show(std::int32_t id, std::int32_t value);
    // The only overload that sets `_source` and can reveal `btnRoll10`.
    void Show(Enum_AddNewItems source, const OrderedMap<std::int32_t, std::int64_t>& iteminfoList,
              const std::vector<EquipPB>& equipPBs, const std::vector<DeTuPB>& detuPbs);

    void Dispose() override;

private:
    void OpenTenMore();

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose1{this, "btnClose1"};
    Bound<Button> btnRoll10{this, "btnRoll10"};
    Bound<RigWidget> _openAnim{this, "_openAnim"};
    Bound<RigWidget> _backgroundAnim{this, "_backgroundAnim"};
    Bound<RewardStrip> content{this, "content"};
    Bound<Node> _frame{this, "Frame"};
    // Keeps its old value when another overload is used, so it is meaningful only while
    // `btnRoll10` is visible.
    Enum_AddNewItems _source{};
};

} // namespace solvarin
