/*
 * Parses literal JSON into structs that list their members in JSON_FIELDS, then checks both what
 * is converted and what is refused. A refusal shows either as a false result of TryParseJson or as
 * a JsonError whose text leads with the path of fields to the fault.
 */
#include "engine/assets/Json.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using testing::ElementsAre;
using testing::Pair;

enum class Grade { Low, High };

struct Gift {
    int id = 0;
    JSON_FIELDS(id)
};

struct Row {
    int level = 7;
    std::int64_t exp = 0;
    float size = 0;
    bool open = false;
    Grade grade = Grade::Low;
    std::string name = "unnamed";
    std::vector<Gift> gifts;
    std::optional<Gift> bonus;
    std::map<int, std::string> titles;
    JSON_FIELDS(level, exp, size, open, grade, name, gifts, bonus, titles)
};

TEST(Json, ReadsEveryKindOfFieldAndKeepsDefaults) {
    // The string holds 2^53 + 1, which a double would round, so it must be read as an integer.
    // Null and absent fields keep the member's initial value, and 3.0 passes for an int because
    // nothing is lost.
    const auto row = Json::Parse(R"({"exp": "9007199254740993", "size": 2, "open": 1, "grade": 1, "name": null,
        "gifts": [{"id": 3.0}, {}], "bonus": {"id": 5}, "titles": {"2": "Đệ"}, "unknown": []})")
                         .As<Row>();
    EXPECT_EQ(row.level, 7);
    EXPECT_EQ(row.exp, 9007199254740993);
    EXPECT_EQ(row.size, 2);
    EXPECT_TRUE(row.open);
    EXPECT_EQ(row.grade, Grade::High);
    EXPECT_EQ(row.name, "unnamed");
    EXPECT_THAT(row.gifts, ElementsAre(testing::Field(&Gift::id, 3), testing::Field(&Gift::id, 0)));
    EXPECT_EQ(row.bonus.value().id, 5);
    EXPECT_THAT(row.titles, ElementsAre(Pair(2, "Đệ")));

    const auto gifts = Json::Parse(R"([{"id": 1}, {"id": 2}, {"id": 3}])").As<std::vector<Gift>>();
    EXPECT_EQ(gifts.size(), 3u);
    EXPECT_EQ(gifts.capacity(), 3u) << "room for what was read, and no more";
}

TEST(Json, RefusesWhatDoesNotFit) {
    // 2147483648 is one more than an int holds, 18446744073709551615 is beyond std::int64_t, and
    // 1e300 overflows a float. The last text nests 100,000 arrays, which must fail without
    // exhausting the stack.
    for (const std::string& text : std::vector<std::string>{
             "", "null", "<html>", "[]", "7", R"({"level": 2147483648})", R"({"level": 1.5})", R"({"level": "x"})",
             R"({"exp": 1e300})", R"({"exp": 18446744073709551615})", R"({"size": 1e300})", R"({"size": "nan"})",
             R"({"name": {}})", R"({"gifts": 1})", "{\"name\": \"\xff\"}", std::string(100'000, '[')}) {
        EXPECT_FALSE(TryParseJson<Row>(text)) << text.substr(0, 40);
    }
    EXPECT_THAT([] { Json::Parse(R"({"gifts": [{"id": []}]})").As<Row>(); },
                testing::ThrowsMessage<JsonError>(testing::StartsWith("gifts: id: ")));
}

} // namespace
} // namespace solvarin
