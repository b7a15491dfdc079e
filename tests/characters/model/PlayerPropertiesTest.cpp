/*
 * Checks how login and map records combine in a character's properties, and how the spawn point is
 * derived.
 */
#include "characters/model/PlayerProperties.hpp"

#include "protocol/records/CharacterRecords.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace solvarin {
namespace {

TEST(PlayerPropertiesTest, AMapsRecordPlacesTheCharacterAndKeepsWhatOnlyTheLoginKnows) {
    MyPlayerProperties me(MainCharacterPB{.Id = 1, .Exp = 40, .diemTanAc = 3, .idShow = 777});
    const OtherCharacterPB onMap{.Id = 1, .Type = 10, .Cx = 200, .Cy = 1000};
    EXPECT_TRUE(me.Init(&onMap));
    // A null record is refused, and the values checked below are still those of the call before.
    EXPECT_FALSE(me.Init(nullptr));

    // The spawn point lies 150 above the record's height: 1000 + 150.
    EXPECT_EQ(me.PosSpawn.y, 1150);
    EXPECT_EQ(me.TypeClassCharacter, TypeClassCharacter::He_Tinh);
    EXPECT_EQ(me.fakeIdPlayer, 777);
    EXPECT_EQ(me.DiemTanAc, 3);
    EXPECT_EQ(me.ExpCurrent, 40);
}

TEST(PlayerPropertiesTest, TheHighestSpawnPointDoesNotWrapRound) {
    // Adding 150 to the largest 32-bit value would overflow and turn negative.
    const PlayerProperties player(OtherCharacterPB{.Cy = std::numeric_limits<std::int32_t>::max()});
    EXPECT_GT(player.PosSpawn.y, 0);
}

} // namespace
} // namespace solvarin
