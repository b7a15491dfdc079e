/*
 * Ties the names that templates use to the component classes of the world scene, so that the scene
 * can be built from markup. The map and OCaptcha components are registered by functions of their
 * own, called from here, so one call covers them too.
 */
#include "world/WorldComponents.hpp"

#include "characters/pets/PetVisual.hpp"
#include "characters/pets/RongThanVisual.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "world/GameManager.hpp"
#include "world/captcha/CaptchaManager.hpp"
#include "world/captcha/CaptchaPuzzles.hpp"
#include "world/captcha/idle/OCaptcha.hpp"
#include "world/drops/ItemDropOnGround.hpp"
#include "world/enemies/EnemyHandle.hpp"
#include "world/enemies/EnemyVisual.hpp"
#include "world/map/MapComponents.hpp"

namespace solvarin {

void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.Add<GameManager>("GameManager");
    RegisterMapComponents(registry);

    registry.Add<EnemyHandle>("EnemyHandle");
    registry.Add<EnemyBossHandle>("EnemyBossHandle");
    registry.Add<EnemyVisual>("EnemyVisual");
    registry.Add<PetVisual>("PetVisual");
    registry.Add<RongThanVisual>("RongThanVisual");
    registry.Add<ItemDropOnGround>("ItemDropOnGround");

    registry.Add<CaptchaManager>("CaptchaManager");
    registry.Add<CaptchaCorrectImage>("CaptchaCorrectImage");
    registry.Add<CaptchaCorrectImageButton>("CaptchaCorrectImageButton");
    registry.Add<CaptchaSimpleCode>("CaptchaSimpleCode");
    // One class serves both names, because a copied code and a sum both end in a single whole
    // number typed into a field. The registered string is what counts for templates, and it need
    // not match the class name.
    registry.Add<CaptchaSimpleCode>("CaptchaMath");
    OCaptcha::RegisterComponents(registry);
}

} // namespace solvarin
