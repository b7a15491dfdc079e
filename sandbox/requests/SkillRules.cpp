/*
 * Teaches skills and secret arts to characters and their disciples. The first level of a class
 * skill comes with the character's level; each further one costs a skill point and a lesson, which
 * UpgradeSkill starts and TickLessons completes. Arts are learnt from books and raised at once for
 * silver, as are a disciple's skills. The levels of a skill have consecutive ids, so every upgrade
 * looks up the id plus one and lets NextLevel judge it before anything is paid.
 */
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Disciples.hpp"
#include "sandbox/world/Skills.hpp"

#include <algorithm>

namespace solvarin::sandbox {
namespace {

constexpr int32_t FirstArt = 1;
/// A secret art's book is the item of this id plus the art's number, except for those of the golden aura.
constexpr int32_t BookBase = 500;
constexpr int32_t FirstAuraBook = 591;
constexpr int32_t FirstAuraArt = 101;
constexpr int32_t LastBook = 593;

// The wish's value that asks for the lesson to end at once, for diamonds.
constexpr int32_t QuickUpgrade = 2;
constexpr int64_t LearningMs = 10'000;
constexpr int64_t QuickUpgradeDiamonds = 10;
constexpr int64_t SilverPerArtLevel = 5000;

/// When the skill that is being learnt will be.
struct Lesson {
    static constexpr std::string_view Name = "lesson";
    void Persist(Archive& archive) { archive("endsAt", endsAt); }

    // A moment on the game's clock and not a remainder, so a lesson that ran out while its player
    // was away is completed at the first tick back in a room.
    int64_t endsAt = 0;
};

/// The first level of every skill of the class comes by itself, with the character's level.
void TeachByLevel(Game& game, Character& character) {
    const auto& rows = game.catalogues.Rows<Skill>("skill_info");
    // Compared by idSkill, which the levels of a skill share; by row id, a skill already raised to
    // level 3 would be taught again at level 1.
    const auto isKnown = [&](const Skill& first) {
        return std::ranges::any_of(character.skills.listSkillUnlocks,
                                   [&](int32_t id) { return FindSkill(game, id)->idSkill == first.idSkill; });
    };
    for (const Skill& skill : rows) {
        if (skill.idCharacter == character.main.Type && skill.Level == 1 &&
            skill.levelRequire <= character.main.Level && !isKnown(skill)) {
            Teach(game, character, skill.Id);
        }
    }
}

void GiveSkills(Game& game, Character& character) {
    TeachByLevel(game, character);
    // The catalogue must hold this art, as the result is dereferenced unchecked.
    Teach(game, character, FindArt(game, FirstArt)->Id);
}

/// Null, with a notice, if `current` is not known or has no next level within the owner's reach.
const Skill* NextLevel(Session& session, const Skill* current, const Skill* next, bool isKnown, int32_t ownerLevel) {
    // The row after a skill's last level may belong to another skill, so its level must follow on:
    // after level 7, a row of level 1 is not 8 and means that the maximum is reached.
    if (!current || !isKnown) {
        session.Notice("Bạn chưa học kĩ năng này");
    } else if (!next || next->Level != current->Level + 1) {
        session.Notice("Kĩ năng đã đạt cấp tối đa");
    } else if (next->levelRequire > ownerLevel) {
        session.Notice(fmt::format("Cần đạt cấp {}", next->levelRequire));
    } else {
        return next;
    }
    return nullptr;
}

const Skill* MyNextLevel(Session& session, int32_t id) {
    const Skill* current = FindSkill(session.game, id);
    const Skill* next = current ? FindSkill(session.game, id + 1) : nullptr;
    return NextLevel(session, current, next, Knows(session.Me(), id), session.Me().main.Level);
}

void TellLesson(Session& session) {
    const SkillDataPB& skills = session.Me().skills;
    session.Send(CMDClient::REMAIN_LEARN_SKILL, {.skillId = skills.skillIdLearning,
                                                 .timeFinish = skills.timeLearnSkillRemain,
                                                 .skillPoint = skills.pointUpSkill});
}

// Starts a lesson, or hurries the one under way. With a lesson running, only a quick wish for that
// same skill gets through. The point is paid at the start, so hurrying later costs diamonds alone.
void UpgradeSkill(Session& session, const PBIntInt& wish) {
    Character& me = session.Me();
    const bool isQuick = wish.Value == QuickUpgrade;
    const bool isUnderWay = me.skills.skillIdLearning == wish.Key;
    if (!MyNextLevel(session, wish.Key)) {
        return;
    }
    if (me.skills.skillIdLearning != 0 && !(isUnderWay && isQuick)) {
        return session.Notice("Bạn đang học một kĩ năng");
    }
    if (!isUnderWay && me.skills.pointUpSkill < 1) {
        return session.Notice("Không đủ điểm để nâng");
    }
    // The last check, because it is the one that takes something: a refusal above costs no
    // diamonds.
    if (isQuick && !Bag::Take(session.game, me, Currency::Diamond, QuickUpgradeDiamonds)) {
        return;
    }
    me.skills.pointUpSkill -= isUnderWay ? 0 : 1;
    me.skills.skillIdLearning = wish.Key;
    // A quick lesson is not taught here either. It ends now, and the next tick completes it like
    // any other.
    me.skills.timeLearnSkillRemain = isQuick ? 0 : LearningMs;
    me.State<Lesson>().endsAt = session.game.Now() + me.skills.timeLearnSkillRemain;
    TellLesson(session);
}

void TickLessons(Game& game) {
    for (Session* player : game.Players()) {
        SkillDataPB& skills = player->Me().skills;
        if (skills.skillIdLearning == 0 || !player->room) {
            continue;
        }
        // Held at 0, since the tick may come after the end.
        skills.timeLearnSkillRemain = std::max<int64_t>(player->Me().State<Lesson>().endsAt - game.Now(), 0);
        if (skills.timeLearnSkillRemain == 0) {
            // The id being learnt is that of the present level, so the next one is taught: 204
            // gives 205. Clearing it in the same step keeps the lesson from being completed again,
            // and TellLesson then reports that none is running.
            Teach(game, player->Me(), std::exchange(skills.skillIdLearning, 0) + 1);
            TellLesson(*player);
        }
    }
}

/// Null, with a notice, if the item is no book or its art is among `known`.
const Skill* ArtOfBook(Session& session, int32_t book, const std::vector<int32_t>& known) {
    // Books run from 501 to 593: book 501 teaches art 1, and from 591 on the count restarts at
    // 101, so 593 teaches art 103.
    const bool isBook = book > BookBase && book <= LastBook;
    const Skill* art =
        isBook ? FindArt(session.game, book >= FirstAuraBook ? book - FirstAuraBook + FirstAuraArt : book - BookBase)
               : nullptr;
    if (!art) {
        session.Notice("Không thể sử dụng vật phẩm này");
        return nullptr;
    }
    // Compared by idSkill, so the book is refused also when the art has been raised past its first
    // level.
    if (std::ranges::any_of(known, [&](int32_t id) { return FindSkill(session.game, id)->idSkill == art->idSkill; })) {
        session.Notice("Tuyệt kĩ này đã được học rồi");
        return nullptr;
    }
    return art;
}

void ReadBook(Session& session, const PBInt& book) {
    const Skill* art = ArtOfBook(session, book.Value, session.Me().skills.listBiThuatUnlocks);
    // The book is taken only once its art is known to be new, and the art is taught only if the
    // book was really there.
    if (art && Bag::Take(session.game, session.Me(), book.Value, 1)) {
        Teach(session.game, session.Me(), art->Id);
        session.Notice("Đã học được tuyệt kĩ mới");
    }
}

// Accepts null, for which NextLevel has already given its notice, and then takes nothing. The
// price follows the level to be reached: level 3 costs 3 * 5000 = 15,000 silver.
bool PayForLevel(Session& session, const Skill* next) {
    return next && Bag::Take(session.game, session.Me(), Currency::Silver, next->Level * SilverPerArtLevel);
}

void UpgradeArt(Session& session, const PBInt& id) {
    if (const Skill* next = MyNextLevel(session, id.Value); PayForLevel(session, next)) {
        Teach(session.game, session.Me(), next->Id);
    }
}

void TellDiscipleSkills(Session& session, const DeTuPB& disciple) {
    session.Send(CMDClient::UPDATE_LIST_SKILL_DE_TU, {disciple.listSkillActives, disciple.Id});
    session.Send(CMDClient::UPDATE_LIST_BI_THUAT_DE_TU, {disciple.listBiThuatActives, disciple.Id});
}

void DiscipleReadsBook(Session& session, const PBIntLong& wish) {
    DeTuPB* disciple = FindDisciple(session.Me(), wish.Value);
    const Skill* art = disciple ? ArtOfBook(session, wish.Key, disciple->listBiThuatActives) : nullptr;
    if (art && Bag::Take(session.game, session.Me(), wish.Key, 1)) {
        disciple->listBiThuatActives.push_back(art->Id);
        TellDiscipleSkills(session, *disciple);
    }
}

void UpgradeDiscipleSkill(Session& session, const PBIntLong& wish) {
    DeTuPB* disciple = FindDisciple(session.Me(), wish.Value);
    const Skill* current = FindDiscipleSkill(session.game, wish.Key);
    if (!disciple || !current) {
        return session.Notice("Thao tác không hợp lệ");
    }
    // Both upgrade requests of a disciple arrive here, so the row itself decides which list is
    // changed.
    std::vector<int32_t>& known = current->IsArt() ? disciple->listBiThuatActives : disciple->listSkillActives;
    const auto entry = std::ranges::find(known, wish.Key);
    const Skill* next = FindDiscipleSkill(session.game, wish.Key + 1);
    // If the disciple does not know the skill, NextLevel gives null and nothing is paid, so
    // `entry` is written through only when it points into the list. The level that counts is the
    // disciple's, not its owner's.
    if (PayForLevel(session, NextLevel(session, current, next, entry != known.end(), disciple->Level))) {
        *entry = next->Id;
        TellDiscipleSkills(session, *disciple);
    }
}

// One handler for both slot maps, chosen by the member pointer. The wish replaces the whole
// assignment: slots it leaves out become empty, and skills that the character does not know are
// dropped without a notice.
template <OrderedMap<int32_t, int32_t> SkillDataPB::* slots>
void AssignSlots(Session& session, const MapIntIntPB& wish) {
    auto& assigned = session.Me().skills.*slots;
    assigned.clear();
    for (const auto& [slot, skillId] : wish.Maps) {
        if (Knows(session.Me(), skillId)) {
            assigned[slot] = skillId;
        }
    }
}

} // namespace

void AddSkillRules(Rules& rules) {
    rules.onNewCharacter.push_back(GiveSkills);
    rules.onLevelUp.push_back([](Session& session) { TeachByLevel(session.game, session.Me()); });
    rules.On(Request::UpgradeSkill, UpgradeSkill);
    rules.On(Request::SendUseSachBiThuat, ReadBook);
    rules.On(Request::SendUpgradeBiThuat, UpgradeArt);
    rules.On(Request::PlayerSetIndexSkill, AssignSlots<&SkillDataPB::mapSkillSlots>);
    rules.On(Request::PlayerSetIndexBiThuat, AssignSlots<&SkillDataPB::mapBiThuatActives>);
    rules.On(Request::DeTuUseSachBiThuat, DiscipleReadsBook);
    rules.On(Request::DeTuUpgradeSkill, UpgradeDiscipleSkill);
    rules.On(Request::DeTuUpgradeSkillBiThuat, UpgradeDiscipleSkill);
    rules.onTick.push_back(TickLessons);
}

} // namespace solvarin::sandbox
