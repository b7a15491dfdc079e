/*
 * Checks the record codec and the message table against known bytes. Records are filled through
 * their schemas, encoded, compared with the expected hex, decoded again and compared as text.
 * Further tests give the decoder hand-written bodies in the protobuf wire format: unusual ones
 * that it must accept, damaged ones that it must refuse, and small ones that would grow too large
 * in memory. The last test ties message ids to their table entries.
 */
#include "protocol/Codec.hpp"

#include "protocol/CMDClient.hpp"
#include "protocol/Records.hpp"
#include "protocol/Schema.hpp"
#include "tests/protocol/Hex.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace solvarin {
namespace {

using Kind = Schema::Kind;

/// A value that depends on the member's name, so that two members with swapped tags give other bytes.
int64_t NumberFor(std::string_view name) {
    int64_t hash = 0;
    for (const char letter : name) {
        // For ASCII names the result lies between 1 and 113. It is not zero, which the encoding
        // would leave out, and it fits in one varint byte. "Key" goes 75, 53, 69 and gives 70. The
        // expected bytes depend on this formula.
        hash = (hash * 31 + letter) % 113;
    }
    return hash + 1;
}

void Fill(const Schema& type, void* value, int64_t number) {
    switch (type.kind) {
        case Kind::Int32:
            *static_cast<int32_t*>(value) = static_cast<int32_t>(number);
            break;
        // Shifted past the low 32 bits, so a value cut to 32 bits anywhere on the way would turn
        // into 0 and be noticed.
        case Kind::Int64:
            *static_cast<int64_t*>(value) = number << 32;
            break;
        case Kind::Bool:
            *static_cast<bool*>(value) = true;
            break;
        case Kind::Float:
            *static_cast<float*>(value) = static_cast<float>(number);
            break;
        case Kind::String:
            *static_cast<std::string*>(value) = std::to_string(number);
            break;
        // A nested record stays blank, so filling does not go deeper than the record under test.
        case Kind::Record:
            break;
        default:
            // Lists and maps get one entry: add returns the place of the new element, which is
            // then filled by its own type. A 64-bit key is shifted for the same reason as a 64-bit
            // value.
            const bool longKey = type.key && type.key->kind == Kind::Int64;
            Fill(*type.element, type.add(value, longKey ? number << 32 : number), number);
    }
}

template <class Record>
std::string Decoded(const std::string& hex) {
    const auto record = Codec::Decode<Record>(FromHex(hex));
    // Record texts start with a brace, so this word cannot be mistaken for one.
    return record ? Codec::ToText(*record) : "undecodable";
}

TEST(Codec, EveryRecordMatchesTheReferenceEncoder) {
    const std::map<std::string_view, std::string> expected{
#include "tests/protocol/ExpectedRecords.inc"
    };
    // The lookup by name below finds only records that lack expected bytes. Equal sizes also catch
    // expected bytes that belong to no record.
    ASSERT_EQ(AllRecords().size(), expected.size());
    for (const Schema* schema : AllRecords()) {
        SCOPED_TRACE(schema->name);
        const auto filled = schema->create();
        EXPECT_EQ(Codec::Encode(*schema, filled.get()), "");
        for (const FieldSchema& field : schema->fields) {
            Fill(*field.type, field.In(filled.get()), NumberFor(field.name));
        }
        const std::string& hex = expected.at(schema->name);
        EXPECT_EQ(ToHex(Codec::Encode(*schema, filled.get())), hex);

        const auto read = schema->create();
        ASSERT_TRUE(Codec::Decode(*schema, FromHex(hex), read.get()));
        EXPECT_EQ(Codec::ToText(*schema, read.get()), Codec::ToText(*schema, filled.get()));
    }
}

TEST(Codec, WritesNegativeNumbersZeroEntriesAndEmptyRecordsInFull) {
    // A negative int32 is extended to 64 bits first, so -1 takes ten bytes after its tag.
    EXPECT_EQ(ToHex(Codec::Encode(PBInt{-1})), "08ffffffffffffffffff01");
    // Inside a packed list a zero is written: one byte for 0 and ten for -1 make the length 0b,
    // which is 11.
    EXPECT_EQ(ToHex(Codec::Encode(PBListInt{{0, -1}})), "0a0b00ffffffffffffffffff01");
    EXPECT_EQ(ToHex(Codec::Encode(MapIntIntPB{{{0, 0}}})), "0a0408001000");
    // A record that is there but empty still says that it is there.
    EXPECT_EQ(ToHex(Codec::Encode(InfoOtherPlayerPB{.Character = MainCharacterPB{}})), "0a00");
    // The entry has 4 bytes: key 7 as 0807, then the empty record as 1200, a tag with length zero.
    EXPECT_EQ(ToHex(Codec::Encode(AttackInfoPB{.listTargetEnemies = {{7, {}}}})), "2a0408071200");
    EXPECT_EQ(Decoded<InfoOtherPlayerPB>("0a00"), "{Character: {}}");
}

TEST(Codec, ReadsEveryFormThatAPeerMayWrite) {
    // Single and packed elements may be mixed, and they are appended in the order in which they
    // come.
    EXPECT_EQ(Decoded<PBListInt>("0801 0a020203 0804"), "{Lists: [1, 2, 3, 4]}");
    EXPECT_EQ(Decoded<PBListInt>("0a00"), "{}");
    EXPECT_EQ(Decoded<PBBool>("088001"), "{Value: true}");
    // Fields may come in any order, and the last value of a repeated one wins, so Key is 5 and not
    // 1.
    EXPECT_EQ(Decoded<PBIntInt>("1002 0801 0805"), "{Key: 5, Value: 2}");
    // Fields 9, 10 and 11 are unknown to this record and are skipped by their wire types: a
    // varint, a string of one byte and four fixed bytes.
    EXPECT_EQ(Decoded<PBInt>("4807 520161 5d00000000 0803"), "{Value: 3}");
    // An entry may have its value before its key, and a missing half counts as 0.
    EXPECT_EQ(Decoded<MapIntIntPB>("0a04 1001 0809  0a02 0802  0a02 1007"), "{Maps: [9: 1, 2: 0, 0: 7]}");
    EXPECT_EQ(Decoded<MapIntIntPB>("0a04 0801 1001  0a04 0801 1002"), "{Maps: [1: 2]}");
    EXPECT_EQ(Decoded<MapIntIntPB>("0a06 0801 1005 0802"), "{Maps: [2: 5]}");
    EXPECT_EQ(Decoded<MapIntIntPB>("0a06 0801 1002 1003"), "{Maps: [1: 3]}");
}

TEST(Codec, RefusesDamagedBodies) {
    // In order: a tag without a value, a varint that does not end, a string shorter than its
    // length, three known fields with the wrong wire type, field number 0, wire type 7, and an
    // unknown fixed field cut short.
    for (const char* hex : {"08", "0880", "1205 61", "0a0101", "1001", "0d00000000", "00", "0f", "4d00"}) {
        EXPECT_EQ(Decoded<PBIntString>(hex), "undecodable") << hex;
    }
    EXPECT_EQ(Decoded<PBListInt>("0a0180"), "undecodable");
    EXPECT_EQ(Decoded<PBListIntInt>("0a02 0a00"), "undecodable");
    EXPECT_EQ(Decoded<MapIntIntPB>("0a02 0a00"), "undecodable");
    EXPECT_EQ(Decoded<PBFloat>("0801"), "undecodable");
}

TEST(Codec, RefusesABodyThatWouldSwellBeyondReason) {
    std::string emptyItems;
    for (int i = 0; i < 250'000; ++i) {
        // Two bytes each make a body of only 500,000 bytes, but every item becomes a full record
        // once decoded.
        emptyItems += std::string_view("\x12\x00", 2);
    }
    EXPECT_FALSE(Codec::Decode<BagPB>(emptyItems));
}

TEST(Codec, CountsWhatADecodedRecordHoldsAndStopsAtTheLimit) {
    constexpr int Items = 1000;
    std::string body = Codec::Encode(BagPB{.playerId = 7});
    for (int i = 0; i < Items; ++i) {
        body += std::string_view("\x12\x00", 2);
    }
    const std::string name(100, 'a');
    const std::string named = Codec::Encode(PBIntString{.Key = 1, .Value = name});

    const Schema& bag = SchemaOf(static_cast<BagPB*>(nullptr));
    const Schema& pair = SchemaOf(static_cast<PBIntString*>(nullptr));
    const std::size_t bagBytes = sizeof(BagPB) + Items * sizeof(EquipPB);
    const std::size_t pairBytes = sizeof(PBIntString) + name.size();
    // A limit one byte short is crossed only by the last element, so the count is still exact. At
    // half the limit decoding stops earlier, and bytes is left at 0 here to mean that only an
    // upper bound is checked.
    const struct {
        const Schema& schema;
        const std::string& body;
        std::size_t mostBytes;
        Codec::Decoded expected;
    } cases[] = {
        {bag, body, bagBytes, {.isWhole = true, .bytes = bagBytes}},
        {bag, body, bagBytes - 1, {.isWhole = false, .bytes = bagBytes}},
        {bag, body, bagBytes / 2, {.isWhole = false}},
        {pair, named, pairBytes, {.isWhole = true, .bytes = pairBytes}},
        {pair, named, pairBytes - 1, {.isWhole = false, .bytes = pairBytes}},
    };
    for (const auto& [schema, bytes, mostBytes, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} within {} bytes", schema.name, mostBytes));
        const auto record = schema.create();
        const Codec::Decoded decoded = Codec::DecodeAtMost(schema, bytes, record.get(), mostBytes);
        EXPECT_EQ(decoded.isWhole, expected.isWhole);
        if (expected.bytes != 0) {
            EXPECT_EQ(decoded.bytes, expected.bytes);
        } else {
            EXPECT_LE(decoded.bytes, mostBytes + sizeof(EquipPB)) << "it stops at the first element past the limit";
        }
    }
}

TEST(CMDClient, FindsEveryMessageAndNoOther) {
    ASSERT_EQ(AllMessages().size(), 264u);
    // 235 of the 264 messages have a record, which leaves 29 without one.
    EXPECT_EQ(std::ranges::count(AllMessages(), nullptr, &MessageInfo::record), 264 - 235);
    for (const MessageInfo& message : AllMessages()) {
        // Comparing addresses also catches a repeated id, since the search can return only one of
        // the two entries.
        EXPECT_EQ(FindMessage(message.id), &message);
    }
    for (const int32_t id : {-1, 8, 1002}) {
        EXPECT_EQ(FindMessage(id), nullptr);
    }
}

} // namespace
} // namespace solvarin
