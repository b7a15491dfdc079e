#pragma once

#include "engine/assets/Assets.hpp"
#include "engine/scene/Node.hpp"

#include <string_view>
#include <vector>

namespace solvarin {

class Sprite;

// Templates and sprites by path. What is missing is logged and comes back null.
// Build a template with `Templates::Instantiate(*element, parent)`.
namespace UtilityCode {

const Element* GetGameObjInResource(std::string_view Path);
const Element* GetGameObjIn_Bundle(std::string_view Path);

/// The bundle template of the popup with this name.
const Element* GetGameObjPhoBanIn_Bundle(std::string_view Path);

/// The template of a key of `PoolingObject`; null for any other key.
const Element* GetUrlPrefab(std::string_view nameType);

/// A new instance of a built-in template. Throws if there is none.
Node& LoadAssetFromResources(std::string_view url, Node* parent);

Asset<Sprite> GetSpriteInResource(std::string_view Path);
Asset<Sprite> GetSpriteInResourceBundle(std::string_view Path);

/// The first active node of that name, depth first, beginning with the root itself.
Node* GetTransformByName(std::string_view findName, Node& transformPartent);

/// The `T`s on the direct children of the script's node.
template <class T>
std::vector<T*> GetComponentsOnlyInChildren(const Component& script) {
    std::vector<T*> found;
    for (const auto& child : script.GetNode().Children()) {
        for (const auto& component : child->Components()) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
    }
    return found;
}

} // namespace UtilityCode

/// Built-in panels of which one instance is made and then moved to whichever parent asks for it, and icons by name.
namespace ResourceManager {

Node& PopupCommandTutorial(Node& parent);
Node& PoupTaiKhoan(Node& parent);
Node& PoupSetting(Node& parent);

Asset<Sprite> IconItem(std::string_view name);
Asset<Sprite> IconSkill(std::string_view name);
Asset<Sprite> IconTrangBi(std::string_view name);
Asset<Sprite> IconPet(std::string_view name);

} // namespace ResourceManager
} // namespace solvarin
