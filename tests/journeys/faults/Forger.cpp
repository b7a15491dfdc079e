/*
 * Makes up message payloads by walking the schema of a message's record, so it holds no code for
 * single messages. `Study` has to run first, and again as the game changes, because plausible ids
 * are drawn from what it learnt. For each filled record a rate of absurd values and a budget of
 * list elements are set, which the recursive filling then shares. Each number is either absurd or
 * fits a topic read out of its member's name. Every random choice is drawn from the one trial.
 */
#include "tests/journeys/faults/Forger.hpp"

#include "core/catalogues/MapInfo.hpp"
#include "engine/assets/AssetPath.hpp"
#include "protocol/Codec.hpp"
#include "protocol/Schema.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Stage.hpp"
#include "tests/journeys/faults/Trial.hpp"

#include <limits>

namespace solvarin {
namespace {

using namespace std::string_view_literals;

using Int32 = std::numeric_limits<std::int32_t>;
using Int64 = std::numeric_limits<std::int64_t>;
using Float = std::numeric_limits<float>;

/// A record of defaults takes no bytes, so it needs a member that no record has to differ from an absent one.
constexpr std::string_view UnknownMember = "\xf8\x7f\x00"sv;

// Also the budget of elements for a whole record, and the number of pieces in a huge text.
constexpr int HugeList = 2000;

// The `sv` on the text with a zero inside keeps its full length of three; as a plain literal it
// would end after the "a".
constexpr std::string_view NastyTexts[] = {"",
                                           "<color=red><size=99999><b>",
                                           "</color></b><",
                                           "<size=-1><#GG><sprite=9999><link=x>",
                                           "{0}{1}{99}{-1}{",
                                           "%s%n",
                                           "\xff\xfe\xc0\x80\xed\xa0\x80",
                                           "Vi\xe1\xbb",
                                           "a\0b"sv,
                                           "\n\r\t\n",
                                           "🐉\u202e\u0301\u0301",
                                           "../../etc/passwd",
                                           "https://example.invalid/",
                                           "-9223372036854775808",
                                           ";,|:-_ "};

/// The catalogues spell their key in two ways.
struct AnyRow {
    std::int64_t id = 0;
    std::int64_t Id = 0;

    JSON_FIELDS(id, Id)
};

} // namespace

// Starts from nothing each time, so units that have left the game are forgotten.
void Forger::Study(sandbox::Game& game) {
    using enum Topic;
    _known.clear();
    const auto learn = [&](Topic topic, const std::string& catalogue) {
        for (const AnyRow& row : game.catalogues.Rows<AnyRow>(catalogue)) {
            // A row fills the spelling it uses and the other stays 0, so the larger is the id: 0
            // and 282 give 282.
            _known[topic].push_back(std::max(row.id, row.Id));
        }
    };
    learn(Item, "item_info");
    learn(Skill, "skill_info");
    learn(Skill, "tuyet_ki");
    learn(Skill, "skill_de_tu_info");
    for (const MapInfo& map : game.catalogues.Rows<MapInfo>("MapInfo_Client")) {
        _known[Map].push_back(map.IdMap);
    }
    _known[Npc] = {1, 2, 3, 7, 22, 1000, 2000, 3000};

    // A few ids that only forged messages use: one brings such a unit about, and later ones find it.
    _known[Player] = {900'001, 900'002};
    // These fixed ids also keep the lists from being empty when no player is in the game, as
    // `Plausible` draws from them regardless.
    _known[Disciple] = {900'003, 900'004};
    _known[Equipment] = {900'005, 900'006};
    _known[Monster] = {90, 91};
    for (sandbox::Session* player : game.Players()) {
        sandbox::Character& character = player->Me();
        // Repeating an id makes it likelier to be drawn. With a single player, not muted, 4 of the
        // 6 entries are that player's.
        _known[Player].insert(_known[Player].end(), player->muted ? 1 : 4, character.Id());
        for (const DeTuPB& disciple : character.disciples) {
            _known[Disciple].insert(_known[Disciple].end(), 2, disciple.Id);
        }
        for (const EquipPB& equipment : character.bag.Equips) {
            _known[Equipment].push_back(equipment.Id);
        }
        // A player who is in no room has no stage to look at.
        if (player->room) {
            for (const sandbox::Monster& monster : sandbox::StageOf(game, *player->room).monsters) {
                _known[Monster].push_back(monster.id);
            }
        }
    }
}

std::string Forger::Payload(const MessageInfo& message, Form form) {
    switch (form) {
        case Form::NoBody:
            return {};
        case Form::Defaults:
            return std::string(UnknownMember);
        case Form::Filled:
            return Filled(message);
        case Form::Garbage:
            return Garbage(message);
    }
    return {};
}

/// `name` is "record.member" in lower case, with "#" behind it for the key of a map.
Forger::Topic Forger::TopicOf(std::string_view name) {
    using enum Topic;
    // clang-format off
    static constexpr std::pair<std::string_view, Topic> Hints[] = {
        {".cx", Place}, {".cy", Place}, {".mapid", Map}, {".npcid", Npc},
        {"hieuungs#", Effect}, {"infotypes#", Effect}, {"infotypeattacks#", Effect},
        {"playerid", Player}, {"idplayer", Player}, {".player", Player}, {"masterid", Player}, {"targetid", Player},
        {"characterpb.id.", Player}, {"characters#", Player}, {"datamoves#", Player}, {"bulletpb.characterid", Player},
        {"detupb.id.", Disciple}, {"spawnpb.id.", Disciple}, {"detuid", Disciple}, {"detuactiveid", Disciple},
        {"detus#", Disciple}, {"byid.id.", Disciple},
        {"idinmap", Monster}, {"enemies#", Monster}, {"tp.enemyid", Monster}, {"bulletpb.enemyid", Monster},
        {"equippb.id.", Equipment}, {"equipid", Equipment}, {"listequip", Equipment}, {"ngockhams", Equipment},
        {"maplongintpb.maps#", Equipment}, {"pblistlong", Equipment},
        {"enemyinfopb.id.", Small}, {".id.", Unit}, {"idattack", Unit},
        {"slots#", Small}, {"actives#", Small}, {"point", Amount}, {"time", Amount},
        {"skill", Skill}, {"bithuat", Skill}, {"byid.lists", Skill}, {"mapintintpb.maps#", Skill},
        {"infoid", Item}, {"resource", Item}, {"vatpham", Item}, {"skin", Item}, {"petid", Item}, {"thambay", Item},
        {"danhhieu", Item}, {"haoquang", Item}, {"bangten", Item}, {"itemtype", Item}, {"mapintlongpb.maps#", Item},
        {"#", Small}, {"hp", Amount}, {"mp", Amount}, {"mana", Amount}, {"exp", Amount}, {"speed", Amount},
        {"pb.currentvalue", Amount}, {"addvalue", Amount}, {"props", Amount}, {"infotype", Amount}, {"chiso", Amount}};
    // clang-format on
    for (const auto& [hint, topic] : Hints) {
        // The first hint found wins, so narrow ones must stand before broad ones: "detupb.id." is
        // a Disciple only because its hint comes before ".id.", which would make it a Unit.
        // Likewise the bare "#" has to follow the other map keys.
        if (name.find(hint) != name.npos) {
            return topic;
        }
    }
    return Small;
}

std::string Forger::Filled(const MessageInfo& message) {
    if (!message.record) {
        return Words();
    }
    // Drawn once for each record, not for each member. With one fixed rate, a record of many
    // members would hardly ever be plausible throughout, and its handler would seldom get far.
    _absurdPercent = _trial.OneOf({0, 5, 15, 30, 50, 100});
    _elementsLeft = HugeList;
    const std::shared_ptr<void> record = message.record->create();
    Fill(*message.record, record.get(), {});
    return Codec::Encode(*message.record, record.get());
}

/// Noise hardly ever decodes; a real record with a few bytes changed or missing often does.
std::string Forger::Garbage(const MessageInfo& message) {
    const bool isNoise = _trial.Chance(40);
    // The extra byte keeps the string from being empty, as the remainders below divide by its
    // size.
    std::string bytes = (isNoise ? std::string(_trial.Between(0, 200), '\0') : Filled(message)) + '\0';
    // Noise starts as zeros and gets three changes per byte on average, which leaves about one
    // byte in twenty untouched.
    for (std::size_t changes = isNoise ? bytes.size() * 3 : _trial.Between(0, 3); changes > 0; --changes) {
        bytes[_trial.Bits() % bytes.size()] = static_cast<char>(_trial.Bits());
    }
    // Either cuts at a random point or takes off just the extra byte. A record of 10 bytes has 11
    // here, and ends up with 0 to 10 or with exactly 10.
    bytes.resize(_trial.Chance(30) ? _trial.Bits() % bytes.size() : bytes.size() - 1);
    return bytes;
}

// The casts are unchecked, so `value` must point to the very type that `schema` describes. `name`
// is empty only for the outermost record.
void Forger::Fill(const Schema& schema, void* value, const std::string& name) {
    using Kind = Schema::Kind;
    switch (schema.kind) {
        // Clamping keeps an extreme extreme: the smallest 64-bit number becomes the smallest
        // 32-bit one, where a plain cast would give 0.
        case Kind::Int32:
            *static_cast<std::int32_t*>(value) = std::clamp<std::int64_t>(Number(name), Int32::min(), Int32::max());
            break;
        // Passing ".id." in place of the name makes `Number` see a Unit.
        case Kind::Int64:
            // In the shared tuples, a long is mostly a unit or a thing.
            *static_cast<std::int64_t*>(value) =
                Number(name.starts_with("pb") && TopicOf(name) == Topic::Small && _trial.Chance(80) ? ".id." : name);
            break;
        case Kind::Bool:
            *static_cast<bool*>(value) = _trial.Chance(50);
            break;
        // `Number` rolls for absurdity once more, so at a rate of 30 about 51 floats in 100 come
        // out absurd.
        case Kind::Float:
            *static_cast<float*>(value) =
                _trial.Chance(_absurdPercent)
                    ? _trial.OneOf({Float::quiet_NaN(), Float::infinity(), Float::lowest(), Float::denorm_min(), 1e20f})
                    : static_cast<float>(Number(name));
            break;
        case Kind::String:
            *static_cast<std::string*>(value) = Words();
            break;
        case Kind::Record:
            // The name starts afresh with each record, so only the innermost one decides the
            // topic. The dot at the end lets a hint such as ".id." match a whole member name and
            // not just its beginning.
            for (const FieldSchema& field : schema.fields) {
                Fill(*field.type, field.In(value), AssetPath::Lower(fmt::format("{}.{}.", schema.name, field.name)));
            }
            break;
        // Left out at half the absurd rate, rounded down: 15 gives 7 in 100, and 0 means that it
        // is always there.
        case Kind::Optional:
            if (!_trial.Chance(_absurdPercent / 2)) {
                Fill(*schema.element, schema.add(value, 0), name);
            }
            break;
        case Kind::List:
        case Kind::Map:
            for (int left = Length(); left > 0; --left) {
                // The final dot gives way to "#", so "characters." turns into "characters#" and
                // the key gets a topic of its own.
                const std::int64_t key = Number(name.substr(0, name.size() - 1) + '#');
                Fill(*schema.element, schema.add(value, key), name);
            }
            break;
    }
}

int Forger::Length() {
    // Both rolls must succeed, so even at a rate of 100 only 4 lists in 100 are huge, and at 0
    // none is.
    const bool isHuge = _trial.Chance(_absurdPercent) && _trial.Chance(4);
    // Nested lists draw on the same budget. Once it is spent every further list is empty, which
    // keeps lists within lists from multiplying.
    const int length = std::min(isHuge ? HugeList : _trial.OneOf({0, 1, 1, 2, 3, 5, 12}), _elementsLeft);
    _elementsLeft -= length;
    return length;
}

std::int64_t Forger::Number(const std::string& name) {
    if (_trial.Chance(_absurdPercent)) {
        return Absurd();
    }
    using enum Topic;
    // Now and then the topic is picked regardless of the name, and far more often for names that
    // begin with "pbint", which tell little about their use.
    const bool couldBeAnything = _trial.Chance(name.starts_with("pbint") ? 60 : 4);
    return Plausible(couldBeAnything ? _trial.OneOf({Item, Item, Skill, Effect, Monster, Npc, Amount}) : TopicOf(name));
}

std::int64_t Forger::Plausible(Topic topic) {
    using enum Topic;
    switch (topic) {
        case Small:
            // The upper bound is drawn before the value, so low numbers come up more often than in
            // an even draw up to 40.
            return _trial.Between(0, _trial.OneOf({1, 5, 12, 40}));
        case Unit:
            // Picks a concrete kind of unit, then draws one of its ids; players make up 3 of the 8
            // entries.
            return Plausible(_trial.OneOf({Player, Player, Player, Disciple, Disciple, Monster, Monster, Equipment}));
        case Effect:
            return _trial.Chance(40) ? _trial.Between(1, 23) : _trial.Between(103, 161);
        case Place:
            return _trial.Between(200, _trial.OneOf({700, 4000}));
        case Amount:
            return _trial.Between(0, _trial.OneOf({1, 300, 5000, 1'000'000}));
        default:
            // `at` throws for a topic that was never learnt.
            return _trial.OneOf(_known.at(topic));
    }
}

std::int64_t Forger::Absurd() {
    // The shift keeps the sign and varies the magnitude: by 56 it leaves a number from -128 to
    // 127, by 0 all 64 bits.
    const auto anything = static_cast<std::int64_t>(_trial.Bits()) >> _trial.Between(0, 56);
    return _trial.OneOf<std::int64_t>({0, -1, -100, 1'000'000'000, Int32::min(), Int32::max(), Int64::min(),
                                       Int64::min(), Int64::max(), Int64::max(), anything, anything});
}

std::string Forger::Words() {
    if (!_trial.Chance(_absurdPercent)) {
        return _trial.OneOf({"Hải Yến", "12", "Xin chào cả nhà"});
    }
    // With the budget spent, huge texts stop as well, so a record with a full list does not also
    // get thousands of pieces in each later text.
    const int pieces = _elementsLeft > 0 && _trial.Chance(3) ? HugeList : _trial.Between(1, 3);
    std::string text;
    for (int piece = 0; piece < pieces; ++piece) {
        text += _trial.OneOf(NastyTexts);
    }
    return text;
}

} // namespace solvarin
