/*
 * Fills one disciple portrait and ties its button either to an action given by the caller or to a
 * request for another player's disciple.
 */
#include "progression/disciples/ItemSelectUeTho.hpp"

#include "characters/disciples/DeTuData.hpp"
#include "core/items/Icons.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/Sprite.hpp"
#include "net/SendMsgUtils.hpp"

#include <fmt/format.h>

namespace solvarin {

void ItemSelectUeTho::Init(const DeTuData& deTuData, Callback<> action) {
    iconChar->SetSprite(Assets::TryLoad<Sprite>(fmt::format("UISprite/IconUeTho/{}_off", deTuData.infoId)));
    iconChar2->SetSprite(Assets::TryLoad<Sprite>(fmt::format("UISprite/IconUeTho/{}", deTuData.infoId)));
    // Portraits are reused for new lists; without clearing, earlier actions would pile up and one
    // tap would run them all.
    btnSelect->Clicked.Clear();
    btnSelect->Clicked.Add(action);
    id = deTuData.id;
}

void ItemSelectUeTho::InitXemThongTin(std::int32_t infoId, std::int64_t idDetu, std::int32_t /*star*/) {
    iconChar->SetSprite(UtilityCode::GetIconItem(infoId));
    btnSelect->Clicked.Clear();
    btnSelect->Clicked.Add(this, [idDetu] { SendMsgUtils::PlayerGetInfoOtherDeTu(idDetu); });
    id = idDetu;
}

void ItemSelectUeTho::SetupSelect(bool IsSelect) {
    Select->SetActive(IsSelect);
}

void ItemSelectUeTho::Click() {
    if (btnSelect) {
        // Runs the same handlers as a tap, so selection from code and by hand share one path.
        btnSelect->Clicked.Invoke();
    }
}

} // namespace solvarin
