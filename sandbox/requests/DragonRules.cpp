/*
 * Calls a dragon for a full set of orbs and pays out one wish. The orbs of a set have consecutive
 * ids, and the first of them stands for both the set and its dragon. Summon takes the orbs and
 * fills the Summoning state; the client's choice, the tick and leaving all end in Grant, which
 * clears the dragon before anything else, so a summoning pays at most once. The radar is separate:
 * it is spent to lay a single orb in a map and take the seeker there.
 */
#include "core/catalogues/DragonWishCatalogue.hpp"
#include "core/items/ItemType.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Stage.hpp"
#include "sandbox/world/Travel.hpp"

#include <array>

namespace solvarin::sandbox {
namespace {

constexpr int32_t OrbsInASet = 7;
constexpr std::array Sets{TypeRong::Rong_Thuong, TypeRong::Rong_Hac_Am, TypeRong::Rong_Bichlam};
/// The dragon grants the first wish to a summoner who has not chosen by then.
constexpr int64_t PatienceMs = 20'000;

struct Summoning {
    static constexpr std::string_view Name = "summoning";

    int32_t dragon = 0; ///< the first orb of its set; 0 for none
    // Means something only while dragon is not 0; Grant leaves it as it was.
    int64_t leavesAt = 0;
};

void Summon(Session& session, int32_t firstOrb) {
    Game& game = session.game;
    Character& me = session.Me();
    if (!session.room || me.State<Summoning>().dragon != 0) {
        return session.Notice("Không thể gọi rồng lúc này");
    }
    // The whole set is checked before the first orb is taken, so an incomplete set costs nothing.
    // For a first orb of 100 this covers 100 to 106.
    for (int32_t orb = firstOrb; orb < firstOrb + OrbsInASet; ++orb) {
        if (Bag::Count(me, orb) == 0) {
            return session.Notice("Cần đủ bảy viên Solvarin để gọi rồng");
        }
    }
    for (int32_t orb = firstOrb; orb < firstOrb + OrbsInASet; ++orb) {
        Bag::Take(game, me, orb, 1);
    }
    me.State<Summoning>() = {firstOrb, game.Now() + PatienceMs};
    SendAround(game, me, CMDClient::TRIEU_HOI_RONG_THAN, {firstOrb, me.Id()});
}

/// The wishes are counted from 1, in the order of the dragon's catalogue, which the client shows; one out of range
/// is the first.
void Grant(Session& session, int32_t wish) {
    Game& game = session.game;
    const int32_t dragon = std::exchange(session.Me().State<Summoning>().dragon, 0);
    if (dragon == 0) {
        return;
    }
    // The dragon goes from the map even if its catalogue turns out to hold no wishes.
    SendAround(game, session.Me(), CMDClient::REMOVE_RONG_THAN, {dragon, session.Id()});
    const std::vector<GiftDieuUoc> wishes =
        WishesOf(game.catalogues.Rows<ListDieuUoc>(std::string(ListDieuUoc::Catalogue)), dragon);
    if (wishes.empty()) {
        return;
    }
    // Of five wishes, 3 gives index 2, while 0 and 9 both give index 0. The check for an empty
    // list above keeps index 0 valid.
    const GiftDieuUoc& granted = wishes.at(wish >= 1 && wish <= std::ssize(wishes) ? wish - 1 : 0);
    std::vector<GeneralItemPB> gifts;
    for (const ListGift& gift : granted.listGift) {
        gifts.push_back({gift.infoId, gift.number});
    }
    Bag::Give(game, session.Me(), gifts, Enum_AddNewItems::QUA_RONG_THAN);
}

void TickDragons(Game& game) {
    for (Session* player : game.Players()) {
        // This also holds for players without a dragon, whose time starts at 0 or has passed;
        // Grant returns at once for them.
        if (player->Me().State<Summoning>().leavesAt <= game.Now()) {
            Grant(*player, 1);
        }
    }
}

/// Each of the radar's orbs lies in an area of its own, in the field beside the seeker's village.
void FollowRadar(Session& session, const PBInt& orb) {
    Game& game = session.game;
    Character& me = session.Me();
    if (!IsItemBetween(orb.Value, ItemType::NGOC_BICHLAM_1_SAO, ItemType::NGOC_BICHLAM_7_SAO) || me.IsDead()) {
        return session.Notice("Thao tác không hợp lệ");
    }
    // Comes after the checks, so a refused request does not cost a radar.
    if (Bag::Take(game, me, ItemId(ItemType::RADAR_DO_SV_BICHLAM), 1)) {
        constexpr int32_t Ahead = 300;
        // The first orb lies in area 1 and the seventh in area 7.
        const Room room{HomeMapOf(me.main.Type) + 1, orb.Value - ItemId(ItemType::NGOC_BICHLAM_1_SAO) + 1};
        const Terrain& terrain = TerrainOf(game, room.mapId);
        // The orb is laid before the seeker joins, so it is already among the drops listed on
        // entering. The last argument keeps it for the seeker.
        SpawnDrop(game, room, orb.Value, 1, terrain.OnGround(terrain.spawn.x + Ahead), me.Id());
        JoinRoom(session, room);
    }
}

} // namespace

void AddDragonRules(Rules& rules) {
    for (const TypeRong set : Sets) {
        const auto firstOrb = static_cast<int32_t>(set);
        rules.OnUse(firstOrb, firstOrb + OrbsInASet - 1,
                    [firstOrb](Session& session, int32_t, int32_t) { Summon(session, firstOrb); });
    }
    rules.On(Request::ChonDieuUoc, [](Session& session, const PBIntInt& wish) { Grant(session, wish.Key); });
    rules.On(Request::TeleByRadarBichlam, FollowRadar);
    rules.onDescribe.push_back([](Game&, Character& character, OtherCharacterPB& record) {
        record.idRong = character.State<Summoning>().dragon;
    });
    // The orbs are spent by now, so a summoner who leaves still gets the first wish.
    rules.onLeave.push_back([](Session& session) { Grant(session, 1); });
    rules.onTick.push_back(TickDragons);
}

} // namespace solvarin::sandbox
