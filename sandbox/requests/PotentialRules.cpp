/*
 * Answers the level-up request by checking the whole wish before the first write, so a refused one
 * leaves the points as they were.
 */
#include "protocol/records/CharacterRecords.hpp"
#include "sandbox/world/Vitals.hpp"

namespace solvarin::sandbox {
namespace {

/// Puts unspent potential points into the four stats, all or nothing.
void SpendPoints(Session& session, const DiemTiemNangDataPB& wish) {
    DiemTiemNangDataPB& points = session.Me().points;
    const int64_t parts[] = {wish.pointDamage, wish.pointHp, wish.pointChakra, wish.pointThanPhap};
    int64_t total = 0;
    for (const int64_t part : parts) {
        // Each part is checked by itself, because a negative one would hide in the sum: 10 and -5
        // total 5, yet would add 10 to a stat for the price of 5.
        if (part < 0) {
            return session.Notice("Số lượng không hợp lệ!");
        }
        total += part;
    }
    if (total == 0) {
        return session.Notice("Số lượng không hợp lệ!");
    }
    if (total > points.pointTotal) {
        return session.Notice("Không đủ điểm tiềm năng");
    }
    points.pointTotal -= static_cast<int32_t>(total);
    points.pointDamage += wish.pointDamage;
    points.pointHp += wish.pointHp;
    points.pointChakra += wish.pointChakra;
    points.pointThanPhap += wish.pointThanPhap;
    session.Send(CMDClient::UPDATE_POINT_UP, points);
    RefreshCharacter(session.game, session.Me());
}

} // namespace

void AddPotentialRules(Rules& rules) {
    rules.On(Request::SetPointLevelUp, SpendPoints);
}

} // namespace solvarin::sandbox
