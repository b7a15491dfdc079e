#pragma once

#include "core/catalogues/CharacterKinds.hpp"
#include "core/items/ItemKinds.hpp"

#include <cstdint>
#include <memory>
#include <string_view>

namespace solvarin {

class Sprite;

/// Icons by id. The ids come from the server, so a picture that does not exist is null and no error.
namespace UtilityCode {

std::shared_ptr<const Sprite> GetIconItem(std::int64_t idTypeItem);

/// A named sprite of the item atlas, such as the grade badge "SS".
std::shared_ptr<const Sprite> GetIconItem(std::string_view item);

std::shared_ptr<const Sprite> GetIconNpc_Bundle(std::int64_t idTypeItem);
std::shared_ptr<const Sprite> GetIconEnemy_Bundle(std::int64_t idTypeItem);
std::shared_ptr<const Sprite> GetIconBuff(std::int64_t idIcon);

/// The frame of a name plate.
std::shared_ptr<const Sprite> GetBangTen_Bundle(std::int64_t idTypeItem);

/// The avatar of a class or skin.
std::shared_ptr<const Sprite> GetIconCharacter(std::int64_t id);
std::shared_ptr<const Sprite> GetIconCharacter(TypeCharacter type);

/// A guild's emblem.
std::shared_ptr<const Sprite> GetIconGiaToc(std::int64_t id);

/// A disciple's avatar.
std::shared_ptr<const Sprite> GetIconUeTho(std::int64_t id);

/// The icon of a class's basic skill in slot `index`.
std::shared_ptr<const Sprite> GetSpriteIconSkillInResource(std::int32_t idchar, std::int32_t index);

/// The sign of a class's element.
std::shared_ptr<const Sprite> GetTypeElementClass(TypeCharacter typeCharacter);

/// The frame behind an item of that quality.
std::shared_ptr<const Sprite> GetBgItemSprite(Enum_ItemEquipQuality quality);

/// The frame behind a piece of equipment of that enhancement level.
std::shared_ptr<const Sprite> GetBgEquipSprite(std::int32_t level);

/// The quality whose frame `GetBgEquipSprite` takes.
Enum_ItemEquipQuality FrameOfEnhancement(std::int32_t level);

} // namespace UtilityCode
} // namespace solvarin
