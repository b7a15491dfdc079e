/*
 * Drives the guild pages: the member list, the position dialog, the history log and the
 * techniques. Guild data comes in as a GuildProperties pointer that may be null, while members and
 * log entries are requested from the server and arrive through hub events. Position numbers 1 to 4
 * run through all of it: they index the name tables, are sent to the server and decide which
 * buttons a player sees. Position changes and technique purchases are sent only after a
 * confirmation.
 */
#include "social/guild/GuildPages.hpp"

#include "core/Config.hpp"
#include "core/catalogues/CharacterKinds.hpp"
#include "core/items/BuffTexts.hpp"
#include "core/text/NumberFormat.hpp"
#include "engine/templates/Element.hpp"
#include "engine/text/Markup.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/LocalCharacter.hpp"

#include <array>

namespace solvarin {
namespace {

// Indexed by memberType - 1, so the order is that of the position numbers 1 to 4; the trailing
// space parts the position from the actor's name.
constexpr std::array<std::string_view, 4> ActorPositions{"Bang chủ ", "Bang Phó ", "Thành Viên ", "Trưởng lão "};

/// The log's sentences after the actor's name, by the entry's type; `{}` is the second value.
std::string_view Deed(std::int32_t type) {
    switch (static_cast<GuildLogType>(type)) {
        case GuildLogType::CREATE_GUILD:
            return "đã tạo Bang Hội.";
        case GuildLogType::JOIN_GUILD:
            return "đã gia nhập Bang Hội.";
        case GuildLogType::EXIT_GUILD:
            return "đã rời Bang Hội.";
        case GuildLogType::KICK_PLAYER:
            return "đã bị đuổi khỏi Bang Hội.";
        case GuildLogType::CHANGE_TYPE_MEMBER:
            return "đã thay đổi chức vụ của {}";
        case GuildLogType::DONG_GOP:
            return "đã đóng góp <color=$guildCoins>{} Xu Bang Hội</color> vào quỹ Bang Hội.";
        case GuildLogType::GUILD_UP_LEVEL:
            return "đã nâng cấp Bang Hội.";
        case GuildLogType::EDIT_GUILD:
            return "đã thay đổi thông tin Bang Hội.";
        case GuildLogType::UNLOCK_TECH:
            return "đã mở Nội Tại {} của Bang Hội.";
        case GuildLogType::UPGRADE_TECH_SUCCESS:
            return "đã nâng cấp thành công Nội Tại {} của Bang Hội.";
        case GuildLogType::UPGRADE_TECH_FAIL:
            return "đã nâng cấp thất bại Nội Tại {} của Bang Hội.";
    }
    return {};
}

bool IsOfficer(ChucVuGiaToc position) {
    return position == ChucVuGiaToc::BANG_CHU || position == ChucVuGiaToc::PHO_BANG;
}

} // namespace

void GiaTocThanhVien::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnReqJoinAmount->Clicked.Add(this, [this] {
        uiManager->Popups().ShowUiGiaTocReq();
        reqJoindObj->SetActive(false);
    });
    _scroller->Bind<FriendUiItem>(this, &GiaTocThanhVien::GetCellView);
}

void GiaTocThanhVien::OnOpen() {
    GetNode().SetLocalPosition({});
    // The tab hears the same news first and may have closed this page for it.
    Listen(Game().Hub().NotifyGuildInfo, {this, [this](const GuildProperties* info) {
                                              if (info && IsShown()) {
                                                  // A guild update on an open page runs Show again,
                                                  // which also requests the member list anew.
                                                  Show(info);
                                              }
                                          }});
    Listen(Game().Hub().CallSub_ShowDanhSachThanhVienGiaToc, {this, &GiaTocThanhVien::ReloadDataMember});
    Listen(Ui().Hub().CallUpdateChucvugiatoc, {this, &GiaTocThanhVien::ChangeChucVu});
}

void GiaTocThanhVien::Show(const GuildProperties* info) {
    PopupBase::Show();
    if (!info) {
        // Without guild data the page opens but keeps its former values and sends no request.
        return;
    }
    guildProperties = *info;
    reqJoindObj->SetActive(info->numberWaitJoin > 0);
    reqJoinAmount->SetPlainText(std::to_string(info->numberWaitJoin));
    // Only a plain MEMBER is refused the button, so this is wider than IsOfficer, which also
    // leaves out TRUONG_LAO.
    btnReqJoinAmount->SetVisible(OwnPosition() != ChucVuGiaToc::MEMBER);
    SendMsgUtils::ListGuildMember();
}

void GiaTocThanhVien::Dispose() {
    _dataPlayer.clear();
    _scroller->Reload(0);
}

ChucVuGiaToc GiaTocThanhVien::OwnPosition() const {
    return static_cast<ChucVuGiaToc>(guildProperties ? guildProperties->typeMember : 0);
}

void GiaTocThanhVien::ReloadDataMember(const ListCharacterPB& list) {
    _ListDataPlayer = list.Friends;
    // _ListDataPlayer is the copy that ChangeChucVu edits; _dataPlayer is what the cells read,
    // taken from it again before the reload.
    _dataPlayer = _ListDataPlayer;
    _scroller->Reload(GetNumberOfCells(), ListView::Scroll::Keep);
}

void GiaTocThanhVien::ChangeChucVu(const PBIntLong& pb) {
    // pb.Value is a player id and pb.Key the new position. The player's own position is kept apart
    // from the rows because the cells pass it to the action menu, so a change to the player goes
    // to both places.
    if (guildProperties && Game().Me().IsMe(pb.Value)) {
        guildProperties->typeMember = pb.Key;
    }
    const auto member = std::ranges::find(_ListDataPlayer, pb.Value, &InfoCharacterPB::playerId);
    if (member != _ListDataPlayer.end()) {
        member->Value1 = pb.Key;
    }
    _dataPlayer = _ListDataPlayer;
    _scroller->Reload(GetNumberOfCells(), ListView::Scroll::Keep);
}

void GiaTocThanhVien::GetCellView(FriendUiItem& cell, int index) {
    const std::size_t first = static_cast<std::size_t>(index) * numberOfCellsPerRow;
    cell.GetNode().SetName(fmt::format("Cell {} to {}", first, first + 1));
    cell.LoadDataGiaToc(_dataPlayer, first, *uiManager, OwnPosition());
}

void DoiChucVuGiaToc::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &DoiChucVuGiaToc::Close);
    btnClose2->Clicked.Add(this, &DoiChucVuGiaToc::Close);
    TocTruong->Clicked.Add(this, [this] { SendChucVu(1); });
    TocPho->Clicked.Add(this, [this] { SendChucVu(2); });
    // The numbers select from Names, counted from 1: TruongLao is 4 and ThanhVien 3, whatever the
    // order of the buttons.
    TruongLao->Clicked.Add(this, [this] { SendChucVu(4); });
    ThanhVien->Clicked.Add(this, [this] { SendChucVu(3); });
}

void DoiChucVuGiaToc::Show(std::int64_t id) {
    idPlayer = id;
    PopupBase::Show();
    GetNode().SetLocalPosition({});
}

void DoiChucVuGiaToc::SendChucVu(std::int32_t position) {
    constexpr std::array<std::string_view, 4> Names{"Bang chủ", "Bang phó", "Thành viên", "Trưởng lão"};
    // The id is copied because the confirmation is answered later, when this popup is closed and
    // may already have been opened for another member.
    const std::int64_t member = idPlayer;
    Close();
    // Only 1 to 4 are positions; with 0 or 5 the popup has closed and nothing is asked or sent.
    if (position < 1 || position > std::ssize(Names)) {
        return;
    }
    Dialogs::Confirm(fmt::format("Bạn có muốn phong người này làm <color=yellow>{}</color> không", Names[position - 1]),
                     [member, position] { SendMsgUtils::SetChucVuNguoiChoi(member, position); });
}

std::string ItemLichSuGiaToc::Sentence(const GuildLogInfoPB& entry) {
    // Builds time, position, actor and deed in that order. With Time "10:00", memberType 2, type
    // JOIN_GUILD and a first value "An", the line reads "10:00: Bang Phó An đã gia nhập Bang Hội."
    // with the name in red; a memberType outside 1 to 4 only drops the position.
    std::string sentence = Markup::Format("{}: ", entry.Time);
    if (entry.memberType >= 1 && entry.memberType <= std::ssize(ActorPositions)) {
        sentence += ActorPositions[entry.memberType - 1];
    }
    const std::string_view deed = Deed(entry.Type);
    if (deed.empty()) {
        return sentence + "Ko co type";
    }
    // A value that the entry lacks is left blank.
    const auto value = [&entry](std::size_t index) {
        return index < entry.dataLogs.size() ? entry.dataLogs[index] : std::string();
    };
    sentence += Markup::Format("<color=red>{}</color> ", value(0));
    // Only a sentence with a placeholder takes the second value: DONG_GOP gets its amount there,
    // while JOIN_GUILD is added as it stands.
    return sentence + (deed.find("{}") == std::string_view::npos ? std::string(deed) : Markup::Format(deed, value(1)));
}

void ItemLichSuGiaToc::LoadData(const GuildLogInfoPB& entry) {
    txtNote->SetText(Sentence(entry));
}

void GiaTocLichSu::Init(UiManager& ui) {
    PopupBase::Init(ui);
    _scroller->Bind<ItemLichSuGiaToc>(this, &GiaTocLichSu::GetCellView);
}

void GiaTocLichSu::OnOpen() {
    GetNode().SetLocalPosition({});
    Listen(Game().Hub().CallSub_ShowLogGuild, {this, &GiaTocLichSu::LoadDataNote});
    SendMsgUtils::ListGuildHistoryLog(0);
}

void GiaTocLichSu::Dispose() {
    _dataPlayer.clear();
    _scroller->Reload(0);
}

void GiaTocLichSu::LoadDataNote(const ListGuildLogInfoPB& list) {
    _dataPlayer = list.listGuildLogs;
    _scroller->Reload(_dataPlayer.size());
}

void GiaTocLichSu::GetCellView(ItemLichSuGiaToc& row, int index) {
    row.GetNode().SetName(fmt::format("Cell {}", index));
    row.LoadData(_dataPlayer.at(index));
}

void ItemGiaTocNhanThuat::Configure(const Element& element) {
    UiComponent::Configure(element);
    index = element.Int("index");
    // The index counts from 1, so index 1 reads the first entry of GuildTechSlotLevels; an index
    // outside the table requires level 0. OnCreate writes levelRequire into the label once, so
    // this value must be set by then.
    levelRequire = index >= 1 && index <= std::ssize(GuildTechSlotLevels) ? GuildTechSlotLevels[index - 1] : 0;
}

void ItemGiaTocNhanThuat::OnCreate() {
    txtRequire->SetPlainText(fmt::format("Mở ở Sức mạnh {}", levelRequire));
    btnUpgrade->Clicked.Add(this, [this] {
        // The price is read at the tap and so comes from the latest Setup; the slot is copied, so
        // the later answer does not need this item.
        Dialogs::Confirm(fmt::format("Bạn có muốn nâng cấp với giá {} ngân sách Bang Hội không",
                                     UtilityCode::ParseNumberToString(priceup)),
                         [slot = index] { SendMsgUtils::PlayerUpgradeTech(slot); });
    });
    btnOpen->Clicked.Add(this, [this] {
        Dialogs::Confirm(fmt::format("Bạn có muốn nâng cấp với giá {} Kim Cương không",
                                     UtilityCode::ParseNumberToString(Config::priceOpenGiaTocCongNghe)),
                         [slot = index] { SendMsgUtils::PlayerOpenNewTech(slot); });
    });
}

void ItemGiaTocNhanThuat::Setup(std::int32_t guildLevel, ChucVuGiaToc position, const GuildTechInfo* row) {
    // A null row means that the technique is not open. For an officer with levelRequire 5, guild
    // level 4 shows btnHide and level 5 shows btnOpen; once a row exists, both go and btnUpgrade
    // takes over until the top level. Other members get none of these buttons, only ObjHide while
    // the slot is closed.
    const bool officer = IsOfficer(position);
    const bool reached = guildLevel >= levelRequire;
    const bool open = row != nullptr;
    btnHide->SetActive(officer && !open && !reached);
    btnOpen->SetVisible(officer && !open && reached);
    ObjHide->SetActive(!open);
    // Testing open first keeps a null row from being read. A row whose typeBuff is 0 does not
    // count as topped, whatever its level.
    const bool topped = open && row->typeBuff != 0 && row->level >= GuildTechTopLevel;
    btnUpgrade->SetVisible(officer && open && reached && !topped);
    for (int star = 0; star < listStar.Count(); ++star) {
        // Stars count from 0, so level 3 lights stars 0, 1 and 2.
        listStar[star].SetActive(open && star < row->level);
    }
    if (!open) {
        textBuff->SetText("");
        priceup = 0;
        return;
    }
    priceup = row->pointUpLevel;
    if (row->typeBuff != 0) {
        SetupIcon(static_cast<ItemTypeBuff>(row->typeBuff), row->valueBuff);
    }
}

void ItemGiaTocNhanThuat::SetupIcon(ItemTypeBuff type, std::int32_t value) {
    // The value counts hundredths of a percent: 250 stands for 2.5%.
    const std::string shown = UtilityCode::FormatHundredths(value);
    switch (type) {
        case ItemTypeBuff::ADD_DEFEND:
            return textBuff->SetPlainText(shown + "%  Giáp");
        case ItemTypeBuff::ADD_CRIT:
            return textBuff->SetPlainText("+" + shown + "% Tỉ lệ chí mạng");
        case ItemTypeBuff::ADD_CRIT_DAMAGE:
            return textBuff->SetPlainText("+" + shown + "% St. chí mạng");
        case ItemTypeBuff::PERCENT_DAMAGE:
            return textBuff->SetPlainText("+" + shown + "% Sát thương");
        case ItemTypeBuff::PERCENT_MANA:
            return textBuff->SetPlainText("+" + shown + "% Ki");
        case ItemTypeBuff::PERCENT_HP:
            return textBuff->SetPlainText("+" + shown + "% Hp");
        default:
            return;
    }
}

void GiaTocNhanThuat::Init(UiManager& ui) {
    PopupBase::Init(ui);
    guildTechInfos.Rows();
}

void GiaTocNhanThuat::Show(const GuildProperties* info) {
    PopupBase::Show();
    GetNode().SetLocalPosition({});
    SetupData(info);
}

float GiaTocNhanThuat::FillAmount(std::int64_t exp, std::int64_t expRequire) {
    // A requirement of zero or less would break the division below, so the bar is simply full with
    // any experience and empty without.
    if (expRequire <= 0) {
        return exp > 0 ? 1.f : 0.f;
    }
    // Converting before dividing keeps the fraction: 50 of 200 gives 0.25, where integers would
    // give 0. Experience beyond the requirement, such as 250 of 200, stops at 1.
    return exp >= expRequire ? 1.f : static_cast<float>(exp) / static_cast<float>(expRequire);
}

void GiaTocNhanThuat::SetupData(const GuildProperties* info) {
    if (!info) {
        return;
    }
    // A level or a technique row that the catalogue lacks shows blank, not another's figures.
    const JsonGuidInfo* level = RowAt(guildLevels.Rows(), info->Level - 1);
    textExp->SetPlainText(level ? fmt::format("{}/{} Exp", info->Exp, level->expRequire) : "");
    fillRect->SetFillAmount(level ? FillAmount(info->Exp, level->expRequire) : 0.f);
    const auto position = static_cast<ChucVuGiaToc>(info->typeMember);
    for (int slot = 0; slot < itemGiaTocNhanThuats.Count(); ++slot) {
        const std::int32_t number = slot + 1;
        const GuildTechInfo* row = nullptr;
        // The map goes from slot number to technique number, both counted from 1. If it holds 7
        // under key 1, slot 0 gets catalogue row 6; a slot without an entry keeps the null row and
        // is set up as closed.
        if (const auto open = info->guildTechMaps.find(number); open != info->guildTechMaps.end()) {
            row = RowAt(guildTechInfos.Rows(), open->second - 1);
        }
        itemGiaTocNhanThuats[slot].Setup(info->Level, position, row);
    }
}

void PopupCatalogue::ShowPopupDoiChuc(std::int64_t memberId) {
    Open<DoiChucVuGiaToc>(memberId);
}

} // namespace solvarin
