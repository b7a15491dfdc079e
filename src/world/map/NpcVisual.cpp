/*
 * Shows one NPC with its name, type and quest mark, as an idle skeleton or a still picture. The
 * chat id is the key: OnStart looks up its row and hands the texts and the NPC id to Init, which
 * picks the skin by that id. UpdateMark looks the row up again by the same key.
 */
#include "world/map/NpcVisual.hpp"

#include "engine/animation/RigData.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/base/Log.hpp"
#include "engine/templates/Element.hpp"
#include "world/model/MissionCatalogues.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

// Shown as a still picture instead of a skeleton.
constexpr std::int32_t BeanTreeNpc = 1000;
// UpdateMark leaves this NPC unmarked even when asked for its id.
constexpr std::int32_t NeverMarkedNpc = 18;

struct NpcSkin {
    std::int64_t id;
    std::string_view path;
};

constexpr NpcSkin Skins[] = {
    {1, "NPC_OldmanThachbang/ongnoi_thachbang_SkeletonData.asset"},
    {2, "NPC_Tuelan/tuelan_SkeletonData.asset"},
    {4, "NPC_Truluc/NPC_truluc_SkeletonData.asset"},
    {5, "NPC_DrBachtri/NPC_Dr_bachtri_SkeletonData.asset"},
    {7, "NPC_Bada/NPC_bada_SkeletonData.asset"},
    {8, "NPC_Nhuha/nhuha_SkeletonData.asset"},
    {9, "NPC_Lemuc/lemuc_SkeletonData.asset"},
    {10, "NPC_TienSiVinhco/tiensi_vinhco_SkeletonData.asset"},
    {11, "NPC_OldmanBichlam/truong_lao_bichlam_SkeletonData.asset"},
    {12, "NPC_Molao/molao_SkeletonData.asset"},
    {13, "NPC_Tieuluc/Tieuluc_SkeletonData.asset"},
    {15, "NPC_KingHanduc/vua_handuc_SkeletonData.asset"},
    {16, "NPC_Dakhac/dakhac_SkeletonData.asset"},
    {17, "NPC_Halinh/Halinh_SkeletonData.asset"},
    {18, "NPC_Hokhai/hokhai_SkeletonData.asset"},
    {19, "NPC_Tranxuyen/Tranxuyen_SkeletonData.asset"},
    {20, "NPC_ThanRan/Halinh_SkeletonData.asset"},
    {22, "NPC_Guardian/vua_handuc_SkeletonData.asset"},
    {2000, "NPC_ThanMeo/Thanmeo_mieuvan_SkeletonData.asset"},
    {3000, "NPC_Event/Npc_Event.asset"},
};
constexpr std::string_view DefaultSkin = "NPC_OldmanVanxa/ong_lao_vanxa_SkeletonData.asset";

std::string SkinPath(std::int64_t skinId) {
    // The search needs no order in Skins. An id that is not listed, such as 3, gets DefaultSkin.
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

// The lookup waits until here because MapBuilder sets the chat id after the template is
// instantiated.
void NpcVisual::OnStart() {
    if (const NpcChatDataJson* row = GetNpcChat(_idChatNpc)) {
        Init(row->npcName, row->typeNPC, row->npcId);
    } else {
        Log::Warning("NpcChat has no row {}", _idChatNpc);
        // The figure still appears, without texts, and its chat id serves as the skin's id.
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
    // BeanTreeNpc is not in Skins, so the default skeleton is loaded for it and then hidden by
    // ShowStillPicture.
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
    // Any other id switches the mark off, so MapManager moves the mark by calling this on all its
    // NPCs. Without a row there is no mark.
    _markQuest->SetActive(row && idNpc != NeverMarkedNpc && idNpc == row->npcId);
}

// Keeps exactly one of the two active.
void NpcVisual::ShowStillPicture(bool show) {
    _visualSprite->SetActive(show);
    _spine->GetNode().SetActive(!show);
}

} // namespace solvarin
