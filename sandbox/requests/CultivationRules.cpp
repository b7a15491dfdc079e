#include "core/Config.hpp"
#include "core/catalogues/DiscipleTables.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Disciples.hpp"

#include <algorithm>

namespace solvarin::sandbox {
namespace {

constexpr int32_t Crystal = 9;
constexpr int32_t Clover = 70;
constexpr int32_t InnateCard = 273;
constexpr int32_t DiscipleCard = 274;
constexpr int32_t PaidInSilver = 1;
constexpr int32_t MostRerollCards = 5;
constexpr int32_t MostInnates = 3;

/// Rates of the catalogues are in thousandths of a percent, those of the stars in hundredths.
constexpr int64_t ThousandthsPerPercent = 1000;
constexpr int64_t HundredthsPerPercent = 100;

/// Null, with a notice, unless the player owns that disciple.
DeTuPB* RequireDisciple(Session& session, int64_t id) {
    DeTuPB* disciple = FindDisciple(session.Me(), id);
    if (!disciple) {
        session.Notice("Bạn chưa có đệ tử");
    }
    return disciple;
}

/// A luck clover doubles the chance; it is taken only when it was asked for and is there.
bool Succeeds(Session& session, int64_t percent, bool lucky) {
    if (lucky && Bag::Take(session.game, session.Me(), Clover, 1)) {
        percent *= 2;
    }
    return session.game.Random(1, 100) <= percent;
}

void TellDisciple(Session& session, DeTuPB& disciple) {
    WorkOutStats(session.game, disciple);
    session.Send(CMDClient::DE_TU_DATA, disciple);
    if (session.Me().activeDisciple == disciple.Id) {
        ShowDisciple(session.game, session.Me());
    }
}

/// Awakening: the next tier, for crystals, diamonds and silver or gold. Whatever the outcome, the price is paid.
void RaiseTier(Session& session, const PBLongBoolInt& wish) {
    DeTuPB* disciple = RequireDisciple(session, wish.Value1);
    if (!disciple) {
        return;
    }
    const auto& tiers = session.game.catalogues.Rows<ThucTinhReqData>("de_tu_thuc_tinh");
    if (disciple->levelThucTinh < 0 || static_cast<std::size_t>(disciple->levelThucTinh) >= tiers.size()) {
        return session.Notice("Đệ tử đã đạt bậc tối đa");
    }
    const ThucTinhReqData& cost = tiers[disciple->levelThucTinh];
    const bool inSilver = wish.Value3 == PaidInSilver;
    const int32_t currency = inSilver ? Currency::Silver : Currency::Gold;
    const int64_t price = inSilver ? cost.numberXu : cost.numberKimlang;
    Character& me = session.Me();
    if (Bag::Count(me, Crystal) < cost.numberPhaLe || Bag::Count(me, Currency::Diamond) < cost.numberKimCuong ||
        Bag::Count(me, currency) < price) {
        return session.Notice("Không đủ nguyên liệu");
    }
    Bag::Take(session.game, me, Crystal, cost.numberPhaLe);
    Bag::Take(session.game, me, Currency::Diamond, cost.numberKimCuong);
    Bag::Take(session.game, me, currency, price);
    if (!Succeeds(session, cost.rate / ThousandthsPerPercent, wish.Value2)) {
        return session.Notice("Nâng bậc thất bại");
    }
    const auto* bonuses =
        session.game.catalogues.Find("de_tu_chi_so_thuc_tinh", &ThucTinhChiSo::infoId, disciple->infoId);
    if (bonuses) {
        const auto tier = bonuses->mapBuffByLevel.find(static_cast<float>(disciple->levelThucTinh));
        for (const InfoBuff& bonus : tier == bonuses->mapBuffByLevel.end() ? std::vector<InfoBuff>{} : tier->second) {
            disciple->listThucTinhs[bonus.typeBuff] += bonus.valueBuff;
        }
    }
    ++disciple->levelThucTinh;
    session.Notice("Nâng bậc thành công");
    TellDisciple(session, *disciple);
}

/// A star for disciple cards, at the rate of the star it has.
void RaiseStar(Session& session, const PBLongBool& wish) {
    DeTuPB* disciple = RequireDisciple(session, wish.Value1);
    if (!disciple) {
        return;
    }
    if (disciple->Star < 0 || static_cast<std::size_t>(disciple->Star) >= Config::rateNangSaoDetu.size()) {
        return session.Notice("Đệ tử đã đạt sao tối đa");
    }
    if (!Bag::Take(session.game, session.Me(), DiscipleCard, Config::numberTheUeThoNangSao.at(disciple->Star))) {
        return;
    }
    if (!Succeeds(session, Config::rateNangSaoDetu.at(disciple->Star) / HundredthsPerPercent, wish.Value2)) {
        return session.Notice("Nâng sao thất bại");
    }
    ++disciple->Star;
    WorkOutStats(session.game, *disciple);
    session.Notice("Nâng sao thành công");
    session.Send(CMDClient::UPDATE_STAR_DE_TU, {disciple->Star, disciple->Id});
    session.Send(CMDClient::UPDATE_CHI_SO_DE_TU, {disciple->Id, disciple->listChiSoes});
}

/// A disciple that is not out is turned into cards, more for a higher grade.
void Dismantle(Session& session, const PBLong& id) {
    Character& me = session.Me();
    const DeTuPB* disciple = RequireDisciple(session, id.Value);
    if (!disciple) {
        return;
    }
    if (me.activeDisciple == disciple->Id) {
        return session.Notice("Hãy thu hồi đệ tử trước khi phân giải");
    }
    const auto grade = static_cast<std::size_t>(std::clamp<int32_t>(disciple->Quality, 0, 4));
    const int64_t cards = Config::numberPhanGiaiDeTuRate.at(grade);
    std::erase_if(me.disciples, [&](const DeTuPB& each) { return each.Id == id.Value; });
    session.Send(CMDClient::REMOVE_DE_TU, {id.Value});
    Bag::Give(session.game, me, {{.infoId = DiscipleCard, .Number = cards}}, Enum_AddNewItems::TAI_CHE);
}

/// New innate abilities, drawn from the catalogue, for cards that grow dearer with each draw.
void Reroll(Session& session, const PBLong& id) {
    DeTuPB* disciple = RequireDisciple(session, id.Value);
    if (!disciple) {
        return;
    }
    const int32_t cards = std::max(disciple->numberTheTay, 1);
    if (!Bag::Take(session.game, session.Me(), InnateCard, cards)) {
        return;
    }
    const auto& innates = session.game.catalogues.Rows<TayNoiTai>("list_tay_noi_tai_de_tu");
    disciple->listIdNoiTais.clear();
    const int64_t count = innates.empty() ? 0 : session.game.Random(1, MostInnates);
    while (static_cast<int64_t>(disciple->listIdNoiTais.size()) < count) {
        const auto drawn = static_cast<int32_t>(session.game.Random(0, static_cast<int64_t>(innates.size()) - 1));
        if (std::ranges::find(disciple->listIdNoiTais, drawn) == disciple->listIdNoiTais.end()) {
            disciple->listIdNoiTais.push_back(drawn);
        }
    }
    disciple->numberTheTay = std::min(cards + 1, MostRerollCards);
    session.Notice("Đổi nội tại thành công");
    TellDisciple(session, *disciple);
}

/// Enough for a few of each, and a sight of the red counts when they run out.
void GiveMaterials(Game&, Character& character) {
    character.bag.Resources[Crystal] = 12;
    character.bag.Resources[Clover] = 5;
    character.bag.Resources[InnateCard] = 4;
    character.bag.Resources[DiscipleCard] = 60;
}

} // namespace

void AddCultivationRules(Rules& rules) {
    rules.onNewCharacter.push_back(GiveMaterials);
    rules.On(Request::PlayerThucTinhDeTu, RaiseTier);
    rules.On(Request::PlayerNangSaoDeTu, RaiseStar);
    rules.On(Request::PlayerTaiCheDeTu, Dismantle);
    rules.On(Request::PlayerTayChiSoDeTu, Reroll);
}

} // namespace solvarin::sandbox
