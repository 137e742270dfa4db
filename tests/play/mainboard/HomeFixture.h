/*
 * Lets a test start on the home screen, move between screens by the navigation bar and work
 * through dialogs as a player would. Changes to the profile have to come before the start.
 */
#pragma once

#include <gmock/gmock.h>

#include "mainboard/MainBoard.h"
#include "mainboard/screens/ScreensController.h"
#include "support/Level.h"

namespace support {

/// For scenarios that begin on the home screen.
class HomeFixture : public LevelTest {
protected:
    void StartAtHome() { Start(profile); }
    // PrepareProfile runs here, so a test that wants to override what it sets calls it first,
    // changes the profile and then uses the overload without arguments.
    void StartAtHome(int level, const std::vector<std::string>& unseen = {}) {
        PrepareProfile(level, unseen);
        StartAtHome();
    }

    /// By the name of its navigation button.
    void GoTo(const std::string& screen) {
        TapControl("Navigation/" + screen);
        Wait(0.7f);
    }
    // Returns once the dialog is gone, so a caller can check straight away which one comes next.
    void Close(ui::TypeDialog type, const std::string& control = "Close") {
        if (!WaitForDialog(type)) return;
        Wait(1);
        TapControl("DialogLayer/" + control);
        EXPECT_TRUE(WaitUntil([&] { return !IsOpen(type); }));
    }
    void SkipConversation() {
        if (!WaitForDialog(ui::TypeDialog::PersonsDialog)) return;
        Wait(1);
        // Skipping ends the talk but leaves the dialog open, so it still has to be closed.
        TapControl("PersonsDialog/Skip");
        Close(ui::TypeDialog::PersonsDialog);
    }

    static mainboard::ScreensController& Screens() { return *mainboard::TheBoard().ScreensController; }
    static std::vector<ui::TypeDialog> OpenDialogs() {
        std::vector<ui::TypeDialog> types;
        for (const auto& dialog : Dialogs().Dialogs()) types.push_back(dialog->GetTypeDialog());
        return types;
    }
};

}  // namespace support
