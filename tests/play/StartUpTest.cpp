/*
 * Starts the game from small hand-written saves, ends or restarts it, and checks what the next
 * start makes of them: the scene and the user's data, the timers after an absence, the version and
 * the safe area. The last two tests listen to the music through the recorded events and the state
 * of its audio source. Options are set before a start, so a test that changes them quits first.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/audio/MusicManager.h"
#include "platform/Platform.h"
#include "state/User.h"
#include "support/GameTest.h"
#include "ui/dialog/Fade.h"

namespace frame {
namespace {

using testing::IsEmpty;
using StartUpTest = support::GameTest;

constexpr std::string_view Returning = R"({"currentLevelId": 2, "currentLevelXml": 2})";

// Looked up anew at each call, since a restart replaces the controller and its music.
const AudioSource& Music() {
    return *Root().MusicManager().GetNode().Get<AudioSource>();
}

TEST_F(StartUpTest, TheCoverLiftsAndARestartBuildsEverythingAnewFromTheSave) {
    Start(Returning);
    EXPECT_FALSE(Root().MainScene().GlobalFade->GetNode().IsActive());
    EXPECT_TRUE(Music().IsPlaying());
    // Watches the old controller: it turns false only if the restart really destroyed it.
    const Ref<MainController> first = Root();

    User().SetCountCoins(4321, true);
    Root().RestartGame(true);
    Wait(2);
    EXPECT_FALSE(first);
    EXPECT_EQ(Scene::CurrentName(), "Main");
    EXPECT_EQ(User().GetCountCoins(), 4321);
    EXPECT_EQ(User().GetCountGameLaunches(), 2);

    User().SetCountCoins(99, true);
    Restart();
    EXPECT_EQ(User().GetCountCoins(), 99);
}

TEST_F(StartUpTest, TimersCatchUpAfterAnAbsenceAndAfterAKill) {
    Start(R"({"currentLevelId": 2, "currentLevelXml": 2, "hearts": 1, "timeToRegenerateHeart": 600})");
    // Exactly as long as the timer had left, which brings one heart.
    Away(600);
    EXPECT_EQ(User().GetCountHearts(), 2);

    // A killed game leaves only what it had written by then.
    Wait(100);
    // Read before Quit, which may itself write a later state that a killed game would not have
    // left.
    const std::string written = platform::Platform::Current().preferences.GetString("profile");
    const platform::Timestamp killedAt = platform::Platform::Current().clock->TrustedNow();
    const double timer = User().GetTimeToRegenerateHeart();
    Quit();
    // Times are in milliseconds, so this is one hour later. It brings two hearts, 2 to 4, and
    // leaves the timer where it stood, which makes 1800 seconds a heart. The tolerance allows for
    // time passed between the last write and the kill.
    options.startTime = killedAt + 3600'000;
    Start(written);
    EXPECT_EQ(User().GetCountHearts(), 4);
    EXPECT_NEAR(User().GetTimeToRegenerateHeart(), timer, 2);
}

TEST_F(StartUpTest, TheInsetIsCappedAndOnlyAHigherWholeVersionIsNew) {
    options.device.safeInset = 120;
    // The save holds version 56: 57 is higher, 56 is equal, and 57.1 is higher but not whole.
    for (const auto& [version, isNew] : {std::pair("57", true), {"56", false}, {"57.1", false}}) {
        options.device.version = version;
        Start(R"({"currentVersionGame": 56})");
        EXPECT_EQ(Root().IsNewVersion, isNew) << version;
        EXPECT_EQ(Root().HeightSafeArea, 1870);
        Quit();
    }
}

TEST_F(StartUpTest, TunesFollowOneAnotherWithoutRepeating) {
    Start(Returning);
    Wait(420);
    const std::vector<std::string> tunes = Events("music");
    EXPECT_GE(tunes.size(), 4u);
    // Looks for two equal neighbours; a tune may well return after another.
    EXPECT_EQ(std::ranges::adjacent_find(tunes), tunes.end());
}

TEST_F(StartUpTest, NothingStartsOrRaisesMusicWhileItsSwitchIsOff) {
    Start(Returning);
    // With less than 2.5 seconds left, the tune runs out during the wait below, when the next one
    // would be due.
    ASSERT_TRUE(WaitUntil([] { return Music().Clip().Length() - Music().Position() < 2.5f; }, 300));
    // Read and dropped, so that the later check sees only what happens from here on.
    Events("music");
    User().EnableMusic(false);
    Wait(0.2f);
    Root().MusicManager().Mute(true, 1);
    // Ending a mute normally brings the volume back up; with the switch off it has to stay at
    // zero.
    Root().MusicManager().Mute(false, 1);
    Wait(10);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(Music().Volume(), 0);
    EXPECT_THAT(Events("music"), IsEmpty());

    User().EnableMusic(true);
    Wait(6);
    EXPECT_EQ(Music().Volume(), 0.5f);
}

}  // namespace
}  // namespace frame
