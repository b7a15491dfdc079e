/*
 * Fills two read-only views from server records, one of another player and one of a disciple. The
 * shared base handles the two tabs, the animated figure, the equipment grid, the stats and the
 * secret arts; each popup's Show feeds it the parts of its own record. Widgets outlive a single
 * record, so each step must clear or hide what the previous one left. The catalogue functions at
 * the end open the popups and give other code the gem stats of the view on screen.
 */
#include "social/players/OtherViews.hpp"

#include "characters/disciples/DeTuData.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "core/Config.hpp"
#include "core/Units.hpp"
#include "core/bundles/Animations.hpp"
#include "core/catalogues/SkillProperties.hpp"
#include "core/items/Icons.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/items/ItemKinds.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/animation/RigWidget.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/templates/Templates.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/disciples/ItemSelectUeTho.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"

#include <array>
#include <utility>

namespace solvarin {
namespace {

/// The template of an entry of the secret-art list.
constexpr std::string_view BiThuatObj = "UI/Popup/PopupCharacter/OtherArt";
constexpr std::string_view DiscipleTemplate = "UI/Popup/PopupCharacter/TabUeTho/ItemSelectUeTho";
// In 255ths this is 255, 235, 4.
constexpr Color ArtNameColor{1, 0.92156863f, 0.015686275f, 1};
/// A stat that the record does not give.
constexpr std::string_view NoValue = "-";

/// The equipment grid, by type: the slot of each type in its order.
constexpr std::array<TypeEquip, 14> Grid{
    TypeEquip::VU_KHI, TypeEquip::GANG,    TypeEquip::NGOC,     TypeEquip::NHAN,    TypeEquip::AoChoang,
    TypeEquip::MU,     TypeEquip::AO,      TypeEquip::QUAN,     TypeEquip::GIAY,    TypeEquip::TrangPhuc,
    TypeEquip::Pet,    TypeEquip::ThuCuoi, TypeEquip::DanhHieu, TypeEquip::Bangten,
};

/// The stats shown, by their key, and the text of each.
constexpr std::array<std::pair<std::int32_t, std::string_view>, 14> Stats{{
    {2, "txtValueHp"},
    {4, "txtValueCharka"},
    {6, "txtValueSatThuong"},
    {7, "txtValueGiap"},
    {8, "txtValueChinhXac"},
    {9, "txtValueNeTranh"},
    {10, "txtValueTiLeChiMang"},
    {11, "txtValueSatThuongChiMang"},
    {23, "txtValueGiamSatThuong"},
    {25, "txtValueKhangPhong"},
    {26, "txtValueKhangLoi"},
    {27, "txtValueKhangThuy"},
    {28, "txtValueKhangHoa"},
    {29, "txtValueKhangTho"},
}};

/// The picture of a disciple's quality, C to SS, or none.
Asset<Sprite> GetSpriteTinhAnh(std::int32_t quality) {
    constexpr std::array<std::string_view, 5> Grades{"C", "B", "A", "S", "SS"};
    if (quality < 0 || quality >= std::ssize(Grades)) {
        return nullptr;
    }
    return Assets::TryLoad<Sprite>(fmt::format("@IconItem/IconItem/{}", Grades[quality]));
}

} // namespace

void OtherViewBase::Init(UiManager& ui) {
    PopupBase::Init(ui);
    for (int header = 0; header < listBtnHeader.Count(); ++header) {
        listBtnHeader[header].Clicked.Add(this, [this, header] { OnClick_Header_Btn(header); });
    }
    btnClose->Clicked.Add(this, &OtherViewBase::Close);
    // Labels are gathered in the order of Stats, because SetupThongTin pairs the two by index. The
    // layout must hold a Label under each of these names, as the result is used unchecked.
    for (const auto& [key, name] : Stats) {
        _stats.emplace_back(GetNode().FindByName(name)->GetComponent<Label>());
    }
}

void OtherViewBase::OnClick_Header_Btn(int header) {
    for (int other = 0; other < listBtnHeader.Count(); ++other) {
        listBtnHeader[other].SetSelected(other == header);
    }
    // Header 0 is the figure tab; every other header leads to the stats.
    if (header == 0) {
        ShowNhanVat();
    } else {
        ShowThongTin();
    }
}

void OtherViewBase::ShowNhanVat() {
    NhanVatTrans->SetActive(true);
    ThongTinTrans->SetActive(false);
}

void OtherViewBase::ShowThongTin() {
    NhanVatTrans->SetActive(false);
    ThongTinTrans->SetActive(true);
}

void OtherViewBase::ShowFigure(std::int32_t classId, std::int32_t skin) {
    const std::string classPath = UtilityCode::GetPathAssetCharacter(TypeCharacter{classId});
    // Skin 0 means none, and the class's own path is used. With a skin, the class path is still
    // passed along to the loader below.
    const std::string path = skin != 0 ? UtilityCode::GetPathAssetCharacter(skin) : classPath;
    // Stores the new path and compares the old one in a single step. If the path is unchanged, the
    // rig is not loaded again and its idle animation runs on.
    if (std::exchange(_figurePath, path) != path) {
        UtilityCode::SetAssetDataSpineInstance_BundlePlayer(*characterPreview, path, {}, classPath);
        characterPreview->Play("Idle", {.loop = true});
    }
}

void OtherViewBase::UpdateListrangBi(const std::vector<EquipPB>& equips) {
    // The record need not hold an item for every slot, so slots are emptied first; otherwise an
    // item of the last player would remain.
    for (ItemSlotUI* slot : ListEquipSlot) {
        slot->Dispose();
    }
    for (const EquipPB& equip : equips) {
        // The position in Grid is the slot: MU is found at 5 and goes to slot 5. A type that Grid
        // lacks gives 14, which the check below turns away.
        const auto slot = std::ranges::find(Grid, TypeEquip{equip.Type}) - Grid.begin();
        if (slot < std::ssize(Grid) && slot < ListEquipSlot.Count()) {
            ListEquipSlot[static_cast<int>(slot)].Init(equip, ItemState::JUST_Watch);
        }
    }
}

void OtherViewBase::SetupThongTin(const OrderedMap<std::int32_t, std::int64_t>& stats) {
    for (std::size_t i = 0; i < Stats.size(); ++i) {
        // Find tells a missing stat from a zero one: a stored 0 is shown as "0", an absent key as
        // "-".
        const std::int64_t* value = stats.Find(Stats[i].first);
        _stats[i]->SetText(value ? std::to_string(*value) : std::string(NoValue));
    }
}

void OtherViewBase::SetupThongTinNhanThuat(const std::vector<std::int32_t>& arts, bool withClass,
                                           std::int32_t classId) {
    for (const Ref<Node>& entry : ListBiThuatThuat) {
        entry->SetActive(false);
    }
    while (ListBiThuatThuat.size() < arts.size()) {
        ListBiThuatThuat.emplace_back(&Templates::Instantiate(BiThuatObj, &*contenBiThuatHolder));
        // New entries start hidden, since an art whose text is not found is skipped below and
        // would otherwise show an unfilled template.
        ListBiThuatThuat.back()->SetActive(false);
    }
    const std::vector<BiThuatInfoJson>& texts = uiManager->Catalogues().biThuatInfoJson();
    bool any = false;
    for (std::size_t i = 0; i < arts.size(); ++i) {
        const SkillProperties* skill = Game().Skills().GetSkillProperties(arts[i]);
        // An art without skill properties is treated like one without a text: both end up at
        // texts.end() and are skipped.
        const auto text = skill ? std::ranges::find(texts, skill->IndexSkill, &BiThuatInfoJson::id) : texts.end();
        if (text == texts.end()) {
            continue;
        }
        Node& entry = *ListBiThuatThuat[i];
        entry.SetActive(true);
        any = true;
        // An id of 7 gives "IconBiThuat/ChuDong/spell7" for type 1 and
        // "IconBiThuat/BiDong/passive7" for any other type.
        const std::string plain =
            fmt::format("{}{}", text->type == 1 ? "IconBiThuat/ChuDong/spell" : "IconBiThuat/BiDong/passive", text->id);
        // The class's own picture is tried first: for class 3 the path above becomes "spell7_3".
        // If it does not load, or withClass is false, the plain picture is used.
        Asset<Sprite> icon = withClass ? Assets::TryLoad<Sprite>(fmt::format("{}_{}", plain, classId)) : nullptr;
        entry.FindByName("icon")->GetComponent<Image>()->SetSprite(icon ? icon : Assets::TryLoad<Sprite>(plain));
        Label& name = *entry.FindByName("Name")->GetComponent<Label>();
        name.SetColor(ArtNameColor);
        name.SetPlainText(skill->NameSkill);
        entry.FindByName("Point")->GetComponent<Label>()->SetText(
            fmt::format("{}/{}", skill->LevelSkill, Config::maxlevelBiThuat));
    }
    // Depends on the entries shown, not on the arts received: a list whose arts were all skipped
    // still brings up the notice.
    txtNoArt->SetActive(!any);
}

void OtherViewBase::Dispose() {
    // Keeps the gem stats of a closed view from lingering until the next record.
    listChiSoNgocDaKham.clear();
}

void PopupOtherCharacter::Init(UiManager& ui) {
    OtherViewBase::Init(ui);
    btnCoppyID->Clicked.Add(this, &PopupOtherCharacter::CopyfakeId);
}

void PopupOtherCharacter::Show() {
    GetNode().SetLocalPosition({});
    OtherViewBase::Show();
    titleUeTho->SetActive(false);
    scrollViewUeTho->SetActive(false);
}

void PopupOtherCharacter::Show(const InfoOtherPlayerPB& record) {
    // Runs first because it hides the disciple section, which SetupInfoItemDeTu shows again if the
    // record has disciples.
    Show();
    // A record without a character is shown with the default field values rather than refused.
    const MainCharacterPB character = record.Character.value_or(MainCharacterPB{});
    ShowFigure(character.Type, character.idSkin);
    txtName->SetPlainText(character.Name);
    txtID->SetText(fmt::format("ID: {}", character.idShow));
    // Kept for CopyfakeId, so that the copied text is the same number as the one on the label.
    idFake = std::to_string(character.idShow);
    txtGuild->SetPlainText(character.guildName);
    UpdateListrangBi(record.listEquips);
    SetupThongTin(record.mapChiSoes);
    // The popup may have been left on the other tab, so each new record starts on the figure.
    OnClick_Header_Btn(0);
    typeChar = character.Type;
    SetupThongTinNhanThuat(record.listBiThuatActives, true, typeChar);
    SetupInfoItemDeTu(record.listDeTus);
    listChiSoNgocDaKham = record.listChiSoNgocs;
}

void PopupOtherCharacter::SetupInfoItemDeTu(const std::vector<PBIntIntLong>& disciples) {
    titleUeTho->SetActive(!disciples.empty());
    scrollViewUeTho->SetActive(!disciples.empty());
    // Grows to the longest list seen; the loop below hides the surplus, so going from 4 disciples
    // to 1 hides three items.
    while (itemSelectUeThos.size() < disciples.size()) {
        itemSelectUeThos.emplace_back(&Templates::Instantiate<ItemSelectUeTho>(DiscipleTemplate, &*ContentListDetu));
    }
    for (std::size_t i = 0; i < itemSelectUeThos.size(); ++i) {
        itemSelectUeThos[i]->SetVisible(i < disciples.size());
        if (i < disciples.size()) {
            itemSelectUeThos[i]->InitXemThongTin(disciples[i].Value1, disciples[i].Value3, disciples[i].Value2);
        }
    }
}

void PopupOtherCharacter::CopyfakeId() {
    Service<Window>().SetClipboard(idFake);
    CanvasNotice::Instance()->ShowTextNotice(fmt::format("Copy ID: {} Thành Công", idFake));
}

void PopupOtherDeTu::Show(const DeTuOtherInfoPB& record) {
    GetNode().SetLocalPosition({});
    OtherViewBase::Show();
    const DeTuData disciple(record.deTuPb.value_or(DeTuPB{}));
    const ItemInfo* kind = UtilityCode::GetItemInfoJson(disciple.infoId);
    // An infoId without item info leaves the name blank, and the rest of the view is still filled.
    txtName->SetPlainText(kind ? kind->name : std::string());
    txtLevel->SetText(std::to_string(disciple.level));
    txtMasterName->SetPlainText(disciple.playerName);
    imgRank->SetSprite(GetSpriteTinhAnh(disciple.quality));
    imgRank->SetVisible(false);
    txtBac->SetText(fmt::format("Bậc {}", disciple.levelThucTinh));
    for (int star = 0; star < ListStarObj.Count(); ++star) {
        // With 3 stars, objects 0 to 2 are on and the rest off; a value above the number of
        // objects simply turns all of them on.
        ListStarObj[star].SetActive(star < disciple.star);
    }
    ShowFigure(disciple.characterId, disciple.skinId);
    UpdateListrangBi(record.listEquips);
    SetupThongTin(disciple.listChiSo);
    OnClick_Header_Btn(0);
    // Passing false means the class id does not affect the icons here: disciples get the plain
    // pictures.
    SetupThongTinNhanThuat(disciple.listBiThuatActive, false, disciple.classId);
}

void PopupCatalogue::ShowPopupOtherCharacter(const InfoOtherPlayerPB& record) {
    Open<PopupOtherCharacter>(record);
}

void PopupCatalogue::ShowPopupOtherDeTu(const DeTuOtherInfoPB& record) {
    Open<PopupOtherDeTu>(record);
}

const std::vector<ChiSoNgocPB>* PopupCatalogue::GetListChiSoNgocCurrentOther() const {
    // The disciple view is asked first, so it decides when both are shown. Being found is not
    // enough, the popup must also be shown. The pointer leads to the popup's own list, which
    // Dispose empties, so callers should not hold on to it.
    if (const PopupOtherDeTu* disciple = Find<PopupOtherDeTu>(); disciple && disciple->IsShown()) {
        return &disciple->ListChiSoNgocDaKham();
    }
    if (const PopupOtherCharacter* player = Find<PopupOtherCharacter>(); player && player->IsShown()) {
        return &player->ListChiSoNgocDaKham();
    }
    return nullptr;
}

} // namespace solvarin
