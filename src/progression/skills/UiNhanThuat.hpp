#pragma once

#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "progression/skills/SecretArtGrid.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/CountdownLabel.hpp"
#include "ui/widgets/cells/SkillIcons.hpp"

namespace solvarin {

/// The skills page of the character tab: the class's skill tree with the skill being learnt, and the secret arts,
/// active and passive. A tap on a skill or an art opens its upgrade popup.
class UiNhanThuat : public PopupBase {
public:
    static constexpr PopupRow Row{"UiNhanThuat", "UI/Popup/PopupCharacter/NhanThuat", PopupLayer::Page};

    void Init(UiManager& ui) override;
    void Dispose() override;

    /// Draws `btn` as the chosen switch and shows its view.
    void SetAvtiveBtn(Button& btn);

    /// Makes one icon for every secret art of the catalogue, not yet learnt.
    void LoadDataTuyetKi();

    void SetupData(const TreeSkilData& treeSkilData, const SkillProperties* DangNangCapProperties);
    /// The equipped secret arts light their icons.
    void reloadData(const SkillSlots& equipped);

    /// "name\nCòn …", counting down from `ms`.
    void SetTextTime(std::int32_t idChar, std::int32_t indexSkill, std::int64_t ms);

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void EndCountdown();

    BoundList<ItemIconNhanThuatUI> itemSkill{this, "itemSkill"};
    SecretArtGrid arts;
    Bound<Node> contentChuDong{this, "contentChuDong"};
    Bound<Node> contentBiDong{this, "contentBiDong"};
    Bound<Label> DiemNangCap{this, "DiemNangCap"};
    Bound<Label> timeNangCap{this, "timeNangCap"};
    Bound<CountdownLabel> countdown{this, "timeNangCap"};
    Bound<Button> btnKiNang{this, "btnKiNang"};
    Bound<Button> btnNoiTai{this, "btnNoiTai"};
    Bound<Node> viewKiNang{this, "viewKiNang"};
    Bound<Node> viewNoiTai{this, "viewNoiTai"};
    Ref<Button> LastBtn;
    TypeCharacter typeCharacter{};
};

} // namespace solvarin
