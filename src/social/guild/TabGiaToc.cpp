/*
 * Drives the guild tab of the character window, from the list of guilds to join and the founding
 * of a new one to the pages over the player's own guild. TabGiaToc listens to two hub events: a
 * guild record opens or refreshes the in-guild pages, while a null record or a guild list switches
 * to the no-guild page. It keeps a copy of the record, and the header callbacks read that copy
 * when a page opens. Taps on the pages send requests through SendMsgUtils, and the figures change
 * when a new record is loaded, not when a request goes out.
 */
#include "social/guild/TabGiaToc.hpp"

#include "core/catalogues/CharacterKinds.hpp"
#include "core/items/BuffTexts.hpp"
#include "core/items/Icons.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "core/text/NumberFormat.hpp"
#include "core/text/TextChecks.hpp"
#include "core/text/TextFormat.hpp"
#include "engine/text/Markup.hpp"
#include "net/SendMsgUtils.hpp"
#include "social/guild/GuildPages.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"

namespace solvarin {
namespace {

// The refusal text in SendThongBao spells out 150 as well, so the two must change together.
constexpr int LongestText = 150;
// Nine digits reach at most 999,999,999, which fits the 32-bit number that InputDongGop reads.
constexpr int LongestContribution = 9;
constexpr int NameShortest = 5, NameLongest = 15;

/// The input dialog of the guild's forms: Yes hands on the text, No does nothing.
void AskGuildText(Component& owner, std::string_view title, int limit, int picture,
                  std::function<void(std::string_view)> answer) {
    // The field takes free text even where a number is wanted, so the answer has to parse and
    // check what it gets. The answer receives a view of the dialog's string and must copy whatever
    // it keeps after the call.
    CanvasNotice::Instance()->ShowNoticeInputFieldStringYesNo(
        {.Tile = std::string(title),
         .YesAction = {&owner, [answer = std::move(answer)](const std::string& text) { answer(text); }},
         .CharacterLimit = limit,
         .TypeInput = InputKind::Text,
         .NeedBtnTangGiam = false,
         .MaxValue = 0,
         .imgTitle = picture});
}

std::string Grouped(std::int64_t value) {
    return UtilityCode::ParseNumberToString(value);
}

} // namespace

// Hooked up here and not in LoadData, which can run again on the same row and would add a second
// handler. The handler reads `id` at the tap, so it joins the guild that was loaded last.
void ItemScollTimKiemGiaToc::OnCreate() {
    btnXinVao->Clicked.Add(this, &ItemScollTimKiemGiaToc::XinGiaToc);
}

void ItemScollTimKiemGiaToc::LoadData(const GuildInfoPBResponse& guild) {
    id = guild.Id;
    icon->SetSprite(UtilityCode::GetIconGiaToc(guild.flagId));
    txtGiaTocName->SetText(Markup::Format("Bang Hội: <color=$guildName>{}</color>", guild.Name));
    txtGiaTocMasterName->SetText(Markup::Format("Bang chủ: <color=$guildMaster>{}</color>", guild.masterName));
    txtMemberCount->SetPlainText(fmt::format("{}/{}", guild.currentMember, guild.maxMember));
    txtLevel->SetPlainText(fmt::format("Lv.{}", guild.Level));
    // XinGiaToc hides the button on this same object, so a row filled again must show it again.
    btnXinVao->SetVisible(true);
}

void ItemScollTimKiemGiaToc::XinGiaToc() {
    // Hidden before the request goes out, so a second tap cannot send it twice.
    btnXinVao->SetVisible(false);
    SendMsgUtils::PlayerSendJoinGuild(id);
}

void ChuaCoGiaToc::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnTimKiem->Clicked.Add(this, &ChuaCoGiaToc::OpenPopupTimKiem);
    btnTao->Clicked.Add(this, &ChuaCoGiaToc::OpenPopupTaoGiaToc);
    _scroller->Bind<ItemScollTimKiemGiaToc>(this, &ChuaCoGiaToc::GetCellView);
}

// TabGiaToc listens to the same list event and shows this page with the list it gets.
void ChuaCoGiaToc::OnOpen() {
    GetNode().SetLocalPosition({});
    Listen(Game().Hub().CallSub_ShowListGuildSearch, {this, &ChuaCoGiaToc::LoadDataGiaToc});
}

void ChuaCoGiaToc::Show(const ListGuildInfoPB& list) {
    PopupBase::Show();
    LoadDataGiaToc(list);
}

void ChuaCoGiaToc::Dispose() {
    _dataPlayer.clear();
    // The rows are taken out together with their data, because GetCellView would throw on an index
    // into the emptied vector.
    _scroller->Reload(0);
}

// Keeps its own copy, since GetCellView reads entries by index after this call has returned. The
// row count must come from that same vector. An empty list, which TabGiaToc passes when the player
// has no guild, leaves no rows.
void ChuaCoGiaToc::LoadDataGiaToc(const ListGuildInfoPB& list) {
    _dataPlayer = list.listGuilds;
    _scroller->Reload(_dataPlayer.size());
}

void ChuaCoGiaToc::GetCellView(ItemScollTimKiemGiaToc& row, int index) {
    row.GetNode().SetName(fmt::format("Cell {}", index));
    row.LoadData(_dataPlayer.at(index));
}

void ChuaCoGiaToc::OpenPopupTimKiem() {
    AskGuildText(*this, "Nhập tên Bang Hội muốn tìm kiếm", LongestText, 2,
                 [this](std::string_view name) { SearchName(name); });
}

void ChuaCoGiaToc::SearchName(std::string_view name) {
    SendMsgUtils::SearchListGuildByName(name);
}

void ChuaCoGiaToc::OpenPopupTaoGiaToc() {
    uiManager->Popups().ShowPopupCreateGiaToc();
}

void CreateGiaToc::Init(UiManager& ui) {
    PopupBase::Init(ui);
    GetNode().SetLocalPosition({});
    for (int position = 0; position < BtnIconBuffs.Count(); ++position) {
        // `position` is captured by value, because the loop variable is gone by the time of a tap.
        BtnIconBuffs[position].Clicked.Add(this, [this, position] { SelectIconBuff(position); });
        // Emblem ids on the wire are positions + 1.
        if (Node* picture = BtnIconBuffs[position].GetNode().FindByName("emblem")) {
            picture->GetComponent<Image>()->SetSprite(UtilityCode::GetIconGiaToc(position + 1));
        }
    }
    btnClose->Clicked.Add(this, &CreateGiaToc::Close);
    btnClose2->Clicked.Add(this, &CreateGiaToc::Close);
    btnCreate->Clicked.Add(this, &CreateGiaToc::Onclick_SendCreate);
}

// Choosing the first emblem on opening brings the mark, bonus, price and `buffid` into step,
// whatever was chosen before.
void CreateGiaToc::Show() {
    PopupBase::Show();
    SelectIconBuff(0);
}

void CreateGiaToc::Dispose() {
    nameInput->SetText("");
}

// Goes through all the buttons so that the earlier mark goes out as the new one lights up:
// position 2 marks the third button and clears the rest. A button without a mark node is passed
// over.
void CreateGiaToc::SelectIconBuff(int position) {
    for (int other = 0; other < BtnIconBuffs.Count(); ++other) {
        if (Node* mark = BtnIconBuffs[other].GetNode().FindByName("mark")) {
            mark->SetActive(other == position);
        }
    }
    ShowTextBuffUp(position);
}

void CreateGiaToc::ShowTextBuffUp(int position) {
    // Holds the position counted from 0, which is also the row in the emblem catalogue. Position 2
    // reads row 2 and is sent as emblem 3.
    buffid = position;
    infoObj->SetActive(true);
    infoObj2->SetActive(false);
    // Without a catalogue row the bonus and the price are blank, but the position stays chosen.
    const JsonGuildFlagInfo* row = RowAt(flagDataJson.Rows(), position);
    txtBuff->SetText(row ? UtilityCode::GetStringItemBuff2(static_cast<ItemTypeBuff>(row->typeBuff), row->valueBuff)
                         : "");
    SetPriceText(position);
}

void CreateGiaToc::SetPriceText(int position) {
    const JsonGuildFlagInfo* row = RowAt(flagDataJson.Rows(), position);
    if (!row) {
        txtMoney->SetText("");
        return;
    }
    // The currency brings its own leading space, so 500 in gold reads "500 Vàng". A price type
    // other than these two shows the bare number.
    const std::string_view currency = row->priceType == GuildFlagPrice::Gold       ? " Vàng"
                                      : row->priceType == GuildFlagPrice::Diamonds ? " Kim Cương"
                                                                                   : "";
    txtMoney->SetPlainText(fmt::format("{}{}", row->price, currency));
}

void CreateGiaToc::Onclick_SendCreate() {
    // The formatted name is both checked and sent, not the raw input. A refused name returns
    // before Close, so the popup stays open with the text still in it.
    const std::string name = UtilityCode::FormatInputFieldText(nameInput->Text());
    if (!UtilityCode::CheckValidStringName(name, NameShortest, NameLongest)) {
        CanvasNotice::Instance()->ShowTextNotice("Tên Bang Hội không hợp lệ!");
        return;
    }
    SendMsgUtils::CreateNewGuild(name, buffid + 1);
    Close();
}

void GiaTocThongTin::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnDongGop->Clicked.Add(this, &GiaTocThongTin::Onclick_DongGop);
    btnThongBao->Clicked.Add(this, &GiaTocThongTin::Onclick_ThongBao);
    btnNangCap->Clicked.Add(this, &GiaTocThongTin::Onclick_NangCap);
    btnGiaiTan->Clicked.Add(this, &GiaTocThongTin::Onclick_GiaiTan);
    btnThoat->Clicked.Add(this, &GiaTocThongTin::OnclickRoiBang);
}

void GiaTocThongTin::Show(const GuildProperties* info) {
    PopupBase::Show();
    GetNode().SetLocalPosition({});
    txtRank->SetText("Top ?");
    LoadData(info);
}

void GiaTocThongTin::Dispose() {
    // Dropped so that a record loaded after the page is disposed of does not announce an old
    // notice.
    pendingSlogan.reset();
}

void GiaTocThongTin::LoadData(const GuildProperties* info) {
    if (!info) {
        return;
    }
    // Onclick_NangCap needs the level at a later tap, when the caller's pointer may no longer be
    // valid.
    guildinfo = *info;
    txtName->SetPlainText(info->Name);
    txtName1->SetPlainText(info->Name);
    txtRank->SetPlainText(info->Rank == 0 ? "Top ??" : fmt::format("Top {}", info->Rank));
    txtLevel->SetPlainText(std::to_string(info->Level));
    txtLevel1->SetPlainText(fmt::format("Sức mạnh {}", info->Level));
    txtTitle->SetPlainText(info->Slogan);
    txtMasterName->SetPlainText(info->masterName);
    txtMember->SetPlainText(fmt::format("{}/{}", info->currentMember, info->maxMember));
    // A level that the catalogue does not reach has no target to show.
    const JsonGuidInfo* row = RowAt(guildLevels.Rows(), info->Level - 1);
    // Levels count from 1 and rows from 0. At level 3 the target comes from row 2, so 40
    // experience towards 100 reads "40/100".
    txtExp->SetPlainText(row ? fmt::format("{}/{}", info->Exp, row->expRequire) : "");
    txtBankCount->SetPlainText(Grouped(info->guildGold) + " Xu");
    txtDungeonCount->SetPlainText(" 3");
    txtDayCreate->SetPlainText(" " + info->timeCreate);
    iconBang->SetSprite(UtilityCode::GetIconGiaToc(info->flagId));
    setupBtn(static_cast<ChucVuGiaToc>(info->typeMember));
    // A record that still has the old notice leaves the wait in place. Clearing it on a match
    // makes the toast appear once, not on each later record with the same text.
    if (pendingSlogan && *pendingSlogan == info->Slogan) {
        pendingSlogan.reset();
        CanvasNotice::Instance()->ShowTextThongBao("Đổi thông báo thành công");
    }
}

// Leader and deputy can both set the notice and upgrade. The leader can disband but not leave, and
// everyone else can leave but not disband. A position that is neither leader nor deputy gets just
// the contribute and leave buttons.
void GiaTocThongTin::setupBtn(ChucVuGiaToc position) {
    const bool leader = position == ChucVuGiaToc::BANG_CHU;
    const bool officer = leader || position == ChucVuGiaToc::PHO_BANG;
    btnDongGop->SetVisible(true);
    btnThongBao->SetVisible(officer);
    btnNangCap->SetVisible(officer);
    btnGiaiTan->SetVisible(leader);
    btnThoat->SetVisible(!leader);
}

void GiaTocThongTin::Onclick_ThongBao() {
    AskGuildText(*this, "Nhập thông báo Bang Hội", LongestText, 3,
                 [this](std::string_view text) { SendThongBao(text); });
}

void GiaTocThongTin::SendThongBao(std::string_view text) {
    if (!UtilityCode::CheckLengthString(text, 1, LongestText)) {
        CanvasNotice::Instance()->ShowTextThongBao("Thông báo giới hạn từ 1 đến 150 ký tự");
        return;
    }
    // The success is told when the guild's record carries the new notice, not before it is even sent.
    pendingSlogan = std::string(text);
    // The edit goes out before the request for the record, so that the record can already carry
    // the new notice for LoadData to match.
    SendMsgUtils::PlayerEditSlogan(text);
    SendMsgUtils::GetMyGuild();
}

void GiaTocThongTin::Onclick_DongGop() {
    AskGuildText(*this, "Nhập Vàng muốn Đóng Góp", LongestContribution, 1,
                 [this](std::string_view text) { InputDongGop(text); });
}

void GiaTocThongTin::InputDongGop(std::string_view text) {
    // Nothing below one gold is a contribution.
    const std::optional<std::int32_t> amount = UtilityCode::ReadWholeNumber<std::int32_t>(text);
    // Text that does not read as a whole number gives an empty optional and is refused along with
    // 0 and negative amounts.
    if (!amount || *amount < 1) {
        CanvasNotice::Instance()->ShowTextNotice("Giá trị nhập không hợp lệ");
        return;
    }
    // One figure fills both places in the question, since one gold becomes one guild Xu: giving
    // 1500 costs 1500.
    const std::string shown = Grouped(*amount);
    const std::string question = fmt::format(
        "Bạn có muốn đóng góp <color=yellow>{0} Xu Bang Hội</color> cho Bang "
        "Hội? \n Tiêu hao <color=yellow>{0} Vàng</color> trong hành trang",
        shown);
    // The amount is copied into the callback, because the local optional is gone when the player
    // answers.
    Dialogs::Confirm(question, [this, value = *amount] { SendDongGop(value); });
}

void GiaTocThongTin::SendDongGop(std::int64_t amount) {
    SendMsgUtils::PlayerCongHien(amount);
    // Asks for the record again after the contribution, so that the page can show the new guild
    // gold.
    SendMsgUtils::GetMyGuild();
}

void GiaTocThongTin::Onclick_NangCap() {
    if (!guildinfo) {
        return;
    }
    const std::vector<JsonGuidInfo>& rows = guildLevels.Rows();
    const JsonGuidInfo* row = RowAt(rows, guildinfo->Level - 1);
    // The fee is on the current level's row, at Level - 1, and the next level's row, at Level,
    // must exist too. With 10 rows, level 9 finds rows 8 and 9 and may go up, while level 10 finds
    // row 9 but no row 10 and is told it is at the maximum.
    if (!row || !RowAt(rows, guildinfo->Level)) {
        CanvasNotice::Instance()->ShowTextNotice("Bang Hội của bạn đã đạt cấp độ tối đa!");
        return;
    }
    const std::string question =
        fmt::format("Bạn có muốn nâng cấp Bang Hội lên Sức mạnh {} với mức phí <color=yellow>{} Xu Bang Hội</color> ",
                    guildinfo->Level + 1, Grouped(row->pointRequire));
    Dialogs::Confirm(question, [] { SendMsgUtils::GuildUpLevel(); });
}

void GiaTocThongTin::Onclick_GiaiTan() {
    Dialogs::Confirm("Bạn có muốn giải tán Bang Hội? \n Sau khi đồng ý, Bang Hội của bạn sẽ mất vĩnh viễn", [] {
        SendMsgUtils::DisbandGuild();
        // The answer brings the tab up to date: a null record makes GetGiaTocInfo show the
        // no-guild page.
        SendMsgUtils::GetMyGuild();
    });
}

void GiaTocThongTin::OnclickRoiBang() {
    // The 24h is just wording here; the callback sends the exit and starts no timer.
    Dialogs::Confirm("Bạn có muốn rời khỏi Bang Hội, Sẽ mất <color=yellow>24h</color> để gia nhập Bang Hội mới",
                     [] { SendMsgUtils::ExitGuildMember(); });
}

void TabGiaToc::Init(UiManager& ui) {
    PopupBase::Init(ui);
    // Wraps a page opener so that Record() is read when the page is opened. Read here in Init, it
    // would be null, as no record has come yet.
    const auto opener = [this](void (TabGiaToc::*open)(const GuildProperties*)) {
        return Callback<>(this, [this, open] { (this->*open)(Record()); });
    };
    // The order must match the Header enum, because pages are opened by index: Overview is 0 and
    // History is 3. History has no `then`, since it takes no guild record.
    pages->SetPages(*headerBar, {
                                    {.caption = "Thông tin",
                                     .page = GiaTocThongTin::Row,
                                     .then = opener(&TabGiaToc::ShowTabGiaTocThongTin),
                                     .icon = "Icons/Ui/guild"},
                                    {.caption = "Thành viên",
                                     .page = GiaTocThanhVien::Row,
                                     .then = opener(&TabGiaToc::ShowTabGiaTocThanhVien),
                                     .icon = "Icons/Ui/friends"},
                                    {.caption = "Nội tại",
                                     .page = GiaTocNhanThuat::Row,
                                     .then = opener(&TabGiaToc::ShowTabGiaTocNhanThuat),
                                     .icon = "Icons/Ui/star"},
                                    {.caption = "Lịch sử", .page = GiaTocLichSu::Row, .icon = "Icons/Ui/mission"},
                                });
    // The header stays hidden until a guild record arrives.
    AciveHeaderBtn(false);
}

void TabGiaToc::OnOpen() {
    GetNode().SetLocalPosition({});
    // Both listeners are in place before the record is asked for, so the answer finds them.
    Listen(Game().Hub().NotifyGuildInfo, {this, &TabGiaToc::GetGiaTocInfo});
    Listen(Game().Hub().CallSub_ShowListGuildSearch, {this, &TabGiaToc::GetListGiaToc});
    SendMsgUtils::GetMyGuild();
}

// Defined here with the next two because the header just forward-declares these page types, and
// getting a page needs the full class.
GiaTocNhanThuat* TabGiaToc::GetGiaTocNhanThuat() {
    return pages->Get<GiaTocNhanThuat>();
}

GiaTocThanhVien* TabGiaToc::GetGiaTocThanhVien() {
    return pages->Get<GiaTocThanhVien>();
}

GiaTocLichSu* TabGiaToc::GetGiaTocLichSu() {
    return pages->Get<GiaTocLichSu>();
}

void TabGiaToc::AciveHeaderBtn(bool active) {
    headerBar->SetActive(active);
}

void TabGiaToc::GetGiaTocInfo(const GuildProperties* info) {
    pages->Close(ChuaCoGiaToc::Row);
    if (!info) {
        // Without a guild the pages would go on showing the old one's figures.
        _guildInfoPBResponse.reset();
        AciveHeaderBtn(false);
        ShowTabChuaCoGiaToc({});
        return;
    }
    // Must be read before the record is stored, or it would be false every time. The record in
    // turn must be stored before the overview opens, because the header callback passes Record()
    // to the page.
    const bool hadNone = !_guildInfoPBResponse;
    _guildInfoPBResponse = *info;
    AciveHeaderBtn(true);
    if (hadNone) {
        OnClick_Header_Btn(Overview);
        return;
    }
    // A record that replaces another refreshes the page on show and leaves the player where they
    // are. Find may give null for a page not yet made, and a hidden page is skipped, as it gets
    // the current record when it is next opened.
    if (GiaTocThongTin* overview = pages->Find<GiaTocThongTin>(); overview && overview->IsShown()) {
        overview->LoadData(Record());
    }
    if (GiaTocNhanThuat* techniques = pages->Find<GiaTocNhanThuat>(); techniques && techniques->IsShown()) {
        techniques->SetupData(Record());
    }
}

void TabGiaToc::GetListGiaToc(const ListGuildInfoPB& list) {
    // A list means no guild: the next guild that comes opens on its overview.
    _guildInfoPBResponse.reset();
    AciveHeaderBtn(false);
    ShowTabChuaCoGiaToc(list);
}

void TabGiaToc::ShowTabChuaCoGiaToc(const ListGuildInfoPB& list) {
    // Pages of a former guild are closed first, so none stays up beside the no-guild page.
    CloseAllTab();
    pages->ActiveAllBtnTab();
    if (ChuaCoGiaToc* page = GetChuaCoGiaTocTab()) {
        page->Show(list);
    }
}

// Runs as the header button's `then`, as do the next two, and hands the tab's current record to
// the page.
void TabGiaToc::ShowTabGiaTocThongTin(const GuildProperties* info) {
    if (GiaTocThongTin* page = GetGiaTocThongTin()) {
        page->Show(info);
    }
}

void TabGiaToc::ShowTabGiaTocThanhVien(const GuildProperties* info) {
    if (GiaTocThanhVien* page = GetGiaTocThanhVien()) {
        page->Show(info);
    }
}

void TabGiaToc::ShowTabGiaTocNhanThuat(const GuildProperties* info) {
    if (GiaTocNhanThuat* page = GetGiaTocNhanThuat()) {
        page->Show(info);
    }
}

// Goes through the header index like a tap, since this page needs no record.
void TabGiaToc::ShowTabGiaTocLichSu() {
    pages->Open(History);
}

} // namespace solvarin
