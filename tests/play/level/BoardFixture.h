#pragma once

#include "frame/MainController.h"
#include "level/chips/ChipObject.h"
#include "level/deck/Deck.h"
#include "state/User.h"
#include "support/Level.h"
#include "ui/dialog/DialogsController.h"

namespace level {

class BoardFixture : public support::LevelTest {
protected:
    static state::User& User() { return frame::Root().User(); }
    static int CountDialogs() { return frame::Root().DialogsController().GetCountDialogs(); }
    static ChipModel& Model() { return Board().ChipsController; }

    void Play(int level) {
        StartLevel(level);
        support::WaitForChips(*this);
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
        ASSERT_TRUE(WaitForDialog(ui::TypeDialog::ActionBooster));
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
