#pragma once

#include "core/catalogues/CharacterKinds.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Color.hpp"
#include "engine/base/Math.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace solvarin {

class Drawable;

enum class TypeEnemy : std::int64_t {
    IdleEnemy = 0,
    CommonEnemy = 1,
    BossEnemy = 2,
    WorldEnemy = 3,
    EliteEnemy = 4,
    LeaderEnemy = 5,
    FlyEnemy = 6,
};

enum class TypeMarkMinimap : std::int32_t {
    LocalPlayer = 1,
    RemotePlayer = 2,
    PartyPlayer = 3,
    NPC = 4,
    CommonEnemy = 5,
    BossEnemy = 6,
    GuildPlayer = 7,
};

/// The rim of an invisible character as it sees itself, for `RigPlayer::SetOutline`: `<Outline color width/>`.
struct OutlineMaterial {
    static constexpr AssetKind Kind = AssetKind::Xml;
    static std::shared_ptr<OutlineMaterial> Decode(const AssetData& data);

    Color color;
    float width = 0;
};

// What the units of the world share.
namespace UtilityCode {

/// The floor just under a point, or else the one just over it.
std::optional<Vec2> GroundNear(Vec2 point);

/// The world points that a monster patrols around its spawn point, which is in the server's hundredths.
/// A walker gets none where there is no ground, so the list may be short or empty.
std::vector<Vec2> ReturnPosMoveEnemy(Vec2 posSpawnServer, int typeClass, float ratioStep, TypeEnemy typeEnemy);

/// Throws for a type that is not one.
void SetColorMarkMinimap(Drawable& sprite, TypeMarkMinimap type);

/// The path of the rig of a character type or a skin.
std::string GetPathAssetCharacter(TypeCharacter typeCharacter);
std::string GetPathAssetCharacter(std::int64_t idSkin);

/// Those of the skin, or of the character type when the skin is 0. One that the bundles lack is null.
std::vector<Asset<OutlineMaterial>> LoadMaterialForCharacter(TypeCharacter typeCharacter, std::int64_t idSkin);

bool IsSkillActive(int index);

} // namespace UtilityCode
} // namespace solvarin
