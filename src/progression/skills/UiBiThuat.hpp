#pragma once

#include "engine/scene/Bound.hpp"
#include "progression/skills/SecretArtGrid.hpp"
#include "ui/PopupBase.hpp"

namespace solvarin {

/// The secret arts page of the character tab: every secret art of the catalogue, active and passive, drawn as the
/// skills page draws them, the equipped ones lit with their levels. A tap on an art opens its upgrade popup.
class UiBiThuat final : public PopupBase {
public:
    static constexpr PopupRow Row{"UiBiThuat", "UI/Popup/PopupCharacter/BiThuat", PopupLayer::Page};

    void Init(UiManager& ui) override;

    /// Makes one unlit icon for every secret art of the catalogue.
    void LoadData();

    /// The equipped secret arts light their icons.
    void reloadData(const SkillSlots& equipped);

protected:
    void OnOpen() override;

private:
    SecretArtGrid arts;
    Bound<Node> contentChuDong{this, "contentChuDong"};
    Bound<Node> contentBiDong{this, "contentBiDong"};
    TypeCharacter typeCharacter{};
};

} // namespace solvarin
