#include "world/map/NpcVisual.hpp"

#include "engine/animation/RigData.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/base/Log.hpp"
#include "engine/templates/Element.hpp"
#include "social/model/MissionCatalogues.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

constexpr std::int32_t BeanTreeNpc = 1000;
constexpr std::int32_t NeverMarkedNpc = 18;

struct NpcSkin {
    std::int64_t id;
    std::string_view path;
};

constexpr NpcSkin Skins[] = {
    {1, "NPC_OldmanGohan/ongnoi_gohan_SkeletonData.asset"},
    {2, "NPC_Bulma/bulma_SkeletonData.asset"},
    {4, "NPC_Oolong/NPC_oolong_SkeletonData.asset"},
    {5, "NPC_DrBief/NPC_Dr_bief_SkeletonData.asset"},
    {7, "NPC_Paragus/NPC_paragus_SkeletonData.asset"},
    {8, "NPC_Cheelai/cheelai_SkeletonData.asset"},
    {9, "NPC_Lemon/lemon_SkeletonData.asset"},
    {10, "NPC_TienSiNion/tiensi_nion_SkeletonData.asset"},
    {11, "NPC_OldmanNamek/truong_lao_namek_SkeletonData.asset"},
    {12, "NPC_Moori/moori_SkeletonData.asset"},
    {13, "NPC_Dende/Dende_SkeletonData.asset"},
    {15, "NPC_KingVegeta/vua_vegeta_SkeletonData.asset"},
    {16, "NPC_Raditz/raditz_SkeletonData.asset"},
    {17, "NPC_Gine/Gine_SkeletonData.asset"},
    {18, "NPC_Tora/tora_SkeletonData.asset"},
    {19, "NPC_Nail/Nail_SkeletonData.asset"},
    {20, "NPC_ThanRan/Gine_SkeletonData.asset"},
    {22, "NPC_Guardian/vua_vegeta_SkeletonData.asset"},
    {2000, "NPC_ThanMeo/Thanmeo_karin_SkeletonData.asset"},
    {3000, "NPC_Event/Npc_Event.asset"},
};
constexpr std::string_view DefaultSkin = "NPC_OldmanKame/quy_lao_kame_SkeletonData.asset";

std::string SkinPath(std::int64_t skinId) {
    const auto skin = std::ranges::find(Skins, skinId, &NpcSkin::id);
    return fmt::format("Assets/AssetBundles/Resource/Npc/{}", skin == std::end(Skins) ? DefaultSkin : skin->path);
}

} // namespace

void NpcVisual::Configure(const Element& element) {
    _idChatNpc = element.Int("idChatNpc");
}

void NpcVisual::OnCreate() {
    LoadVariable();
}

void NpcVisual::OnStart() {
    if (const NpcChatDataJson* row = GetNpcChat(_idChatNpc)) {
        Init(row->npcName, row->typeNPC, row->npcId);
    } else {
        Log::Warning("NpcChat has no row {}", _idChatNpc);
        Init("", "", _idChatNpc);
    }
}

void NpcVisual::Init(std::string_view name, std::string_view typeText, std::int32_t npcId) {
    _unitName->SetText(name);
    _typeNPC->SetText(typeText);
    ChangeType(npcId);
    ChangeLayerMask("NPC", 1);
}

void NpcVisual::ChangeType(std::int64_t skinID) {
    _spine->Reinitialize(Assets::Load<RigData>(SkinPath(skinID)));
    _spine->Play("idle", {.loop = true});
    ShowStillPicture(skinID == BeanTreeNpc);
}

void NpcVisual::Dispose() {
    _unitName->SetText("");
    ShowStillPicture(false);
}

void NpcVisual::UpdateMark(std::int32_t idNpc) {
    const NpcChatDataJson* row = GetNpcChat(_idChatNpc);
    _markQuest->SetActive(row && idNpc != NeverMarkedNpc && idNpc == row->npcId);
}

void NpcVisual::ShowStillPicture(bool show) {
    _visualSprite->SetActive(show);
    _spine->GetNode().SetActive(!show);
}

} // namespace solvarin
