/*
 * Checks what the game learns from the device: time, language, country and an installation id, and
 * which addresses it will open. The clock runs on a made-up local time and uptime that the test
 * moves by hand. Clock and id keep their state in a temporary folder, so making a new object on
 * the same folder acts as a restart.
 */
#include "platform/Platform.h"

#include "platform/desktop/Desktop.h"
#include "platform/desktop/SystemClock.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

TEST(SystemClockTest, TrustedTimeIgnoresChangesOfTheDeviceClock) {
    const support::TemporaryFolder folder;
    Timestamp local = 1'000'000, uptime = 500;
    const auto start = [&](const char* bootId) {
        return SystemClock(folder / "clock.json", {[&] { return local; }, [&] { return uptime; }, bootId});
    };
    // Real time moves both clocks; a change to local alone stands for someone setting the device
    // clock.
    const auto pass = [&](Timestamp time) { local += time, uptime += time; };

    {
        const SystemClock clock = start("first");
        local += MillisecondsPerDay;
        pass(100);
        EXPECT_EQ(clock.TrustedNow(), 1'000'100) << "changed while the game runs";
        EXPECT_EQ(clock.LocalNow(), local);
    }
    local += MillisecondsPerDay;
    pass(100);
    // The boot id is the same, so uptime measures the gap: 600 to 700 adds 100, and the extra day
    // is ignored.
    EXPECT_EQ(start("first").TrustedNow(), 1'000'200) << "changed between runs";

    pass(5000);
    uptime = 10;
    // Uptime restarted with the new boot id, so the 5000 come from the local clock. The extra day
    // stays out because the previous clock stored the local time it saw.
    EXPECT_EQ(start("second").TrustedNow(), 1'005'200) << "after a reboot";
}

TEST(DeviceTest, ReadsLanguageAndCountryFromTheLocale) {
    using enum SystemLanguage;
    // The encoding after the dot and the part after the at sign are ignored. An unsupported
    // language still gives its country, and C or an empty locale means English with none.
    const std::tuple<const char*, SystemLanguage, const char*> cases[] = {{"de_AT.UTF-8", German, "at"},
                                                                          {"fr_BE@euro", French, "be"},
                                                                          {"be_BY", Belarusian, "by"},
                                                                          {"ru", Russian, ""},
                                                                          {"ja_JP.UTF-8", Other, "jp"},
                                                                          {"C.UTF-8", English, ""},
                                                                          {"", English, ""}};
    for (const auto& [locale, language, country] : cases) {
        Device device;
        device.SetLocale(locale);
        EXPECT_EQ(device.language, language) << locale;
        EXPECT_EQ(device.country, country) << locale;
    }
}

TEST(DeviceTest, EachInstallationKeepsItsOwnId) {
    const support::TemporaryFolder one, other;
    const std::string id = DescribeThisDevice(one.Path()).id;
    // The id is stored in the folder, so the second call has to read it back rather than make a
    // new one.
    EXPECT_EQ(DescribeThisDevice(one.Path()).id, id);
    EXPECT_NE(DescribeThisDevice(other.Path()).id, id);
}

TEST(ShellTest, OpensOnlyLinks) {
    Shell shell;
    EXPECT_TRUE(shell.OpenUrl("https://example.org/?a=1&b=$(x)"));
    EXPECT_TRUE(shell.OpenUrl("mailto:help@example.org"));
    // An empty text, an option, a plain path and a file address are all turned down; the accepted
    // ones start with https or mailto.
    for (const char* other : {"", "--help", "/usr/bin/env", "file:///etc/passwd"}) EXPECT_FALSE(shell.OpenUrl(other));
}

}  // namespace
}  // namespace platform
