#pragma once

#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "progression/skills/model/SkillTexts.hpp"
#include "ui/PopupBase.hpp"

#include <cstdint>
#include <string>

namespace solvarin {

enum class TypeCharacter : std::int32_t;

struct SkillProperties;

/// One skill or secret art, of the player or of the selected disciple: this level beside the next and the last,
/// with upgrade, quick upgrade and assignment to a slot.
class PopupUpgradeSkill : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupUpgradeSkill", "UI/Popup/PopupCharacter/PopupUpgradeSkill"};

    void Init(UiManager& ui) override;

    // The four ways in: a skill of the player by its index, a secret art of the player, a skill of the selected
    // disciple by its id, a secret art of a disciple.
    void Show(std::int32_t skillIndex);
    void Show() override;
    void ShowBiThuat(std::int32_t id, TypeCharacter typeCharacter);
    void ShowNhanThuatDeTu(std::int32_t id);
    void ShowBiThuatDeTu(std::int64_t detuid, std::int32_t id);

    void Dispose() override;

    // What the world answers with: this level, the next (null at the last) and the last.
    void SetupMoTa(std::int64_t level, std::int64_t points, const SkillProperties* cur, const SkillProperties* next,
                   const SkillProperties* max);
    void SetupMoTaBiThuat(const SkillProperties* cur, const SkillProperties* next, const SkillProperties* max,
                          TypeCharacter typeCharacter);
    void SetupMoTaDeTU(std::int64_t value, std::int64_t level, const SkillProperties* cur, const SkillProperties* next,
                       const SkillProperties* max);

    void OnClick_UpgradeSkill();
    void OnClick_UpgradeSkillFast();
    void UpgradeSkillFast(std::int32_t skillId);
    void Onclick_GanSkill();
    void OnClick_UpgradBiThuat();
    void Onclick_GanBiThuat();
    void OnClick_UpgradeSkillDeTu();

    /// Read on first use, and again while it has no rows.
    const std::vector<SkillDacBiet_Json>& GetListSkillDacBietJson();

protected:
    void OnOpen() override;

private:
    enum class Mode { Skill, Art, DiscipleSkill };

    void SetupLayout();
    // The description and the value lines: of a skill, of a disciple's skill with its own value, of a secret art.
    void ConvertMota(const MotaSkillJson& moTa, const SkillProperties& cur, const SkillProperties* next,
                     const SkillProperties* max);
    void ConvertMota(const MotaSkillJson& moTa, const SkillProperties& cur, const SkillProperties* next,
                     const SkillProperties* max, std::int64_t ChiSoDb);
    void ConvertMota(const BiThuatInfoJson& moTa, const SkillProperties& cur, const SkillProperties* next,
                     const SkillProperties* max);
    void ShowLines(const std::vector<ValueLine>& lines);
    void SetLineText(const ArtLines& lines);
    /// A secret art whose values are tables of bonuses.
    void SetLineTextSkillDacBiet(std::int64_t level, const SkillTexts::SpecialRows& rows);
    void HideAllLines();
    void RunUpgrade();
    void RunAssign();
    void RunQuickUpgrade();
    /// The requirement of a level of power, or nothing when no row names that level.
    static std::string PowerRequirement(std::int32_t level);

    std::int32_t curentSkillId = 0;
    std::int32_t curentBiThuatId = 0;
    std::int32_t currentIdSKill = 0;
    std::vector<SkillDacBiet_Json> skillDacBiet_json;
    std::string curBiThuatName;
    bool isNhanThuat = true;
    std::int32_t index = 0;
    Mode mode = Mode::Skill;

    Bound<Image> IconSkill{this, "IconSkill"};
    Bound<Label> txtLevel{this, "txtLevel"};
    Bound<Label> txtSkillName{this, "txtSkillName"};
    Bound<Label> txtLevelRq{this, "txtLevelRq"};
    Bound<Label> txtCoolDown{this, "txtCoolDown"};
    Bound<Label> txtTieuHao{this, "txtTieuHao"};
    Bound<Label> txtMota{this, "txtMota"};
    BoundList<Node> listLineMota{this, "listLineMota"};
    BoundList<Node> LineValues{this, "LineValues"};
    Bound<Node> LineSatThuong{this, "LineSatThuong"};
    Bound<Node> LineMaxTarget{this, "LineMaxTarget"};
    Bound<Node> LineDuration{this, "LineDuration"};
    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnGan{this, "btnGan"};
    Bound<Button> btnUpgrade{this, "btnUpgrade"};
    Bound<Button> btnUpgradeNhanh{this, "btnUpgradeNhanh"};
};

} // namespace solvarin
