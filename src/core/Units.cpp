/*
 * Answers questions that the world's units share: where a monster can walk, how a mark on the
 * minimap is coloured, where a character's rig and outlines lie, and which skill slots are active.
 * The functions keep no state between calls; they ask the physics world and the assets afresh. A
 * skin id and a character type lead to the same kind of folder, so both are turned into one number
 * first.
 */
#include "core/Units.hpp"

#include "core/WorldLayers.hpp"
#include "engine/Engine.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/templates/Element.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace solvarin {
namespace {

constexpr float ServerUnitsPerWorldUnit = 100;
constexpr float PatrolLift = 0.2f;

std::string CharacterFolder(std::int64_t id) {
    return fmt::format("Assets/AssetBundles/Resource/Player/Spines/{}/", id);
}

// The key may be a skin id as well as a character type, so a skin whose number equals one of these
// types gets that type's names.
std::vector<std::string_view> OutlineNames(std::int64_t key) {
    switch (key) {
        case static_cast<int>(TypeCharacter::KHIDOT):
            return {"khi_cuvien_khi_cuvien", "khi_cuvien_khi_cuvien_2-Screen", "khi_cuvien_khi_cuvien_2"};
        case static_cast<int>(TypeCharacter::Khi_2):
            return {"khi_vang_Material", "khi_vang_Material-Additive", "khi_vang_Material-Screen"};
        case static_cast<int>(TypeCharacter::Khi_3):
            return {"khi_trang_Material 1"};
        case static_cast<int>(TypeCharacter::KHADUC):
            return {"Handuc_Handuc", "Handuc_Handuc-Screen", "Handuc_Handuc_2-Screen", "Handuc_Handuc_2"};
        default:
            return {"outline"};
    }
}

} // namespace

std::shared_ptr<OutlineMaterial> OutlineMaterial::Decode(const AssetData& data) {
    const Element root = Element::Parse(data.bytes, data.source);
    return std::make_shared<OutlineMaterial>(root.Colour("color"), root.Float("width"));
}

std::optional<Vec2> UtilityCode::GroundNear(Vec2 point) {
    constexpr float StartAbove = 2;
    constexpr float Reach = 5;
    const LayerMask ground = Service<WorldLayers>().floors;
    // Starting above the point finds a floor that the point has sunk into. For a point at height
    // 10 the ray runs from 12 down to 7, and the second one from 10 up to 15.
    std::optional<CastHit> hit = Physics::Raycast({point.x, point.y + StartAbove}, {0, -1}, Reach, ground);
    if (!hit) {
        hit = Physics::Raycast(point, {0, 1}, Reach, ground);
    }
    return hit ? std::optional(hit->point) : std::nullopt;
}

std::vector<Vec2> UtilityCode::ReturnPosMoveEnemy(Vec2 posSpawnServer, int typeClass, float ratioStep,
                                                  TypeEnemy typeEnemy) {
    const Vec2 spawn = posSpawnServer / ServerUnitsPerWorldUnit;
    // Steps run to both sides and include the spawn point itself, so there are at most 11 points
    // or 7. With a ratioStep of 0.5, five steps reach 2.5 units each way.
    const int stepsEachWay = typeClass < 2 ? 5 : 3;
    std::vector<Vec2> points;
    for (int step = -stepsEachWay; step <= stepsEachWay; ++step) {
        const Vec2 level{spawn.x + static_cast<float>(step) * ratioStep, spawn.y};
        // A flyer keeps the spawn's height; a walker's point moves to the floor found near it, or
        // is left out.
        if (const std::optional<Vec2> foothold = typeEnemy == TypeEnemy::FlyEnemy ? level : GroundNear(level)) {
            points.push_back({foothold->x, foothold->y + PatrolLift});
        }
    }
    return points;
}

void UtilityCode::SetColorMarkMinimap(Drawable& sprite, TypeMarkMinimap type) {
    switch (type) {
        case TypeMarkMinimap::LocalPlayer:
            return sprite.SetColor(Colors::Cyan);
        case TypeMarkMinimap::RemotePlayer:
            return sprite.SetColor(Colors::White);
        case TypeMarkMinimap::PartyPlayer:
            return sprite.SetColor(Colors::Green);
        case TypeMarkMinimap::NPC:
            return sprite.SetColor(Colors::Blue);
        case TypeMarkMinimap::CommonEnemy:
            return sprite.SetColor(Colors::Gray);
        case TypeMarkMinimap::BossEnemy:
            return sprite.SetColor(Colors::Red);
        // A guild mark keeps the colour it has; returning here keeps it from the throw below.
        case TypeMarkMinimap::GuildPlayer:
            return;
    }
    throw std::out_of_range("type");
}

std::string UtilityCode::GetPathAssetCharacter(TypeCharacter typeCharacter) {
    return GetPathAssetCharacter(static_cast<std::int64_t>(typeCharacter));
}

std::string UtilityCode::GetPathAssetCharacter(std::int64_t idSkin) {
    return CharacterFolder(idSkin) + "SkeletonData.asset";
}

std::vector<Asset<OutlineMaterial>> UtilityCode::LoadMaterialForCharacter(TypeCharacter typeCharacter,
                                                                          std::int64_t idSkin) {
    const std::int64_t key = idSkin != 0 ? idSkin : static_cast<std::int64_t>(typeCharacter);
    std::vector<Asset<OutlineMaterial>> materials;
    for (const std::string_view name : OutlineNames(key)) {
        // A material that is not found still takes its place in the list, so entries stay in line
        // with the names.
        materials.push_back(
            Assets::TryLoad<OutlineMaterial>(fmt::format("{}Outline/{}.mat", CharacterFolder(key), name)));
    }
    return materials;
}

bool UtilityCode::IsSkillActive(int index) {
    constexpr int PassiveSlots[] = {0, 1, 3, 4, 6, 7, 9, 11};
    // Whatever is not listed counts as active: 2, 5, 8 and 10, but also a negative index or one
    // above 11.
    return std::ranges::count(PassiveSlots, index) == 0;
}

} // namespace solvarin
