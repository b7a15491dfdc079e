/*
 * Turns an aura's id into a halo rig or a flip-book of flames, and shows the node only while the
 * id is positive and the setting allows it.
 */
#include "characters/visual/overhead/AuraView.hpp"

#include "core/Config.hpp"
#include "core/SettingManager.hpp"
#include "engine/Engine.hpp"
#include "engine/animation/RigData.hpp"

#include <fmt/core.h>

namespace solvarin {

namespace {

constexpr Vec2 FlamesUpright{-0.15f, 2.2f};
constexpr Vec2 FlamesStreaming{0, 0.8f};

} // namespace

void AuraView::ShowAuRa(std::int32_t id) {
    Asset<RigData> halo;
    Asset<AnimatorController> flames;
    if (id > 0) {
        const std::vector<std::int64_t>& halos = Config::haoQuangAnim();
        if (std::ranges::find(halos, id) != halos.end()) {
            halo = Assets::TryLoad<RigData>(fmt::format("@Aura/{}/haoquang", id));
        } else {
            flames = AnimatorController::FromTemplate(fmt::format("@Aura/{}/Fx_FbF/FbFFxSkin", id));
        }
    }
    // Both parts are set on each call, the one not chosen to null, so that nothing of the former
    // aura stays beside the new one.
    _halo->SetData(halo);
    _halo->Play("Gong", {.loop = true});
    _halo->GetNode().SetActive(halo != nullptr);
    _FbFFxAura->SetController(flames);
    _FbFFxAura->GetNode().SetActive(flames != nullptr);

    _idAura = id;
    // `_idAura` must be set before this, since `ShowAura` reads it.
    ShowAura(Service<SettingManager>().ShowAura);
}

void AuraView::ShowAura(bool canShow) {
    GetNode().SetActive(canShow && _idAura > 0);
}

void AuraView::SetStreaming(bool streaming) {
    Node& flames = _FbFFxAura->GetNode();
    flames.SetLocalRotation(streaming ? 90 : 0);
    flames.SetLocalPosition(streaming ? FlamesStreaming : FlamesUpright);
}

} // namespace solvarin
