/*
 * Feeds orvanta-drive a script of good and bad commands on its standard input and reads back one
 * JSON answer for each line, in the order of the script. A second test checks how a control's name
 * is matched against its path.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "harness/Inspection.h"
#include "support/Process.h"

namespace {

TEST(DriverTest, AnswersEveryLineAndCarriesOnAfterABadOne) {
    const support::TemporaryFolder folder;
    const std::string shot = folder / "shot.png";
    // A bad line must neither end the program nor cost an answer, so good ones follow the bad. The
    // byte \xff is not valid UTF-8, yet its answer must still parse as JSON.
    const std::pair<std::string, bool> script[] = {
        {"wait 2", true},    {"wait", false},      {"wait nan", false},
        {"wait -1", false},  {"tap 1 2 3", false}, {"dance", false},
        {"key f1", false},   {"key escape", true}, {"tap-control \xff", false},
        {"tap 5 900", true}, {"away 3600", true},  {"shot " + shot + " 0.1", true},
        {"controls", true},  {"texts", true},      {"shot /no/such/folder/a.png 0.1", false},
        {"events", true},    {"stats", true},      {"state", true}};
    std::string input;
    for (const auto& [line, isGood] : script) input += line + "\n";

    support::Process driver({support::BuiltProgram("orvanta-drive"), "--data-dir", folder / "data"}, input);
    ASSERT_EQ(driver.ExitCode(), 0) << driver.ErrorOutput();

    // Kept in a variable because answers holds views into it.
    const std::string output = driver.Output();
    const std::vector<std::string_view> answers = engine::Split(output, "\n");
    ASSERT_EQ(answers.size(), std::size(script));
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const auto answer = nlohmann::json::parse(answers[i]);
        EXPECT_EQ(answer["ok"], script[i].second) << script[i].first;
        EXPECT_NE(answer.contains("error"), script[i].second) << script[i].first;
    }
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(DriverTest, NamesMatchWholeStepsAtTheEndOfAPath) {
    // Steps may be left out, as Panel is in Settings/Close, but the last one must match, the order
    // must hold, and part of a step, such as lose, is not enough.
    constexpr std::string_view Path = "Main/Settings/Panel/Close";
    for (const char* name : {"Close", "Panel/Close", "Settings/Close"}) EXPECT_TRUE(harness::PathMatches(Path, name));
    for (const char* name : {"", "lose", "Panel", "Store/Close", "Panel/Settings/Close"}) {
        EXPECT_FALSE(harness::PathMatches(Path, name)) << name;
    }
}

}  // namespace
