#pragma once

#include "level/chips/ChipObject.h"
#include "level/deck/Deck.h"
#include "support/Level.h"
#include "support/Services.h"

namespace level {

using frame::Root;
using ui::TypeDialog;

/// Matches event parameters that include this one.
template <class T>
auto With(const char* name, T value) {
    return testing::Contains(testing::Pair(name, platform::Activity::Value(value)));
}

class BoardFixture : public support::LevelTest {
protected:
    static int CountDialogs() { return Dialogs().GetCountDialogs(); }
    static ChipModel& Model() { return Board().ChipsController; }

    void Play(int level) {
        StartLevel(level);
        support::WaitForChips(*this);
    }

    /// Until it is open and its opening animations are over.
    void WaitFor(TypeDialog type) {
        WaitForDialog(type);
        Wait(1);
    }
    void TapAndWait(std::string_view control) {
        TapControl(control);
        Wait(1);
    }

    /// Wins the level in play and answers the win dialog with continue.
    void WinAndContinue() {
        support::WinLevel(*this);
        TapAndWait("Win/Continue");
    }
    /// Fills the deck and turns the continue down for a restart.
    void LoseAndRestart() {
        support::WaitForChips(*this);
        support::LoseLevel(*this);
        WaitFor(TypeDialog::Lose);
        TapAndWait("Lose/Close");
        TapAndWait("Lose/Restart");
    }

    /// The parameters of each such event since the last call for that sink.
    std::vector<platform::Activity::Params> Sent(std::string_view sink, std::string_view name) {
        std::vector<platform::Activity::Params> found;
        for (const platform::Activity& activity : Activities(sink)) {
            if (activity.name == name) found.push_back(activity.params);
        }
        return found;
    }

    /// Taps a free chip for each name in turn, having first given it that picture.
    void TapAs(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            ChipInfo& chip = *Model().GetChipsInMap(true, true).front();
            chip.ChipName = name;
            chip.View->UpdateVisualization(false);
            support::TapChip(*this, chip);
        }
    }

    /// Taps its button and waits until it is done.
    void Use(std::string_view booster) {
        TapControl(booster);
        ASSERT_TRUE(WaitForDialog(TypeDialog::ActionBooster));
        for (int frame = 0; frame < 12; ++frame) {
            Wait(0.25f);
            Shot(std::string(booster) + "-" + std::to_string(10 + frame));
        }
        Wait(1.5f);
    }

    /// Every view rests on its chip's place, in the chips' own layer, and shows whether it is free.
    static void ExpectBoardInOrder() {
        EXPECT_EQ(Board().ChipObjects.size(), Model().GetChipsInMap(false, false).size());
        for (const auto& chip : Board().ChipObjects) {
            const ChipInfo& info = chip->Info();
            EXPECT_LT(glm::distance(chip->GetNode().LocalPosition(), info.CreatePosition), 0.1f);
            EXPECT_NEAR(chip->GetNode().LocalScale().x, 1, 0.001f);
            EXPECT_EQ(chip->GetSortingLayer(), "ChipsLayer");
            EXPECT_EQ(chip->GetSortingOrder(), ChipModel::GetSortingOrderChipByCoordinates(info.Coordinates));
            EXPECT_EQ(info.IsLocked, Model().CheckIfChipIsLocked(info));
            EXPECT_THAT(chip->GetNode().Name(), testing::StartsWith(info.ChipName));
        }
    }
};

}  // namespace level
