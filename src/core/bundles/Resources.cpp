/*
 * Resolves names and paths to templates, shared panels and sprites. The template lookups go
 * through one function that logs a miss and returns an element still to be instantiated. The panel
 * functions instead keep one live node per path in a service and hand it to the parent that asks.
 */
#include "core/bundles/Resources.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/templates/Templates.hpp"

#include <map>

namespace solvarin {
namespace {

constexpr std::pair<std::string_view, std::string_view> PoolTemplates[] = {
    {"PlayerHandler", "Ingame/Player/Player"},
    {"PetVisual", "Ingame/Pet"},
    {"EnemyHandle", "Ingame/Enemy/Enemy"},
    {"EnemyBossHandle", "Ingame/Enemy/EnemyBoss"},
    {"UeThoVisual", "Ingame/UeTho/UeTho"},
    {"RongThanVisual", "Assets/AssetBundles/Resource/RongThan/RongThan"},
    {"ItemDropOnGround", "Ingame/ItemDrop/ItemDrop"},
    {"BulletSkill", "Ingame/Projectile/Projectile"},
    {"ImpactSkill", "Ingame/Effect/Explode"},
    {"TextUp", "Ingame/Effect/TextUp"},
    {"VeTinhObj", "Ingame/Effect/VeTinh"},
    {"DayTroi", "Ingame/Effect/day_troi"},
    {"TuChuong", "Ingame/Effect/tuchuong"},
    {"Thienxa", "Ingame/Effect/thienxa"},
    {"CharacterBuffIcon", "UI/CharacterUiInfo/PlayerBuffUiIcon"},
};

// Keyed by template path, so callers that use the same path share one node.
struct SharedPanels {
    std::map<std::string, LastingRef<Node>> byPath;
};

Node& SharedPanel(const std::string& path, Node& parent) {
    // Indexing adds an empty reference on the first request, and references into a `std::map` stay
    // valid when other panels are added.
    LastingRef<Node>& panel = Service<SharedPanels>().byPath[path];
    // A doomed panel is replaced like a missing one, so that no caller is handed a node already
    // marked that way.
    if (!panel || panel->IsDoomed()) {
        panel = Templates::Instantiate(path, &parent);
        panel->SetLocalPosition({});
    }
    // Parent and scale are set on every call, because a reused panel may come from another parent
    // with a changed scale; the position is zeroed only on creation.
    panel->SetParent(&parent);
    panel->SetLocalScale({1, 1});
    return *panel;
}

// Atlas "Pet" and name "12" give the path IconItem/Pet/12.
Asset<Sprite> AtlasIcon(std::string_view atlas, std::string_view name) {
    return Assets::TryLoad<Sprite>(fmt::format("IconItem/{}/{}", atlas, name));
}

} // namespace

const Element* UtilityCode::GetGameObjInResource(std::string_view Path) {
    const Element* element = Templates::Find(Path);
    if (!element) {
        Log::Error("{}{}", Assets::MissingMessage, Path);
    }
    return element;
}

const Element* UtilityCode::GetGameObjIn_Bundle(std::string_view Path) {
    return GetGameObjInResource(Path);
}

// `Path` is only the popup's name: "Shop" becomes
// Assets/AssetBundles/Resource/Popup_/Popup_Shop.prefab.
const Element* UtilityCode::GetGameObjPhoBanIn_Bundle(std::string_view Path) {
    return GetGameObjIn_Bundle(fmt::format("Assets/AssetBundles/Resource/Popup_/Popup_{}.prefab", Path));
}

// Keys are compared exactly, case included. An unknown key returns null without a log entry, while
// a known key whose template is missing is logged by GetGameObjInResource.
const Element* UtilityCode::GetUrlPrefab(std::string_view nameType) {
    for (const auto& [key, path] : PoolTemplates) {
        if (key == nameType) {
            return GetGameObjInResource(path);
        }
    }
    return nullptr;
}

Node& UtilityCode::LoadAssetFromResources(std::string_view url, Node* parent) {
    return Templates::Instantiate(url, parent);
}

Asset<Sprite> UtilityCode::GetSpriteInResource(std::string_view Path) {
    return Assets::Load<Sprite>(Path);
}

Asset<Sprite> UtilityCode::GetSpriteInResourceBundle(std::string_view Path) {
    return Assets::Load<Sprite>(Path);
}

Node* UtilityCode::GetTransformByName(std::string_view findName, Node& transformPartent) {
    return transformPartent.FindByName(findName, Search::ActiveOnly);
}

Node& ResourceManager::PopupCommandTutorial(Node& parent) {
    return SharedPanel("Ingame/Tutorial/TutorialCommand", parent);
}

Node& ResourceManager::PoupTaiKhoan(Node& parent) {
    return SharedPanel("Popup/PanelTaiKhoan", parent);
}

Node& ResourceManager::PoupSetting(Node& parent) {
    return SharedPanel("Popup/PopupSetting", parent);
}

Asset<Sprite> ResourceManager::IconItem(std::string_view name) {
    return AtlasIcon("ItemAtlas", name);
}

Asset<Sprite> ResourceManager::IconSkill(std::string_view name) {
    return AtlasIcon("IconSkill", name);
}

Asset<Sprite> ResourceManager::IconTrangBi(std::string_view name) {
    return AtlasIcon("TrangBi", name);
}

Asset<Sprite> ResourceManager::IconPet(std::string_view name) {
    return AtlasIcon("Pet", name);
}

} // namespace solvarin
