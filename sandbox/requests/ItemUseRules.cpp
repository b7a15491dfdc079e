#include "sandbox/world/Bag.hpp"

namespace solvarin::sandbox {
namespace {

void UseItem(Session& session, const PBIntInt& use) {
    const int32_t count = std::max(use.Value, 1);
    const Rules::ItemUse* effect = session.game.rules.FindUse(use.Key);
    if (Bag::Count(session.Me(), use.Key) < count) {
        session.Notice("Không tìm thấy vật phẩm");
    } else if (!effect) {
        session.Notice("Không thể sử dụng vật phẩm này");
    } else {
        (*effect)(session, use.Key, count);
    }
}

} // namespace

void AddItemUseRules(Rules& rules) {
    rules.On(Request::UseItemResources, UseItem);
    rules.On(Request::SuDungVatPham, UseItem);
}

} // namespace solvarin::sandbox
