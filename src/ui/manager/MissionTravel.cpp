/*
 * Gives a dialog two handlers: yes sends the join request and then runs answered, no runs answered
 * alone.
 */
#include "ui/manager/MissionTravel.hpp"

#include "core/catalogues/TypeBattle.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/widgets/Dialogs.hpp"

namespace solvarin {
namespace {

constexpr std::int32_t AnyArea = 0;

} // namespace

void ConfirmMissionTravel(std::int32_t idMap, std::function<void()> answered) {
    const auto travel = [idMap, answered] {
        SendMsgUtils::SendJoinRoom(idMap, AnyArea, TypeBattle::NORMAL);
        // It is empty by default, and calling an empty std::function throws.
        if (answered) {
            answered();
        }
    };
    Dialogs::Confirm("Bạn muốn dịch chuyển đến khu vực làm nhiệm vụ không?", travel, answered);
}

} // namespace solvarin
