/*
 * Plays a level with up to 1500 random taps and checks the board between them. TapSomething makes
 * one move and often does not wait at all. When the board takes taps, ExpectPlayable checks its
 * counts even while chips are flying, and now and then the test pauses and ExpectAtRest checks
 * positions as well. The random numbers are seeded with the level number, so a run makes the same
 * choices as long as the game answers alike.
 */
#include <map>

#include "engine/core/Random.h"
#include "harness/Inspection.h"
#include "level/hud/GameBoardInterface.h"
#include "play/level/BoardFixture.h"

namespace level {
namespace {

/// Taps faster than the animations run, so that moves, boosters and dialogs meet each other half-way.
class HastyPlayerTest : public BoardFixture, public testing::WithParamInterface<int> {
protected:
    void TapSomething() {
        const ChipList free = Model().GetChipsInMap(true, true);
        // About 85 of 100 taps go to a free chip while no dialog is open. The rest press some
        // control, which is how boosters and the settings come into play.
        if (CountDialogs() == 0 && !free.empty() && _random.Value() < 0.85f) {
            const auto inDeck = [](const ChipInfo* chip) {
                return Model().GetChipsInDeck(chip->ChipName, true, 2).size();
            };
            // Four times in five it takes the chip with the most of its kind already in the deck.
            // This completes triples, where purely random picks would soon fill the deck.
            const ChipInfo* chip = _random.Value() < 0.8f ? std::ranges::max(free, {}, inDeck) : _random.Pick(free);
            if (chip->View) support::TapChip(*this, *chip);
        } else if (CountDialogs() == 0 && !Board().IsEnable) {
            if (const auto play = harness::FindControl("Play")) Tap(play->point);
        } else {
            const auto controls = harness::ReachableControls();
            Tap(controls.empty() ? Vec2(0, 700) : _random.Pick(controls).point);
        }
        // Seven times in ten there is no wait, so the next tap falls into the running animation.
        Wait(_random.Value() < 0.7f ? 0 : _random.Range(0.f, 0.6f));
    }

    /// Whenever the board takes taps the level can be finished: by a move, and with whole triples.
    static void ExpectPlayable() {
        const ChipList inDeck = Model().GetChipsInDeck(true);
        EXPECT_EQ(Board().Deck->GetChips(true).size(), inDeck.size());
        EXPECT_EQ(Board().ChipObjects.size(), Model().GetUnremovedChips().size());
        EXPECT_FALSE(Board().ChipObjects.empty());
        std::map<std::string, int> counts;
        // Deck and board are counted together: with two of a name in the deck, the board must hold
        // one, four or seven more.
        for (const ChipInfo* chip : Model().GetAllChips(true, false)) ++counts[chip->ChipName];
        for (const auto& [name, count] : counts) EXPECT_EQ(count % 3, 0) << name;
        // Three alike that are still waiting in the deck would mean that a match was missed.
        for (const ChipInfo* chip : inDeck) EXPECT_LT(Model().GetChipsInDeck(chip->ChipName, true, 3).size(), 3u);
    }

    static void ExpectAtRest() {
        ExpectBoardInOrder();
        EXPECT_TRUE(Board().Deck->CheckAvailableEmptySpace(false));
        EXPECT_FALSE(Board().Deck->IsInWarningState());
        EXPECT_TRUE(Board().GameBoardInterface->IsBottomHudShown);
        const ChipViews deck = Board().Deck->GetChips(false);
        for (std::size_t i = 0; i < deck.size(); ++i) {
            const Node* slot = harness::FindNode("Deck/Slot" + std::to_string(i + 1));
            EXPECT_NEAR(deck[i]->GetNode().Position().x, slot->Position().x, 0.5f) << "place " << i;
            EXPECT_NEAR(deck[i]->GetNode().LocalScale().x, 1, 0.001f);
            EXPECT_EQ(deck[i]->GetSortingLayer(), "GameBoardInterface");
        }
    }

    static bool TakesTaps() { return Board().StateBoard == frame::StateBoard::Complete && CountDialogs() == 0; }

    Random _random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(HastyPlayerTest, NeverLeavesTheBoardInDisorder) {
    profile.countCoins = 100'000;
    profile.unlimitedHeartsTime = 86400;
    profile.undoCount = profile.boomerangCount = profile.shuffleCount = profile.bombCount = profile.addSlotCount = 20;
    Play(GetParam());

    int rests = 0;
    for (int tap = 1; tap <= 1500 && !HasFailure(); ++tap) {
        SCOPED_TRACE(testing::Message() << "tap " << tap);
        TapSomething();
        if (!TakesTaps()) continue;
        ExpectPlayable();
        // Only about one check in ten goes on to the slow one, so that most taps still follow each
        // other closely.
        if (_random.Value() > 0.1f) continue;
        Wait(2.5f);
        // Asked again because the pause can change things, as when the time runs out and a dialog
        // opens.
        if (!TakesTaps()) continue;
        ExpectAtRest();
        ++rests;
    }
    // Guards against a run that passes because it spent its taps in dialogs and hardly checked
    // anything.
    EXPECT_GT(rests, 5) << "The player was hardly ever in a level";
}

// Against the clock, and in three parts with season-pass keys.
INSTANTIATE_TEST_SUITE_P(FromLevel, HastyPlayerTest, testing::Values(16, 30));

}  // namespace
}  // namespace level
