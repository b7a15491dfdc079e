/*
 * Answers two requests from one fixed table: listing the codes and redeeming one. Redeeming
 * matches the typed text against the table, checks the character's persisted list of used codes,
 * records the code and then gives its gifts.
 */
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Bag.hpp"

#include <algorithm>
#include <array>

// Gift codes: the sandbox knows a few, offers them on the welfare page, and pays each once to a character.
namespace solvarin::sandbox {
namespace {

struct KnownCode {
    std::string_view code;
    std::vector<GeneralItemPB> gifts;
};

const std::array<KnownCode, 2>& KnownCodes() {
    // Built once, on the first call, and kept until the program ends, so references and iterators
    // into it, such as the one UseCode holds, stay valid.
    static const std::array<KnownCode, 2> codes{{
        {"SOLVARIN", {{.infoId = Currency::Diamond, .Number = 50}, {.infoId = Currency::Silver, .Number = 20000}}},
        {"TANTHU", {{.infoId = Currency::RedDiamond, .Number = 10}, {.infoId = 38, .Number = 5}}},
    }};
    return codes;
}

struct GiftCodes {
    static constexpr std::string_view Name = "giftCodes";
    void Persist(Archive& archive) { archive("used", used); }

    std::vector<std::string> used;
};

void ListCodes(Session& session) {
    ListPBLongString list;
    for (const KnownCode& known : KnownCodes()) {
        list.Lists.push_back({.Key = 0, .Value = std::string(known.code)});
    }
    session.Send(CMDClient::LIST_GIFT_CODE, list);
}

void UseCode(Session& session, const PBString& typed) {
    const auto& codes = KnownCodes();
    // The match is exact: letter case and surrounding spaces count.
    const auto known = std::ranges::find(codes, std::string_view(typed.Value), &KnownCode::code);
    if (known == codes.end()) {
        return session.Notice("Mã quà tặng không tồn tại");
    }
    Character& me = session.Me();
    std::vector<std::string>& used = me.State<GiftCodes>().used;
    if (std::ranges::find(used, typed.Value) != used.end()) {
        return session.Notice("Bạn đã sử dụng mã quà tặng này");
    }
    // Recorded in the character's own state, so another character can still redeem the same code.
    used.push_back(typed.Value);
    Bag::Give(session.game, me, known->gifts, Enum_AddNewItems::GIFT_CODE);
}

} // namespace

void AddGiftCodeRules(Rules& rules) {
    rules.On(Request::GetInfoGiftCode, ListCodes);
    rules.On(Request::UseGiftCode, UseCode);
}

} // namespace solvarin::sandbox
