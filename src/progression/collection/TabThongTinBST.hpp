#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "protocol/OrderedMap.hpp"
#include "ui/PopupBase.hpp"

#include <cstdint>

namespace solvarin {

class PopupBST;
struct GalleryPB;
enum class TypeBST : std::int32_t;

/// What a collection grants: its bonuses to the base stats, to a normal hit and to damage taken.
class TabThongTinBST : public PopupBase {
public:
    static constexpr PopupRow Row{"TabThongTinBST", "UI/Popup/BST/TabThongTinBST", PopupLayer::Page};

    using PopupBase::Show;
    /// Follows the collection of that owner.
    void Show(PopupBST& popup, TypeBST type);

    void ClearData();
    void SetUpTT_SP(const GalleryPB& pb);
    void SetUpTT_DT(const GalleryPB& pb);
    void ConvertStringBase(const OrderedMap<std::int32_t, std::int32_t>& map);

    const Label& BaseLabel(int index) const { return listBase[index]; }
    const Label& OnHitLabel(int index) const { return listOnHit[index]; }
    const Label& OnDmgLabel(int index) const { return listOnDmg[index]; }

protected:
    void OnOpen() override;

private:
    PopupBST* _popUpBST = nullptr;
    TypeBST _typeBST{1};
    BoundList<Label> listBase{this, "listBase"};
    BoundList<Label> listOnHit{this, "listOnHit"};
    BoundList<Label> listOnDmg{this, "listOnDmg"};
};

} // namespace solvarin
