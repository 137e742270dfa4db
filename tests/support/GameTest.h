#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Logger.h"
#include "frame/MainController.h"
#include "harness/Harness.h"
#include "harness/Inspection.h"
#include "state/User.h"
#include "support/TemporaryFolder.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogsController.h"

namespace support {

/// Plays the real game in a data folder of its own. A test fails when the engine logs an error, or when an asset or a
/// text is asked for in vain. `Wait`, `WaitUntil`, `Tap`, `Drag`, `PressKey` and `Away` come from the harness.
class GameTest : public testing::Test, public harness::Harness {
protected:
    GameTest();
    void TearDown() override;

    /// Launches the game and waits for the fade to lift. `profile` is the saved profile's JSON, or empty for a first
    /// launch; without a "timeStamp" it counts as saved just now.
    void Start(std::string_view profile = {});
    /// The same; it counts as saved just now.
    void Start(state::ProfileData profile);
    /// Quits, launches again and waits for the fade to lift.
    void Restart(float secondsAway = 0);
    /// Puts a value into the preferences, before `Start`.
    void Store(const std::string& key, const std::string& value);

    /// Waits for the control to come within reach and taps it; fails the test when it does not.
    /// `name` is the end of its path, such as "Close" or "Settings/Close".
    bool TapControl(std::string_view name, float timeout = 10);
    bool CanTap(std::string_view name) const { return harness::FindControl(name).has_value(); }

    static state::User& User() { return frame::Root().User(); }
    static ui::DialogsController& Dialogs() { return frame::Root().DialogsController(); }
    static bool IsOpen(ui::TypeDialog type) { return Dialogs().IsHaveDialog(type); }
    /// Null when it is not open.
    static ui::Dialog* Find(ui::TypeDialog type) { return Dialogs().SearchDialogByType(type); }
    /// The name of the open tutorial, or empty.
    static std::string Tutorial();
    /// Until that dialog takes input; fails the test when it never does.
    bool WaitForDialog(ui::TypeDialog type);

    /// Taps the farm's offer of that object and lets it unfold.
    void TapOffer(const std::string& object);
    static engine::Vec2 PartOfOffer(const std::string& object, const std::string& part);
    /// Drags an open offer's icon onto its target.
    void PayForOffer(const std::string& object) { Drag(PartOfOffer(object, "Icon"), PartOfOffer(object, "Target")); }

    std::vector<std::string> Texts() const;
    /// What the frontmost visible text of that name says; empty when there is none.
    std::string TextOf(std::string_view name) const;
    /// The names of what went to a sink, such as "sound", since the last call for that sink.
    std::vector<std::string> Events(std::string_view sink);
    /// The same, with their parameters.
    std::vector<platform::Activity> Activities(std::string_view sink);

    /// Runs a line of the driver and gives its answer as JSON; fails the test when the command fails.
    std::string Drive(std::string_view line);
    /// Writes NAME.png at half size into the folder named by ORVANTA_SHOTS; does nothing when that is not set.
    void Shot(std::string_view name);

    TemporaryFolder dataFolder;
    /// May be changed before `Start`.
    harness::Options options;

private:
    void WaitForFirstScreen();

    std::vector<platform::Activity> _unreadEvents;
    engine::LogLevel _printedLevel;
};

}  // namespace support
