/*
 * Answers from constant tables how an attack state is played, which colour a class glows in and
 * which arts go without a clip. `PlaybacksOf` looks a secret art up by its number alone, skills 2
 * and 5 by number and class, and builds skill 4 in place. Table matches are copied and stamped
 * with the number that the projectile event and the sound will use. Nothing is kept between calls,
 * so their order doesn't matter.
 */
#include "characters/visual/attacks/AttackPlaybacks.hpp"

#include <algorithm>
#include <array>

namespace solvarin {

namespace {

using enum AttackFlourish;

// The playback's own class and skill number stay unset in the table; `AppendSkill` fills them in
// from the first two columns.
struct SkillRow {
    std::int32_t skill;
    TypeCharacter type;
    AnimCreateBullet playback;
};

// Arts that look alike share a row. Because of the filling, art 0 would match every row with a
// free slot, so 0 must be ruled out before the search.
struct SecretArtRow {
    /// Filled up with zeros.
    std::array<std::int32_t, 6> arts;
    AnimCreateBullet playback;
};

// clang-format off
constexpr SkillRow Skills[] = {
    {2, TypeCharacter{1},  {.NameAnim = "Skill2_1", .Duration = 0.75f, .TimeCreateBullet = 0.4f, .Front = "Skill2",
                            .Flourish = Palm}},
    {2, TypeCharacter{2},  {.NameAnim = "Skill2_2", .Duration = 0.75f, .TimeCreateBullet = 0.4f, .Front = "Skill2",
                            .Flourish = Palm}},
    {2, TypeCharacter{3},  {.NameAnim = "Skill2_3", .Duration = 0.75f, .TimeCreateBullet = 0.1f, .Front = "Skill2_3"}},
    {2, TypeCharacter{4},  {.NameAnim = "Skill2_4", .Duration = 0.75f, .TimeCreateBullet = 0.1f, .Front = "Skill2_4"}},
    {2, TypeCharacter{5},  {.NameAnim = "Skill2_5", .Duration = 0.75f, .TimeCreateBullet = 0.1f, .Front = "Skill2_4"}},
    {2, TypeCharacter{10}, {.NameAnim = "Skill2_3", .Duration = 0.75f, .TimeCreateBullet = 0.1f, .Front = "Skill2_10"}},
    {5, TypeCharacter{1},  {.NameAnim = "Skill5_1", .TimeCreateBullet = 0.1f, .Front = "Skill5_1"}},
    {5, TypeCharacter{2},  {.NameAnim = "Skill5_2", .TimeCreateBullet = 0, .Front = "Skill5_2"}},
    {5, TypeCharacter{3},  {.NameAnim = "Skill5_3", .TimeCreateBullet = 0.8f, .Front = "Skill5_3_front",
                            .Behind = "Skill5_3_behind", .Flourish = Lunge}},
    {5, TypeCharacter{4},  {.NameAnim = "Skill5_4", .TimeCreateBullet = 0.3f, .Front = "Skill5_4"}},
    {5, TypeCharacter{5},  {.NameAnim = "Skill5_5", .TimeCreateBullet = 0, .Front = "Skill5_2"}},
    {5, TypeCharacter{10}, {.NameAnim = "ZSkill6",  .TimeCreateBullet = 0.8f, .Front = "Skill5_10"}},
};

// Arts 15, 16 and 18 have no row because `InstantSecretArt` claims them. Where a row names no
// time, the defaults of `AnimCreateBullet` hold: the projectile leaves after 0.2 s and the clip
// keeps its own length.
constexpr SecretArtRow SecretArts[] = {
    {{1}, {.NameAnim = "ZSkill1", .Duration = 1.5f, .TimeCreateBullet = 1, .HoldAnim = 0.5f, .Front = "ZSkill1",
           .Flourish = GreatPalm}},
    {{2}, {.NameAnim = "ZSkill2"}},
    {{3}, {.NameAnim = "ZSkill3"}},
    {{4, 13, 19, 20, 23, 24}, {.NameAnim = "ZSkill4"}},
    {{5}, {.NameAnim = "ZSkill5", .HoldAnim = 20}},
    {{6, 14, 17}, {.NameAnim = "ZSkill6", .Flourish = Rise}},
    {{7, 21, 101, 102, 103}, {.NameAnim = "ZSkill7"}},
    {{8, 22}, {.NameAnim = "ZSkill8", .Duration = 4, .TimeCreateBullet = 2.2f, .Front = "ZSkill8"}},
    {{9}, {.NameAnim = "ZSkill9", .Front = "ZSkill9", .Flourish = Blink}},
    {{10}, {.NameAnim = "ZSkill10", .Front = "ZSkill10"}},
    {{11}, {.NameAnim = "ZSkill11"}},
    {{12}, {.NameAnim = "ZSkill12", .Front = "ZSkill12"}},
};
// clang-format on

struct GlowRow {
    TypeCharacter type;
    Color glow;
};

/// Jade wind, violet lightning, sky water, ember fire, amber earth and starlight.
constexpr GlowRow Glows[] = {
    {TypeCharacter{1}, Color::Hex(0x7FF0CC)}, {TypeCharacter{2}, Color::Hex(0xC8A0FF)},
    {TypeCharacter{3}, Color::Hex(0x80CCFF)}, {TypeCharacter{4}, Color::Hex(0xFF8C5A)},
    {TypeCharacter{5}, Color::Hex(0xFFC867)}, {TypeCharacter{10}, Color::Hex(0xFFE07C)},
};

/// It goes with skill 5 of class 10.
constexpr std::int32_t CompanionArt = 17;

/// 0 for a state that is no secret art's.
std::int32_t ArtOf(StateAnimPlayer state) {
    // The number is the distance from `ZSkill`, so the state seven above it is art 7 and `ZSkill`
    // itself gives 0. Any state with a higher value counts as an art, which matters when the
    // enumeration grows.
    return state > StateAnimPlayer::ZSkill
               ? static_cast<std::int32_t>(state) - static_cast<std::int32_t>(StateAnimPlayer::ZSkill)
               : 0;
}

void AppendSecretArt(std::vector<AnimCreateBullet>& playbacks, std::int32_t art) {
    for (const SecretArtRow& row : SecretArts) {
        if (std::ranges::find(row.arts, art) != row.arts.end()) {
            // The copy carries the art asked for, not the row's first. Art 14 plays the clip
            // "ZSkill6" but announces 14 and sounds as "ZSkill14".
            playbacks.emplace_back(row.playback).IndexSkill = art;
        }
    }
}

// Appends nothing for a class without a row; the empty result is what makes `Play` report the
// state as unknown.
void AppendSkill(std::vector<AnimCreateBullet>& playbacks, std::int32_t skill, TypeCharacter type) {
    for (const SkillRow& row : Skills) {
        if (row.skill == skill && row.type == type) {
            AnimCreateBullet& playback = playbacks.emplace_back(row.playback);
            playback.TypeCharacter = type;
            playback.IndexSkill = skill;
        }
    }
}

} // namespace

std::vector<AnimCreateBullet> PlaybacksOf(StateAnimPlayer state, TypeCharacter type) {
    std::vector<AnimCreateBullet> playbacks;
    if (const std::int32_t art = ArtOf(state)) {
        AppendSecretArt(playbacks, art);
    } else if (state == StateAnimPlayer::Skill2_1) {
        AppendSkill(playbacks, 2, type);
    } else if (state == StateAnimPlayer::Skill4_1) {
        // The caller's class plays no part here: the playback announces class 10 for everyone, so
        // its sound is "Skill4_10".
        playbacks.push_back(
            {.NameAnim = "Skill4_1", .Front = "Skill4_10", .TypeCharacter = TypeCharacter{10}, .IndexSkill = 4});
    } else if (state == StateAnimPlayer::Skill5_1) {
        // Class 10 gets two playbacks, each with its own projectile event: art 17 after 0.2 s and
        // skill 5 after 0.8 s. The art also brings the `Rise` flourish.
        if (type == TypeCharacter{10}) {
            AppendSecretArt(playbacks, CompanionArt);
        }
        AppendSkill(playbacks, 5, type);
    }
    return playbacks;
}

// The first matching row wins, so a class should be listed once.
Color ClassGlow(TypeCharacter type) {
    const GlowRow* row = std::ranges::find(Glows, type, &GlowRow::type);
    return row != std::end(Glows) ? row->glow : Colors::White;
}

// Zero doubles as "no", so callers can test the result directly. These arts get no sound, clip or
// hold from `Play`, only the projectile event.
std::int32_t InstantSecretArt(StateAnimPlayer state) {
    const std::int32_t art = ArtOf(state);
    return art == 15 || art == 16 || art == 18 ? art : 0;
}

} // namespace solvarin
