#include "sandbox/game/Game.hpp"
#include "sandbox/world/Bag.hpp"

#include <algorithm>

// Referral: a character's code is its shown id. A newcomer names a referrer once and is paid a welcome in diamonds;
// the referrer earns a commission in hundredths of a gem, and withdraws the whole gems of its balance.
namespace solvarin::sandbox {
namespace {

constexpr int64_t WelcomeDiamonds = 20;
constexpr int64_t CommissionForANewcomer = 500; ///< hundredths of a gem
constexpr int64_t HundredthsOfAGem = 100;

struct Referral {
    static constexpr std::string_view Name = "referral";
    void Persist(Archive& archive) {
        archive("referrer", referrer);
        archive("balance", balance);
        archive("total", total);
        archive("referred", referred);
    }

    int64_t referrer = 0; ///< the code that this character entered; 0 for none
    int64_t balance = 0;  ///< hundredths of a gem, not yet withdrawn
    int64_t total = 0;    ///< hundredths of a gem, ever earned
    /// The characters who named this one, with what each has brought; `nameMain` is filled when sent.
    std::vector<HoaHongChildPB> referred;
};

/// Null when nobody shows that id.
Character* FindByCode(Game& game, int64_t code) {
    for (auto& [id, character] : game.Characters()) {
        if (code != 0 && character.main.idShow == code) {
            return &character;
        }
    }
    return nullptr;
}

void SendData(Session& session) {
    Character& me = session.Me();
    const Referral& referral = me.State<Referral>();
    HoaHongDataPB data{
        .myMaGioiThieu = me.main.idShow,
        .gioiThieuId = referral.referrer,
        .currentValue = referral.balance,
        .allValue = referral.total,
    };
    for (HoaHongChildPB child : referral.referred) {
        const auto found = session.game.Characters().find(child.Id);
        child.nameMain = found == session.game.Characters().end() ? std::string("?") : found->second.main.Name;
        data.listDatas.push_back(std::move(child));
    }
    session.Send(CMDClient::DATA_HOA_HONG, data);
}

void EnterCode(Session& session, const PBLong& code) {
    Character& me = session.Me();
    Referral& mine = me.State<Referral>();
    Character* referrer = FindByCode(session.game, code.Value);
    if (mine.referrer != 0) {
        return session.Notice("Bạn đã nhập mã giới thiệu rồi");
    }
    if (!referrer || referrer->Id() == me.Id()) {
        return session.Notice("Mã giới thiệu không tồn tại");
    }
    if (referrer->State<Referral>().referrer == me.main.idShow) {
        return session.Notice("Không thể nhập mã của người bạn đã giới thiệu");
    }
    mine.referrer = code.Value;
    Referral& theirs = referrer->State<Referral>();
    theirs.referred.push_back({.Id = me.Id(), .Value = CommissionForANewcomer});
    theirs.balance += CommissionForANewcomer;
    theirs.total += CommissionForANewcomer;
    Bag::Give(session.game, me, {{.infoId = Currency::Diamond, .Number = WelcomeDiamonds}},
              Enum_AddNewItems::NHAN_HOA_HONG);
    if (Session* other = session.game.FindPlayer(referrer->Id())) {
        other->Send(CMDClient::CURRENT_HOA_HONG, {.Value = theirs.balance});
    }
    SendData(session);
}

void Withdraw(Session& session) {
    Character& me = session.Me();
    Referral& referral = me.State<Referral>();
    const int64_t gems = referral.balance / HundredthsOfAGem;
    if (gems <= 0) {
        return session.Notice("Chưa có hoa hồng để rút");
    }
    referral.balance -= gems * HundredthsOfAGem;
    Bag::Give(session.game, me, {{.infoId = Currency::RedDiamond, .Number = gems}}, Enum_AddNewItems::NHAN_HOA_HONG);
    session.Send(CMDClient::CURRENT_HOA_HONG, {.Value = referral.balance});
}

} // namespace

void AddReferralRules(Rules& rules) {
    rules.On(Request::GetDataHoaHong, SendData);
    rules.On(Request::NhapMaGioiThieu, EnterCode);
    rules.On(Request::GetNgocFromHoaHong, Withdraw);
}

} // namespace solvarin::sandbox
