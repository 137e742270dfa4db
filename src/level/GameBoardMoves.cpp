/*
 * Carries a chip from a tap into the deck, back to the board, or out of the game. A tap shakes the
 * pile over a locked chip, or sends a free one to `AddChipInDeck`, which then checks for a win and
 * after that for a loss. The way back has two steps: `MoveChipToBoard` changes the model and the
 * lists, and `FlyChipToBoard` moves the view. The chip model, the deck, `ChipObjects` and the undo
 * list must change together, or they disagree about where a chip is.
 */
#include "engine/controls/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Prefab.h"
#include "frame/MainController.h"
#include "frame/audio/SoundManager.h"
#include "frame/audio/VibrationController.h"
#include "level/GameBoard.h"
#include "level/boosters/BoosterNames.h"
#include "level/chips/ChipBlast.h"
#include "level/chips/ChipObject.h"
#include "level/chips/ChipsLayer.h"
#include "level/deck/Deck.h"
#include "ui/dialog/DialogsController.h"
#include "ui/widgets/Motion.h"

namespace level {

using frame::Root;

namespace {

/// The topmost chip under the pointer, or null.
ChipObject* GetClickedNearestChip() {
    ChipObject* nearest = nullptr;
    for (const Hit& hit : Physics::CircleCast(Input::Position(), 5, {0, 1}, 1, ChipsLayer::Name)) {
        auto* chip = hit.node->Get<ChipObject>();
        // Hits without a chip are skipped. Of orders 12 and 30 the chip with 30 wins; on a tie the
        // first hit stays.
        if (chip && (!nearest || chip->GetSortingOrder() > nearest->GetSortingOrder())) nearest = chip;
    }
    return nearest;
}

}  // namespace

// An open dialog blocks taps, except while a tutorial is open that needs them.
bool GameBoard::IsDialogBlockClickOnChip() const {
    return Root().DialogsController().GetCountDialogs() > 0 && !GameBoardTutorial.IsPlayedOnBoard();
}

void GameBoard::CheckClickOnChip() {
    if (!Input::WentDown() || IsDialogBlockClickOnChip()) return;
    const ChipObject* chip = GetClickedNearestChip();
    // Chips in motion are turned away here and not in `ClickOnChip`, so a direct call still acts
    // on them.
    if (chip && !chip->Info().IsMove) ClickOnChip(chip->Info());
}

void GameBoard::ClickOnChip(const ChipInfo& chipInfo) {
    if (!chipInfo.View || chipInfo.InDeck || chipInfo.IgnoreTimeLeft > 0) return;
    if (ChipsController.CheckIfChipIsLocked(chipInfo)) {
        ClickByLockedChip(*chipInfo.View);
    } else {
        ClickByUnlockedChip(*chipInfo.View);
    }
    // Sounds for locked chips too, and when the deck had no room.
    Root().SoundManager().PlaySound("select_chip");
}

void GameBoard::ClickByLockedChip(ChipObject& chip) {
    // The shake runs up through the pile, to show what is in the way.
    ChipList pile{&chip.Info()};
    // `pile` grows while it is walked, so the loop goes by index; a push may move the storage and
    // break iterators. The search keeps a chip that covers several others from being added twice.
    // The fourth chip found starts 0.06 seconds after the first.
    for (std::size_t i = 0; i < pile.size(); ++i) {
        if (pile[i]->View) pile[i]->View->PlayLockAnimation(0.02f * static_cast<float>(i));
        for (ChipInfo* above : ChipsController.GetOverlappedChips(true, *pile[i])) {
            if (std::ranges::find(pile, above) == pile.end()) pile.push_back(above);
        }
    }
}

void GameBoard::ClickByUnlockedChip(ChipObject& chip) {
    chip.PlaySelectAnimation();
    // A full deck leaves the board unchanged, so the hint timer, the locks and the layout stay as
    // they are.
    if (!AddChipInDeck(chip)) return;
    _timeElapsedSinceLastMove = 0;
    UpdateLockedStateChips(true);
    ChipsLayer->UpdateScaleAndPosition(true);
}

bool GameBoard::AddChipInDeck(ChipObject& chip) {
    if (!Deck->CheckAvailableEmptySpace(true)) return false;
    // Recorded while the chip still has its board coordinates, which an undo needs.
    GameProgress.PushUndo({chip, chip.Info().Coordinates});
    GameProgress.OnChipCollectionStarted();
    const TypeBooster introduced = GameProgress.FreeBooster;
    // The exchange comes first, so the flag is cleared by the first move whether or not a booster
    // is taught.
    if (std::exchange(_isFirstMove, false) && IsTaughtAfterFirstMove(introduced)) {
        GameBoardTutorial.OnDescriptionBooster(introduced);
    }

    chip.EnableInteractivity(false);
    std::erase(ChipObjects, &chip);
    // Has to precede `CheckIfLevelIsPassed`, which looks for remaining chips in the model.
    ChipsController.MoveChipToDeck(chip.Info());
    Deck->AddChip(chip);
    CheckIfLevelIsPassed();

    // Asked again because this chip may have taken the last place; the loss then comes with this
    // move, not with the next tap.
    if (!Deck->CheckAvailableEmptySpace(true)) {
        SetIgnoreTime(2);
        Deck->UpdateWarningState();
        LoseLevel();
        OpenLoseDialog(1.5f);
    }
    // True even if the move lost the level: the chip did leave the board.
    return true;
}

void GameBoard::RemoveChipFromBoard(ChipObject& chip, bool smoothly, float delay, Callback onComplete) {
    // Undo entries point to the view, which the pool may hand out again for another chip.
    GameProgress.RemoveUndoInfo(chip);
    ChipsController.RemoveChip(chip.Info());
    std::erase(ChipObjects, &chip);
    const Callback putAway(&chip, [this, &chip, onComplete] {
        ChipObjectPool.Return(chip);
        onComplete();
    });
    // The delay has no effect here, and `onComplete` runs before the call returns.
    if (!smoothly) return putAway();
    chip.PlayHideAnimation(true, TimeToHideChip, delay, putAway);
}

// `chips` must not be `ChipObjects` itself, because each removal erases from that list. Callers
// pass a separate list, as `ClearBoard` does.
void GameBoard::RemoveChipsFromBoard(bool smoothly, float delay, const Callback& onComplete, const ChipViews& chips) {
    const auto remove = [&](const Ref<ChipObject>& chip, float ownDelay, const Callback& done) {
        RemoveChipFromBoard(*chip, smoothly, ownDelay, done);
    };
    ui::Stagger(chips, delay, 0.05f, remove, onComplete);
}

void GameBoard::CollectChip(ChipObject& chip) {
    GameProgress.OnChipCollectionStarted();
    GameProgress.OnCollectedChip(chip.Info());
    if (chip.Info().InDeck) {
        // The model looks for it in the deck only while it is marked as being there.
        ChipsController.RemoveChip(chip.Info());
        ReturnChipFromDeck(chip);
    }
    // The view goes back to the pool within this call, so the caller should not use the chip
    // afterwards.
    RemoveChipFromBoard(chip, false);
}

void GameBoard::ReturnChipFromDeck(ChipObject& chip) {
    Deck->ReturnChip(chip);
    Deck->UpdateWarningState();
}

void GameBoard::MoveChipToBoard(ChipObject& chip, Coordinates coordinates) {
    ChipsController.MoveChipToBoard(chip.Info(), coordinates);
    ReturnChipFromDeck(chip);
    // The chip is back already, so a later undo must not try to return it again.
    GameProgress.RemoveUndoInfo(chip);
    ChipObjects.emplace_back(chip);
    chip.ChangeLayer(ChipsLayer->GetSortingLayerById(chip.Info().Coordinates.layer));
}

void GameBoard::MoveChipToReturnSpot(ChipObject& chip) {
    chip.Info().MinimumShift = true;
    MoveChipToBoard(chip, ChipsController.GetCoordinatesForBoomerang());
}

// Needs the chip's new place to be set already, since it flies to `CreatePosition`. The flight
// takes 0.5 seconds, so with a `restTime` of 1 the chip joins its layer after 1.5. Locks are
// updated on landing, not at the start.
void GameBoard::FlyChipToBoard(ChipObject& chip, float restTime) {
    chip.ScaleToNormal();
    const Callback landed(&chip, [this, &chip, restTime] {
        chip.Info().SetIgnoreTime(restTime);
        chip.SetDelayedCall(restTime, {this, [this, &chip] { PutChipInLayer(chip); }});
        ChipsLayer->UpdateScaleAndPosition(true);
        UpdateLockedStateChips(true);
    });
    chip.MoveToPosition(chip.Info().CreatePosition, 0.5f, 0, landed);
}

void GameBoard::PutChipInLayer(ChipObject& chip) {
    ChipInfo& info = chip.Info();
    // A chip that is in the deck by the time the delayed call comes must keep the deck's parent
    // and order.
    if (info.InDeck) return;
    info.WasChangedCoordinates = false;
    Node& layer = ChipsLayer->GetSortingLayerById(info.Coordinates.layer);
    // All layers share one origin.
    chip.GetNode().SetParent(layer, false);
    chip.SetSortingLayerAndOrder(ChipsLayer::Name, ChipModel::GetSortingOrderChipByCoordinates(info.Coordinates));
}

// Covers only the views on the board. It has to run again after a change in the model, since the
// views do not ask by themselves.
void GameBoard::UpdateLockedStateChips(bool smoothly) {
    for (const auto& chip : ChipObjects) {
        chip->UpdateLockedState(ChipsController.CheckIfChipIsLocked(chip->Info()), smoothly);
    }
}

void GameBoard::PlayBlastAnimation(const ChipObject& chip, std::string_view sortingLayer, int sortingOrder) {
    if (auto* blast = Prefab("Prefabs/GameBoard/Particles/ChipBlast").Instantiate<ChipBlast>(GetNode())) {
        blast->GetNode().SetPosition(chip.GetNode().Position());
        blast->SetSortingLayerAndOrder(sortingLayer, sortingOrder);
        blast->Play();
    }
    // Felt even when the blast could not be created.
    Root().VibrationController().SoftImpactVibration();
}

}  // namespace level
