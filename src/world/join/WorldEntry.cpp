/*
 * Turns a login record into a populated world, one step after another, and ends at the first step
 * that fails with a text for the player. The character itself comes first, because later steps
 * compare against it or fill it in; the interface comes last. Optional parts of the record fall
 * back to empty ones, while main data, skills and stats must be there.
 */
#include "world/join/WorldEntry.hpp"

#include "characters/PlayerManager.hpp"
#include "characters/disciples/UeThoManager.hpp"
#include "combat/autoplay/AutoScript.hpp"
#include "combat/skills/SkillLoadout.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "core/catalogues/TypeBattle.hpp"
#include "engine/base/Log.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/LoginRecords.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/RedDotList.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/LocalCharacter.hpp"
#include "world/state/MissionState.hpp"
#include "world/state/PartyState.hpp"
#include "world/state/ProgressState.hpp"

namespace solvarin {
namespace {

// Two classes share map 0. A class without a case gets AnyMap, which leaves the choice to the
// server instead of sending a wrong map.
std::int32_t HomeMapOf(TypeCharacter type) {
    switch (type) {
        case TypeCharacter::KHAVU:
        case TypeCharacter::THACHBANG:
            return 0;
        case TypeCharacter::XICHDIEM:
            return 100;
        case TypeCharacter::HANDUC:
            return 200;
        case TypeCharacter::LACKHE:
            return 300;
        default:
            return WorldEntry::AnyMap;
    }
}

} // namespace

WorldEntry& GameManager::Entry() {
    return Part<WorldEntry>();
}

bool WorldEntry::AddMyPlayer(const LoginInfoPB* pb, std::string& error) {
    const auto fail = [&error](std::string_view text) {
        error = text;
        return false;
    };
    error.clear();
    if (!pb) {
        return fail("Lỗi: Không có dữ liệu nhân vật");
    }
    LocalCharacter& me = _game.Me();
    // A login without this data resets it to the defaults, so nothing from an earlier login
    // remains.
    _game.Progress().MyVIP = pb->vipData.value_or(VipDataPB{});
    me.lienKetTaiKhoan = pb->lienKetTaiKhoan;
    _game.uiManager().RedDots().AddDataToRedotList(pb->listThongBaoes);
    _game.uiManager().RedDots().CallReddotNotice();

    // Everything from here on needs the main data. The account link and the red dots above are
    // already set when this fails, and they stay so.
    if (!pb->dataMain) {
        return fail("Lỗi: Khởi tạo nhân vật");
    }
    me.Init(*pb->dataMain);
    _game.Players().AddMyPlayer();
    if (pb->toDoiInfoPB) {
        _game.Party().Init(*pb->toDoiInfoPB);
    }
    if (!InitMySkill_BiThuat(*pb)) {
        return fail("Lỗi: Đọc kĩ năng nhân vật");
    }
    _game.Loadout().LoadSkillAuto(false);
    _game.Inventory().InitMyInventory(pb->Bag.value_or(BagPB{}));
    _game.Players().InitMyAttributes(pb->diemTiemNang.value_or(DiemTiemNangDataPB{}));
    // Has to follow me.Init, since the stats are accepted only if their id is that of the local
    // character.
    if (!InitMyStat(*pb)) {
        return fail("Lỗi: Nạp chỉ số nhân vật");
    }
    _game.Inventory().timeItemUsedsTemp = pb->timeItemUseds;
    CreateManagers();
    _game.Missions().Init(*pb);
    Service<AutoScript>().FrameUseHp = std::numeric_limits<std::int32_t>::min();
    InitDisciples(*pb);
    InitUi(*pb);
    return true;
}

bool WorldEntry::InitMySkill_BiThuat(const LoginInfoPB& pb) {
    // The order of the operands matters: without skill data the guarded call, which dereferences
    // it, is not reached.
    return pb.skillData && Guarded("the skills of the login", [&] { _game.Skills().InitMySkill(*pb.skillData); });
}

bool WorldEntry::InitMyStat(const LoginInfoPB& pb) {
    // A missing record is tested first, so the id is read only from one that exists. Stats that
    // belong to another character are refused before anything is written.
    if (!pb.propInfo || !_game.Me().IsMe(pb.propInfo->Id)) {
        Log::Error("Lỗi thông số nhân vật");
        return false;
    }
    _game.Me().GetMyProperties().InitMyStats(pb.propInfo->Props);
    _game.Me().CallUpdateMyProperties();
    return true;
}

// The results are dropped on purpose: the calls are made so that the managers exist before
// missions, disciples and interface are set up.
void WorldEntry::CreateManagers() {
    // The order of their making is that of their fixed steps.
    _game.Enemies();
    _game.OnClick();
    _game.Effects();
    _game.Pets();
    _game.Drops();
}

void WorldEntry::InitDisciples(const LoginInfoPB& pb) {
    _game.UeThos().SetMyDisciples(pb.listDetus, pb.deTuActiveId);
}

void WorldEntry::InitUi(const LoginInfoPB& pb) {
    UiManager& ui = _game.uiManager();
    ui.Disciples().SetLastDeTuUsed(pb.deTuActiveId);
    // Dereferenced without a test, because AddMyPlayer has already returned if the main data is
    // missing. A new caller would have to keep that rule.
    ui.SetCheckPassLv2(pb.dataMain->createPassLv2);
    ui.Init();
    ui.Disciples().SetupAllDatetuPb(pb.listDetus, pb.deTuActiveId);
}

void WorldEntry::SpawnPlayerFirstLogin() {
    SendMsgUtils::SendJoinRoom(HomeMapOf(_game.Me().GetMyCharacter()), 0, TypeBattle::NORMAL);
}

void WorldEntry::OpenMenuLienKetTaiKhoan() {
    if (!_game.Me().lienKetTaiKhoan) {
        _game.uiManager().Popups().ShowPopupRegister();
    }
}

} // namespace solvarin
