#include "core/items/ItemKinds.hpp"
#include "protocol/records/CharacterRecords.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/game/Rules.hpp"

// What another player may see of a character: its stats, what it wears, its secret arts and its disciples.
namespace solvarin::sandbox {
namespace {

InfoOtherPlayerPB Describe(Character& character) {
    InfoOtherPlayerPB record{.Character = character.main, .mapChiSoes = character.stats};
    for (const EquipPB& equip : character.bag.Equips) {
        if (equip.State == static_cast<int32_t>(ItemState::TRANG_BI)) {
            record.listEquips.push_back(equip);
        }
    }
    for (const auto& [slot, art] : character.skills.mapBiThuatActives) {
        record.listBiThuatActives.push_back(art);
    }
    for (const DeTuPB& disciple : character.disciples) {
        record.listDeTus.push_back({disciple.infoId, disciple.Star, disciple.Id});
    }
    return record;
}

void Inspect(Session& session, const PBLong& target) {
    Character* character = session.game.FindCharacter(target.Value);
    if (!character) {
        return session.Notice("Không tìm thấy người chơi");
    }
    session.Send(CMDClient::OTHER_PLAYER_INFO, Describe(*character));
}

} // namespace

void AddInspectionRules(Rules& rules) {
    rules.On(Request::GetInfoOtherPlayer, Inspect);
}

} // namespace solvarin::sandbox
