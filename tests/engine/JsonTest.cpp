/*
 * Checks reading JSON into typed values with defaults, and the reports for mistakes. The fixture
 * gathers log lines of any level, so an empty list means that nothing at all was logged.
 */
#include "engine/resources/Json.h"

#include <climits>

#include "engine/core/Logger.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

enum class Fruit { None, Apple, Pear };

class JsonTest : public testing::Test, public Object {
protected:
    JsonTest() {
        Logger::OnLine.Subscribe(this, [this](LogLevel, std::string_view line) { errors.emplace_back(line); });
    }

    std::vector<std::string> errors;
};

TEST_F(JsonTest, ReadsEveryKindAndKeepsDefaultsForWhatIsMissing) {
    const Json json = Json::Parse(
        R"({"on": true, "at": [1, 2.5], "fruit": ["pear", "Apple"], "far": [1e30, -1e30], "z": {"b": 1, "a": 2}, "no": null})",
        "a.json");
    EXPECT_TRUE(json["on"].Or(false));
    EXPECT_EQ(json["at"].Or(Vec2()), Vec2(1, 2.5));
    EXPECT_THAT(json["fruit"].Or(std::vector<Fruit>()), ElementsAre(Fruit::Pear, Fruit::Apple));
    // Numbers beyond the range of `int` are clamped to its ends.
    EXPECT_THAT(json["far"].Or(std::vector<int>()), ElementsAre(INT_MAX, INT_MIN));
    // Members keep the order of the text, not the alphabet.
    EXPECT_EQ(json["z"].Members().front().Key(), "b");
    EXPECT_EQ(json["no"].Or(7), 7);
    // Looking inside a missing value gives another missing one, so a chain needs no checks on the
    // way.
    EXPECT_EQ(json["absent"]["deeper"].Or(7), 7);
    // Must come after the reads, since it reports whatever has not been asked for.
    json.RejectUnreadKeys();
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(JsonTest, MistakesAreReportedWithFileAndLine) {
    const Json json = Json::Parse("{\n\"name\": 5\n,\"fruit\": \"plum\",\n\"list\": [{\n\"spelt\": 1}]}", "a.json");
    EXPECT_EQ(json["name"].Or(std::string("kept")), "kept");
    EXPECT_EQ(json["fruit"].Or(Fruit::Apple), Fruit::Apple);
    json["list"].Items();
    json.RejectUnreadKeys();
    EXPECT_FALSE(Json::Parse("{\n\"a\": 1,\n}", "b.json"));
    EXPECT_THAT(errors, ElementsAre("a.json:2: \"name\": expected a text, found a number",
                                    "a.json:3: \"fruit\": unknown name \"plum\"", "a.json:5: \"spelt\": unknown key",
                                    StartsWith("b.json:3: ")));
}

TEST_F(JsonTest, TextFromOutsideFailsQuietlyHoweverDeep) {
    // Parsed without a file name, the unclosed nesting is noted in the result and nothing is
    // logged.
    EXPECT_TRUE(Json::Parse(std::string(100'000, '[')).HasErrors());
    EXPECT_THAT(errors, ElementsAre());
}

}  // namespace
}  // namespace engine
