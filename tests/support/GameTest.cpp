/*
 * Runs the game for a test and turns what happens on screen into checks. The constructor fixes the
 * data folder and the clock, `Start` stores a profile and launches, and `TearDown` quits and fails
 * the test for logged errors or missing assets. In between, the helpers find controls and texts by
 * the end of their path, wait until they can be used, and sort the recorded events by sink.
 */
#include "support/GameTest.h"

#include "dialogs/tutorial/TutorialController.h"
#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"
#include "harness/Command.h"
#include "platform/Preferences.h"

namespace support {

using engine::Logger;
using testing::IsEmpty;

namespace {

/// Noon of 3 March 2025, so that no test depends on when it runs.
constexpr platform::Timestamp StartTime = platform::UnixEpoch + 1'741'003'200'000;

}  // namespace

GameTest::GameTest() : _printedLevel(Logger::PrintedLevel) {
    // The level is shared by the whole process, so the constructor remembers the old one and
    // `TearDown` puts it back.
    if (!std::getenv("ORVANTA_LOG")) Logger::PrintedLevel = engine::LogLevel::Warning;
    // This list also outlives a test; entries from an earlier one would fail this one.
    engine::Resources::Missing.clear();
    options.device.dataFolder = dataFolder.Path();
    options.startTime = StartTime;
}

void GameTest::TearDown() {
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    // The picture has to be taken before quitting. Names of parameterized tests contain slashes,
    // which would otherwise be read as folders.
    if (HasFailure() && IsRunning()) Shot(engine::ReplaceAll(name, "/", "_"));
    Quit();
    // Checked after quitting, so that errors logged during shutdown count as well.
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_THAT(engine::Resources::Missing, IsEmpty());
    Logger::PrintedLevel = _printedLevel;
}

void GameTest::Start(std::string_view profile) {
    if (!profile.empty()) {
        harness::Json saved = harness::Json::parse(profile);
        // `emplace` leaves an existing "timeStamp" alone, so a test can give an older one to
        // simulate time away.
        saved.emplace("timeStamp", options.startTime);
        Store("profile", saved.dump());
    }
    Launch(options);
    WaitForFirstScreen();
}

void GameTest::Start(state::ProfileData profile) {
    profile.timeStamp = options.startTime;
    Start(profile.ToJson(false));
}

void GameTest::Restart(float secondsAway) {
    Harness::Restart(secondsAway);
    WaitForFirstScreen();
}

void GameTest::WaitForFirstScreen() {
    Wait(1.5f);
}

void GameTest::Store(const std::string& key, const std::string& value) {
    // Writes the file in the folder that is handed to the game as its data folder, so the value
    // has to be there before launch.
    platform::Preferences(dataFolder / "prefs.json").SetString(key, value);
}

bool GameTest::TapControl(std::string_view name, float timeout) {
    // A control that still slides in would be gone from under the finger by the time it lifts.
    std::optional<harness::Control> control;
    const auto isAtRest = [&] {
        // Each check keeps the control found by the one before. The first has nothing to compare
        // with, so a tap needs two checks in a row that find the control less than 3 units apart.
        const auto before = std::exchange(control, harness::FindControl(name));
        return before && control && glm::distance(before->point, control->point) < 3;
    };
    if (WaitUntil(isAtRest, timeout)) {
        Tap(control->point);
        return true;
    }
    std::string reachable;
    for (const harness::Control& other : harness::ReachableControls()) reachable += "\n  " + other.path;
    ADD_FAILURE() << "No control \"" << name << "\" came within reach. These are:" << reachable;
    return false;
}

std::string GameTest::Tutorial() {
    return frame::Root().TutorialController().OpenTutorialName();
}

bool GameTest::WaitForDialog(ui::TypeDialog type) {
    // `Find` gives null for a dialog that is not open, so `IsOpen` has to be asked first.
    const bool isOpen = WaitUntil([type] { return IsOpen(type) && Find(type)->TakesInput(); });
    EXPECT_TRUE(isOpen) << engine::EnumName(type) << " never opened";
    return isOpen;
}

void GameTest::TapOffer(const std::string& object) {
    TapControl("Offer_" + object + "/Button");
    Wait(1);
}

engine::Vec2 GameTest::PartOfOffer(const std::string& object, const std::string& part) {
    return harness::FindNode("Offer_" + object)->Find(part)->Position();
}

std::vector<std::string> GameTest::Texts() const {
    std::vector<std::string> texts;
    for (const harness::VisibleText& visible : harness::VisibleTexts()) texts.push_back(visible.text);
    return texts;
}

std::string GameTest::TextOf(std::string_view name) const {
    std::string text;
    for (const harness::VisibleText& visible : harness::VisibleTexts()) {
        // Later matches overwrite earlier ones, so the last in the list wins, which is the
        // frontmost.
        if (harness::PathMatches(visible.path, name)) text = visible.text;
    }
    return text;
}

std::vector<platform::Activity> GameTest::Activities(std::string_view sink) {
    // Taking events empties the harness's own list, so those of other sinks are kept here. Asking
    // for "sound" first therefore does not lose what a later call for another sink wants.
    std::ranges::move(TakeEvents(), std::back_inserter(_unreadEvents));
    const auto isWanted = [sink](const platform::Activity& event) { return event.sink == sink; };
    std::vector<platform::Activity> wanted;
    std::ranges::copy_if(_unreadEvents, std::back_inserter(wanted), isWanted);
    std::erase_if(_unreadEvents, isWanted);
    return wanted;
}

std::vector<std::string> GameTest::Events(std::string_view sink) {
    std::vector<std::string> names;
    for (const platform::Activity& event : Activities(sink)) names.push_back(event.name);
    return names;
}

std::string GameTest::Drive(std::string_view line) {
    const harness::Json answer = harness::Command::Run(*this, line);
    // The answer is returned even when the command failed, since this check does not end the test.
    EXPECT_TRUE(answer["ok"].get<bool>()) << line << ": " << answer["error"];
    return answer.dump();
}

void GameTest::Shot(std::string_view name) {
    if (const char* folder = std::getenv("ORVANTA_SHOTS")) {
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Harness::Shot(fmt::format("{}/{}.png", folder, name), 0.5f));
    }
}

}  // namespace support
