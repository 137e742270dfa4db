/*
 * Carries a booster from the button press to its effect on the board. UseBooster checks and
 * charges, StartBooster picks the chips and makes the changes that cannot wait, and the dialog it
 * opens later calls the matching action here. The board's state guards the sequence: a booster
 * starts only in Complete, and a shuffle leaves that state until FinishShuffle restores it. The
 * last part introduces new boosters between levels and makes the introduced one free for the
 * attempt.
 */
#include "level/boosters/BoardBoosters.h"

#include "devtools/TestManager.h"
#include "frame/CommonFunctions.h"
#include "frame/MainController.h"
#include "frame/audio/VibrationController.h"
#include "frame/extensions/Lists.h"
#include "level/GameBoard.h"
#include "level/boosters/ActionBoosterDialog.h"
#include "level/boosters/BoosterNames.h"
#include "level/boosters/BuyBoostersDialog.h"
#include "level/boosters/DescriptionBoosterDialog.h"
#include "level/chips/ChipObject.h"
#include "level/chips/ChipsLayer.h"
#include "level/deck/Deck.h"
#include "level/hud/GameBoardInterface.h"
#include "services/analytics/AppsflyerProvider.h"
#include "state/User.h"
#include "ui/dialog/DialogsController.h"
#include "ui/widgets/Motion.h"

namespace level {

using frame::Root;
using frame::StateBoard;
using services::AppsflyerProvider;
using ui::TypeDialog;

namespace {

constexpr std::string_view LastIntroductionFlag = "last_level_shown_booster_description";
// With these values an introduction at level 3 rules out level 4 and allows the next at level 5.
constexpr int FirstLevelWithBoosters = 3, LevelsBetweenIntroductions = 2, CountGiftedBoosters = 2;
/// A chip that comes back should be seen before it can be tapped away again.
constexpr float RestTime = 0.5f;

// Leaves a flag that is already set as it is.
void MarkShown(const std::string& flag) {
    if (!Root().User().IsHaveFlag(flag)) Root().User().SetFlag(flag, "shown");
}

/// From its place almost twice around a world point and back, in the space of the chip's parent.
std::vector<Vec2> BuildShufflePath(const Node& chip, Vec2 center) {
    const Vec2 toCenter = center - chip.Position();
    const float angle = NormalizeDegrees(-glm::degrees(std::atan2(toCenter.y, toCenter.x)));
    // Each chip draws its own radius, so the whirl is a broad band and not a single ring.
    const auto radius = static_cast<float>(Random::Shared().Range(100, 300));
    std::vector<Vec2> path{chip.Position()};
    frame::Accept(path, frame::GetPointsOnCircle(center, radius, angle + 45, angle + 45, 356));
    frame::Accept(path, frame::GetPointsOnCircle(center, radius, angle + 45, angle - 45, 358));
    path.push_back(chip.Position());
    // The points so far are in world space, but the tween moves the chip within its parent, so the
    // chip must have one.
    const Affine toParent = chip.Parent()->World().Inverse();
    for (Vec2& point : path) point = toParent * point;
    return path;
}

}  // namespace

// Undo needs a recorded move, Boomerang a chip in the deck, and AddSlot a deck whose extra slot is
// not open yet. Shuffle and Bomb have no condition of their own.
bool BoardBoosters::CheckIfUseBoostersIsAvailable(TypeBooster type) const {
    switch (type) {
        case TypeBooster::Undo: return _board.GameProgress.CheckIfUndoIsAvailable();
        case TypeBooster::Boomerang: return !_board.Deck->GetChips(true).empty();
        case TypeBooster::AddSlot: return !_board.Deck->AdditionalSlotAvailable();
        default: return type != TypeBooster::None;
    }
}

// The stock is checked before the board, so a player who has none is offered a purchase even when
// the booster could not be used right now. Nothing is charged until both checks have passed, and a
// refusal returns false with the stock untouched.
bool BoardBoosters::UseBooster(TypeBooster type) {
    // A tutorial's press arrives late, when the level may be over.
    if (type == TypeBooster::None || _board.StateBoard != StateBoard::Complete) return false;
    state::User& user = Root().User();
    // A free booster skips both the stock check and the charge, however often it is used in this
    // attempt.
    const bool isFree = type == _board.GameProgress.FreeBooster;
    if (!isFree && user.GetCountBooster(type) <= 0) {
        Root().DialogsController().Open<BuyBoostersDialog>(TypeDialog::BuyBoosters, 0, type);
        return false;
    }
    if (!CheckIfUseBoostersIsAvailable(type)) {
        _board.GameBoardInterface->CreateWarningPanel(type);
        return false;
    }

    if (!isFree) user.DecrementCountBooster(type, 1, true);
    const int level = user.GetCurrentLevelId();
    AppsflyerProvider::BoosterUsed(false, static_cast<int>(type), level, AppsflyerProvider::BalanceId(level));
    // Who has used it needs neither the introduction nor the tutorial.
    MarkShown(DescriptionFlag(type));
    MarkShown(FirstUseFlag(type));
    if (type != TypeBooster::Undo) _board.GameProgress.OnUseBooster(type);
    // StartBooster is an argument, so it runs before the dialog opens: the chips are chosen and
    // the board is prepared by the time Init receives them.
    Root().DialogsController().Open<ActionBoosterDialog>(TypeDialog::ActionBooster, 0, type, StartBooster(type));
    return true;
}

ChipViews BoardBoosters::StartBooster(TypeBooster type) {
    switch (type) {
        case TypeBooster::Undo: return UseUndo();
        case TypeBooster::Boomerang: return _board.Deck->GetLastChips(3, true);
        // Leaving Complete here already blocks a second booster while the dialog is still opening.
        case TypeBooster::Shuffle: _board.StateBoard = StateBoard::None; return _board.ChipObjects;
        case TypeBooster::Bomb: return UseBomb();
        default: return {};
    }
}

// Takes the latest move off the record and gives the chip its old coordinates at once; the visible
// flight waits for ActionUndo. Without a move the list is empty, which the dialog allows for.
ChipViews BoardBoosters::UseUndo() {
    const std::optional<UndoInfo> move = _board.GameProgress.PopUndo();
    if (!move) return {};
    _board.MoveChipToBoard(*move->ChipObject, move->Coordinates);
    return {move->ChipObject};
}

// Flattens the chosen chains into one list, the same one that the dialog gathers in a ring and
// ActionBomb collects. Each of these chips must have a view.
ChipViews BoardBoosters::UseBomb() {
    ChipViews chips;
    for (const ChainInfo& chain : _board.ChipsController.GetChainsForBomb()) {
        for (const ChipInfo* chip : chain.Chips) {
            chip->View->UpdateLockedState(false, true);
            chips.push_back(chip->View);
        }
    }
    return chips;
}

void BoardBoosters::ActionUndo(ChipObject& chip) {
    Root().VibrationController().MediumImpactVibration();
    _board.FlyChipToBoard(chip, RestTime);
}

void BoardBoosters::ActionBoomerang(const ChipViews& chips) {
    for (const auto& chip : chips) {
        // The flight is given no target, so the chip's new place has to be settled first, as
        // UseUndo does for a single chip.
        _board.MoveChipToReturnSpot(*chip);
        Root().VibrationController().MediumImpactVibration();
        _board.FlyChipToBoard(*chip, RestTime);
    }
}

// The chips are shuffled in the data straight away, but their pictures stay old until
// ShowShuffledNames. With 100 chips the last sets off at 0.99 s and the pictures change at 1.2 s,
// while the first chip is on its way until 2 s.
void BoardBoosters::ActionShuffle(Vec2 centerPos) {
    constexpr float Step = 0.01f;
    _board.StateBoard = StateBoard::Shuffle;
    _board.ChipsController.ShuffleChips(Root().User().GetCurrentGameDifficulty());
    const auto circle = [&](const Ref<ChipObject>& chip, float delay, const Callback& done) {
        chip->MoveTweenToPosition(BuildShufflePath(chip->GetNode(), centerPos), 2, delay, done, Ease::OutQuad);
    };
    ui::Stagger(_board.ChipObjects, 0, Step, circle, {this, &BoardBoosters::FinishShuffle});
    // The pictures change once every chip is in the whirl, where nobody can follow them.
    DelayedCall(this, Step * static_cast<float>(_board.ChipObjects.size()) + 0.2f, &BoardBoosters::ShowShuffledNames);
}

void BoardBoosters::ShowShuffledNames() {
    for (const auto& chip : _board.ChipObjects) chip->UpdateVisualization(false);
    _board.UpdateLockedStateChips(false);
}

void BoardBoosters::FinishShuffle() {
    // Another state means that the board has moved on during the whirl, so its chips and state are
    // left alone.
    if (_board.StateBoard != StateBoard::Shuffle) return;
    for (const auto& chip : _board.ChipObjects) {
        _board.PutChipInLayer(*chip);
        // Puts the chip exactly on its own place, whatever the path left over.
        chip->GetNode().SetLocalPosition(chip->Info().CreatePosition);
    }
    // Boosters are accepted again from here on.
    _board.SetStateBoard(StateBoard::Complete);
}

// The locks, the layout and the check for a passed level come after the loop, so they see the
// board with all the bombed chips gone.
void BoardBoosters::ActionBomb(const ChipViews& chips) {
    for (const auto& chip : chips) {
        // Two orders lower, so the blast appears behind its chip.
        _board.PlayBlastAnimation(*chip, chip->GetSortingLayer(), chip->GetSortingOrder() - 2);
        _board.CollectChip(*chip);
    }
    _board.UpdateLockedStateChips(true);
    _board.ChipsLayer->UpdateScaleAndPosition(true);
    _board.CheckIfLevelIsPassed();
}

void BoardBoosters::ActionAddSlot() {
    _board.Deck->EnableAdditionalSlot(true);
}

void BoardBoosters::PlayBashEffect() {
    // Finishing a running shake first keeps the board from drifting.
    _moveBoardLtd.Complete();
    Node& node = _board.GetNode();
    // One sine wave: 5 to the left at phase 90, 5 to the right at 270. At 360 the stored x is set
    // directly, because the computed sine is not exactly 0 there.
    _moveBoardLtd = TweenValue(this, 0.f, 360, 0.2f, [&node, x = node.LocalPosition().x](float phase) {
        node.SetLocalPositionX(phase == 360 ? x : x - 5 * std::sin(glm::radians(phase)));
    });
}

// Each way out runs onComplete, so the caller can wait for it whether or not anything is shown.
void BoardBoosters::CheckNeedShowDescriptionBooster(const Callback& onComplete) {
    state::User& user = Root().User();
    const int level = user.GetCurrentLevelId();
    const bool tooSoon = user.IsHaveFlag(LastIntroductionFlag) &&
                         level - user.GetFlagInt(LastIntroductionFlag) < LevelsBetweenIntroductions;
    if (Root().TestManager().IsRun() || level < FirstLevelWithBoosters || tooSoon) return onComplete();
    // Recorded before the search, so the level counts even if no booster is left to introduce.
    user.SetFlag(LastIntroductionFlag, level);

    // The first booster without a description flag. UseBooster sets that flag too, so one that the
    // player has already used is passed over.
    const auto type =
        std::ranges::find_if(AllBoosters, [&](TypeBooster each) { return !user.IsHaveFlag(DescriptionFlag(each)); });
    if (type == AllBoosters.end()) return onComplete();
    _board.GameProgress.FreeBooster = *type;
    // Set before the dialog opens, so neither the introduction nor the gift is repeated if it
    // fails to open.
    MarkShown(DescriptionFlag(*type));
    user.IncrementCountBooster(*type, CountGiftedBoosters, true);

    auto* dialog = Root().DialogsController().Open<DescriptionBoosterDialog>(TypeDialog::DescriptionBooster, 1, *type);
    if (!dialog) return onComplete();
    dialog->OnHideComplete.Subscribe(onComplete);
}

void BoardBoosters::OnDescriptionBooster(TypeBooster type) {
    // The other boosters can be tried at once, so their tutorial goes on from here.
    if (!IsTaughtAfterFirstMove(type)) _board.GameBoardTutorial.OnDescriptionBooster(type);
}

}  // namespace level
