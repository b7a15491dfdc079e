#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"

#include <cstdint>

namespace solvarin {

enum class TypeCharacter : std::int32_t;

struct BiThuatInfoJson;
struct SkillProperties;

/// What the cells of the skill screens share: a picture that opens the upgrade popup, a level plate and a name.
/// A template writes one as `<SkillIcon component="ItemIconNhanThuatUI"/>`.
class SkillIconCell : public UiComponent {
public:
    virtual void OnClickShowUI() = 0;

    std::int32_t id = -1;
    std::int32_t index = 0;

protected:
    void OnCreate() override;

    /// Lights the level plate and the name, or dims them.
    void SetLearnt(bool learnt);
    void SetLevel(std::int64_t current, int highest);
    void SetIcon(std::string_view path, std::string_view fallback = {});

    Bound<Label> nameSkill{this, "nameSkill"};
    Bound<Label> level{this, "level"};
    Bound<Image> icon{this, "icon"};

private:
    Bound<Image> LevelBg{this, "LevelBg"};
    Bound<Button> BtnClick{this, "BtnClick"};
    Asset<Sprite> LevelBgOff;
};

/// A skill of the player's class.
class ItemIconNhanThuatUI : public SkillIconCell {
public:
    /// The look of a skill that is not learnt; `Setup` follows it for one that is.
    void SetupIcon(std::int32_t idchar, std::int32_t skillIndex);
    void Setup(const SkillProperties& skillProperties);

    void OnClickShowUI() override;
};

/// A skill of the selected disciple.
class ItemIconNhanThuatDeTuUI : public SkillIconCell {
public:
    /// The look of a skill that is not learnt.
    void SetupIcon(std::int32_t skillIndex);
    void Setup(const SkillProperties& skillProperties);

    /// Back to the template's look, which ignores taps.
    void Dispose();
    /// The name of that look, in place of the template's.
    void SetDefaultName(std::string name) { nameDefault = std::move(name); }

    void OnClickShowUI() override;

protected:
    void OnCreate() override;

private:
    Asset<Sprite> iconSprite;
    std::string nameDefault;
};

/// A secret art of the player. Its record is a catalogue's row, which stays in place.
class ItemIconBiThuatUi : public SkillIconCell {
public:
    void Setup(std::int32_t artId, std::int32_t artLevel, const BiThuatInfoJson& art, TypeCharacter typeCharacter);
    void SetupUnActive(std::int32_t artId, std::int32_t artLevel, const BiThuatInfoJson& art,
                       TypeCharacter typeCharacter);

    void OnClickShowUI() override;

private:
    void Fill(bool learnt, std::int32_t artId, std::int32_t artLevel, const BiThuatInfoJson& art,
              TypeCharacter typeCharacter);

    const BiThuatInfoJson* biThuatInfoJson = nullptr;
    TypeCharacter curentTypeCharacter{};
};

/// A secret art of the selected disciple, or the place for one.
class ItemIconBiThuatDeTuUI : public SkillIconCell {
public:
    /// Nothing for no record.
    void Setup(std::int32_t artId, std::int32_t artLevel, const BiThuatInfoJson* art);
    void SetupUnActive(std::int32_t artId, std::int32_t artLevel, const BiThuatInfoJson& art);

    /// A place that opens with the star after `star`, and one that is open but empty.
    void SetupLockChuDong(std::int32_t star);
    void SetupUnLockChuDong();

    void OnClickShowUI() override;

private:
    void Fill(bool learnt, std::int32_t artId, std::int32_t artLevel, const BiThuatInfoJson& art);
    void ShowEmptyPlace(bool locked, std::string_view caption);

    Bound<Node> LockStarOff{this, "LockStarOff"};
    const BiThuatInfoJson* biThuatInfoJson = nullptr;
};

} // namespace solvarin
