/*
 * Puts preferences storage to the test on a real temporary folder: values go in through one
 * Preferences object and are read back through a fresh one on the same file, so what counts is
 * what reached the disk. The failures are real too: damaged content is put in place beforehand, a
 * size limit on the process cuts a write short, and a forked writer is killed at work. Log lines
 * are gathered in a string, so that the report of a failure can be checked. The last test covers
 * the lock on a data folder.
 */
#include "platform/Preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/Logger.h"
#include "platform/Files.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

using testing::HasSubstr;

struct PreferencesTest : testing::Test, engine::Object {
    PreferencesTest() {
        engine::Logger::OnLine.Subscribe(this, [this](engine::LogLevel, std::string_view line) { log += line; });
    }
    std::string Stored(const std::string& key) { return Preferences(file).GetString(key, "absent"); }

    support::TemporaryFolder folder;
    std::filesystem::path file = folder / "prefs.json";
    std::string log;
};

/// Makes writes beyond a few bytes fail, as on a full disk.
struct FullDisk {
    // The member initialisers have run by now, so SIGXFSZ is already ignored when the limit drops;
    // otherwise a write beyond it would end the process instead of failing. The hard limit stays
    // as it was, which lets the destructor raise the soft one again.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit small{8, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit goes back up before the signal regains its handler. Log output to a redirected
    // stderr may have hit the limit as well, and its error flag would stay set.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
        std::clearerr(stderr);
    }
    rlimit before{};
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(PreferencesTest, ValuesAndDeletionsSurviveARestart) {
    {
        Preferences preferences(file);
        preferences.SetString("profile", "{\"name\": \"Ёж\"}\n");
        preferences.SetString("gone", "1");
        ASSERT_TRUE(preferences.Flush());
        // Nobody flushes after this, so the deletion has to reach the file by the time the block
        // ends.
        preferences.DeleteKey("gone");
    }
    EXPECT_EQ(Stored("profile"), "{\"name\": \"Ёж\"}\n");
    EXPECT_EQ(Stored("gone"), "absent");
}

TEST_F(PreferencesTest, UnreadableFilesAreSetAsideEachUnderItsOwnName) {
    // Cut short, empty, of the wrong root type, and with a number where a string belongs.
    const std::vector<std::string> damaged = {"{\"profile\": \"cut of", "", "[1]", "{\"profile\": 5}"};
    for (const std::string& content : damaged) {
        ASSERT_FALSE(ReplaceFile(file, content));
        Preferences preferences(file);
        EXPECT_FALSE(preferences.HasKey("profile"));
        preferences.SetString("profile", "new");
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(ReadFile(fmt::format("{}.unreadable-{}", file.string(), i + 1)), damaged[i]);
    }
    EXPECT_EQ(Stored("profile"), "new");
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    Preferences preferences(file);
    preferences.SetString("profile", "old");
    preferences.Flush();

    preferences.SetString("profile", "new");
    // The comma keeps the temporary FullDisk alive until the whole expression ends, so Flush runs
    // under the limit and the next line is free of it.
    const bool written = (FullDisk(), preferences.Flush());
    EXPECT_FALSE(written);
    EXPECT_THAT(log, HasSubstr("Failed to write"));
    EXPECT_EQ(Stored("profile"), "old");

    // No value is set again: the retry has to write what the failed flush left behind.
    preferences.RetryFailedWrite(5);
    EXPECT_EQ(Stored("profile"), "new");
}

TEST_F(PreferencesTest, AKillLeavesAWholeFile) {
    // The two differ in length and in letter, so a cut or mixed file equals neither.
    const std::string first(200'000, 'a'), second(100'000, 'b');
    Preferences(file).SetString("profile", first);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Preferences preferences(file);
            for (bool even = false;; even = !even) {
                preferences.SetString("profile", even ? first : second);
                preferences.Flush();
            }
        }
        // The delay grows from 5 ms to 25.9 ms over the rounds, so the kill lands at different
        // moments of a write.
        usleep(5000 + 1100 * round);
        kill(writer, SIGKILL);
        // The writer must be gone before the file is read.
        waitpid(writer, nullptr, 0);
        const std::string stored = Stored("profile");
        ASSERT_TRUE(stored == first || stored == second);
    }
}

TEST_F(PreferencesTest, ADataFolderServesOneGameAtATime) {
    {
        const FolderLock first(folder / "data");
        EXPECT_EQ(first.Problem(), "");
        EXPECT_THAT(FolderLock(folder / "data").Problem(), HasSubstr("already running"));
    }
    EXPECT_EQ(FolderLock(folder / "data").Problem(), "");

    ASSERT_FALSE(ReplaceFile(file, "{}"));
    EXPECT_THAT(FolderLock(file).Problem(), HasSubstr("cannot use"));
}

}  // namespace
}  // namespace platform
