/*
 * Builds the asset path of an icon from an id and asks the asset system for the sprite. FromAtlas
 * names a sprite inside a bundled atlas, while BuiltIn names a file in a folder. Frames for
 * equipment first turn the enhancement level into a quality, whose number is the sprite's name.
 */
#include "core/items/Icons.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/render/Sprite.hpp"

#include <fmt/core.h>

namespace solvarin::UtilityCode {
namespace {

template <class Name>
Asset<Sprite> FromAtlas(std::string_view atlas, const Name& name) {
    // The part after "#" picks the sprite: item 12 gives
    // "Assets/AssetBundles/Resource/IconItem/IconItem.spriteatlas#12".
    return Assets::TryLoad<Sprite>(fmt::format("Assets/AssetBundles/Resource/{}.spriteatlas#{}", atlas, name));
}

template <class Name>
Asset<Sprite> BuiltIn(std::string_view folder, const Name& name) {
    return Assets::TryLoad<Sprite>(fmt::format("{}/{}", folder, name));
}

} // namespace

Asset<Sprite> GetIconItem(std::int64_t idTypeItem) {
    // The conversion to text selects the overload below; passing the number on would make this
    // function call itself.
    return GetIconItem(std::to_string(idTypeItem));
}

Asset<Sprite> GetIconItem(std::string_view item) {
    return FromAtlas("IconItem/IconItem", item);
}

Asset<Sprite> GetIconNpc_Bundle(std::int64_t idTypeItem) {
    return FromAtlas("Npc/Icon_Npc/Npc_Icon", idTypeItem);
}

Asset<Sprite> GetIconEnemy_Bundle(std::int64_t idTypeItem) {
    return FromAtlas("Enemy/Icon/IconEnemy", idTypeItem);
}

Asset<Sprite> GetIconBuff(std::int64_t idIcon) {
    return FromAtlas("IconBuff/IconBuff", idIcon);
}

Asset<Sprite> GetBangTen_Bundle(std::int64_t idTypeItem) {
    return FromAtlas("BangTen/BangTen", idTypeItem);
}

Asset<Sprite> GetIconCharacter(std::int64_t id) {
    return BuiltIn("UISprite/IconChar", id);
}

Asset<Sprite> GetIconCharacter(TypeCharacter type) {
    return GetIconCharacter(static_cast<std::int64_t>(type));
}

Asset<Sprite> GetIconGiaToc(std::int64_t id) {
    return BuiltIn("UISprite/IconGiaToc", id);
}

Asset<Sprite> GetIconUeTho(std::int64_t id) {
    return BuiltIn("UISprite/IconUeTho", id);
}

Asset<Sprite> GetSpriteIconSkillInResource(std::int32_t idchar, std::int32_t index) {
    // Both numbers form one name, so character 2 with index 0 gives "IconNhanThuat/2_0".
    return BuiltIn("IconNhanThuat", fmt::format("{}_{}", idchar, index));
}

Asset<Sprite> GetTypeElementClass(TypeCharacter typeCharacter) {
    return BuiltIn("IconClassElement", static_cast<std::int32_t>(GetTypeClass(typeCharacter)));
}

Asset<Sprite> GetBgItemSprite(Enum_ItemEquipQuality quality) {
    return BuiltIn("UI/BgHolderBtn/BgEquip", static_cast<std::int32_t>(quality));
}

Asset<Sprite> GetBgEquipSprite(std::int32_t level) {
    return GetBgItemSprite(FrameOfEnhancement(level));
}

Enum_ItemEquipQuality FrameOfEnhancement(std::int32_t level) {
    using enum Enum_ItemEquipQuality;
    // Upper bounds are inclusive and must stay in ascending order, as the first that fits wins.
    // Level 5 passes 3 and stops at 7, which gives Green.
    static constexpr std::pair<std::int32_t, Enum_ItemEquipQuality> FrameUpToLevel[] = {
        {-1, Blue}, {0, White}, {3, Blue}, {7, Green}, {11, Purple}, {14, Red}, {16, Yellow}};
    for (const auto& [highest, frame] : FrameUpToLevel) {
        if (level <= highest) {
            return frame;
        }
    }
    // Reached from level 17 upward.
    return Golden;
}

} // namespace solvarin::UtilityCode
