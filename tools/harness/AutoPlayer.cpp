/*
 * Plays the game by itself through taps and drags, as a player would. PlayUntil repeats one small
 * action until its condition holds, and after each it looks for new errors, too many losses or a
 * lack of progress. Act looks at the situation afresh every time and passes it to the method for
 * the level, the open dialog or the farm. No plan is kept between actions beyond the wish for a
 * next level and the loss last counted. When it gives up, the problem text describes what was on
 * the screen.
 */
#include "harness/AutoPlayer.h"

#include "dialogs/tutorial/TutorialController.h"
#include "engine/core/Enum.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "farm/Farm.h"
#include "farm/builder/BuilderObject.h"
#include "farm/builder/DragObject.h"
#include "farm/builder/DragTarget.h"
#include "farm/locations/Location.h"
#include "farm/objects/LocationObject.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "harness/Inspection.h"
#include "level/GameBoard.h"
#include "level/chips/ChipObject.h"
#include "level/deck/Deck.h"
#include "level_report/CarefulPlayer.h"
#include "mainboard/MainBoard.h"
#include "mainboard/screens/ScreensController.h"
#include "platform/local/Sheet.h"
#include "state/User.h"
#include "state/settings/GameSettings.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogsController.h"

namespace harness {

using farm::CurrentLocation;
using frame::Root;
using ui::TypeDialog;

namespace {

constexpr float TimeBetweenChips = 0.1f, TimeToLook = 0.25f;
/// Seconds without a sign of progress after which the player is stuck.
constexpr float Patience = 90;
// Added to the whole width and height of a covering chip, which makes a margin of 8 on each side.
constexpr float FingerWidth = 16;
constexpr int MaxLossesOnALevel = 50;

// Asked from the outside in, since there is no scene to ask before the controller has one. The
// loader is what shows while this is false.
bool HasBoards() {
    return frame::MainController::Instance && Root().HasMainScene() && Root().MainScene().IsInitialized();
}

/// The advert or the store's question, or null.
const engine::Node* OpenSheet() {
    for (const engine::Node* node : engine::Scene::Top().Children()) {
        if (node->IsActive() && node->Get<platform::Sheet>()) return node;
    }
    return nullptr;
}

// 0 stands for a level not yet known, and PlayUntil does not count leaving it as a win.
int CurrentLevel() {
    return frame::MainController::Instance ? Root().User().GetCurrentLevelId() : 0;
}

/// Changes with every move, building, conversation and tutorial, but not by opening and closing dialogs.
std::array<std::size_t, 3> Progress() {
    if (!HasBoards()) return {};
    return {static_cast<std::size_t>(CurrentLevel()), Root().User().Data().flags.size(),
            level::CurrentBoard().ChipObjects.size()};
}

/// The first offer that the stars suffice for, or null.
const farm::BuilderObject* AffordableOffer() {
    if (!CurrentLocation()) return nullptr;
    // Objects without a builder, and those whose builder still has to show its lock, cannot be
    // bought now and are passed over.
    for (const auto& object : CurrentLocation()->GetLocationObjectsAtAnAffordablePrice()) {
        if (object->BuilderObject && !object->BuilderObject->NeedLockShow()) return object->BuilderObject.Get();
    }
    return nullptr;
}

bool IsFarmBusy() {
    const farm::Location* location = CurrentLocation();
    return location && (location->CheckBuildNowObjects() || !location->CheckAllActionAfterBuildComplete());
}

bool IsAnyOfferOpen() {
    return CurrentLocation() && CurrentLocation()->IsAnyBuilderOpen();
}

// Nothing is left to do on the farm: no sheet, no unfinished purchase, no offer that the stars
// would pay for and none standing open. Settle builds on this.
bool IsHomeAtRest() {
    if (!HasBoards() || OpenSheet()) return false;
    const mainboard::MainBoard& board = mainboard::TheBoard();
    return board.CanChangeScreen() && board.ScreensController->CurrentScreenId() == mainboard::HomeScreenId &&
           !IsFarmBusy() && !AffordableOffer() && !IsAnyOfferOpen();
}

// Text for the message of GiveUp. It must work at any moment, so without boards it names the
// loader and goes straight to the controls.
std::string DescribeSituation() {
    std::string text = HasBoards() ? "" : "the loader";
    if (HasBoards()) {
        const level::GameBoard& board = level::CurrentBoard();
        text = board.IsEnable
                   ? fmt::format("the level board ({}, {} chips, {} in the deck)", engine::EnumName(board.StateBoard),
                                 board.ChipObjects.size(), board.Deck->GetChips(true).size())
                   : fmt::format("screen {} of the main board{}",
                                 mainboard::TheBoard().ScreensController->CurrentScreenId(),
                                 IsFarmBusy() ? " (a purchase is unfinished)" : "");
        if (!board.IsEnable && AffordableOffer()) text += ", wanting " + AffordableOffer()->GetNode().Name();

        const ui::DialogsController& dialogs = Root().DialogsController();
        for (const auto& dialog : dialogs.Dialogs()) {
            text += fmt::format(", dialog {} ({}{}{})", engine::EnumName(dialog->GetTypeDialog()),
                                engine::EnumName(dialog->GetStateDialog()), dialog->WillBeHide ? ", closing" : "",
                                dialog->IsLock() ? ", locked" : "");
        }
        if (const int queued = dialogs.GetCountDialogs() - dialogs.GetCountActiveDialogs()) {
            text += fmt::format(", {} queued", queued);
        }
        if (const std::string name = Root().TutorialController().OpenTutorialName(); !name.empty()) {
            text += ", tutorial " + name;
        }
    }
    text += "; within reach:";
    for (const Control& control : ReachableControls()) text += " " + control.path;
    return text;
}

/// Its middle, unless a chip of the same layer lies over that.
Vec2 PointOn(const level::ChipObject& chip) {
    const auto boundsOf = [](const level::ChipObject& view) {
        return view.GetNode().Get<engine::BoxCollider>()->WorldShape().bounds;
    };
    const engine::Rect face = boundsOf(chip);
    // Tries nine points, beginning with the middle. On a face 100 wide the columns are at 50, 15
    // and 85.
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const Vec2 point = face.min + face.Size() * Vec2(x, y);
            const auto hidesIt = [&](const auto& other) {
                const engine::Rect cover = boundsOf(*other);
                // Chips of a higher order count as covering too. The widened bounds also rule out
                // points close beside such a chip.
                return other != &chip && other->GetSortingOrder() >= chip.GetSortingOrder() &&
                       engine::Rect::Around(cover.Center(), cover.Size() + FingerWidth).Contains(point);
            };
            if (std::ranges::none_of(level::CurrentBoard().ChipObjects, hidesIt)) return point;
        }
    }
    // With all nine covered, the middle is as good as any.
    return face.Center();
}

/// Where no dialog has a control.
Vec2 EmptySpot() {
    return engine::Screen::FromTopLeft({5, engine::Screen::Height() / 2});
}

}  // namespace

// On false, `_problem` holds the reason. The condition is tested before the first action, so
// nothing is tapped if it holds already.
bool AutoPlayer::PlayUntil(const std::function<bool()>& isDone) {
    // Errors from before this call are not held against it; this count is also the index of the
    // first new one.
    const std::size_t errorsBefore = _game.Errors().size();
    auto progress = Progress();
    auto frameOfProgress = engine::Time::FrameCount();
    int level = CurrentLevel(), lossesBeforeLevel = _record.losses;

    // A pointer still held from earlier commands would spoil the first tap.
    if (engine::Input::IsDown()) _game.Up();
    while (!isDone()) {
        Act();
        if (_game.Errors().size() > errorsBefore) return GiveUp(_game.Errors()[errorsBefore]);
        // `level` takes the new value while `before` keeps the old one. Going from 12 to 13 adds a
        // win and starts the count of losses again.
        if (const int before = std::exchange(level, CurrentLevel()); before > 0 && level > before) {
            ++_record.wins;
            lossesBeforeLevel = _record.losses;
        }
        // Fifty losses on a level are allowed, and the next one ends the run.
        if (_record.losses - lossesBeforeLevel > MaxLossesOnALevel) return GiveUp("lost too often");
        if (const auto before = std::exchange(progress, Progress()); progress != before) {
            frameOfProgress = engine::Time::FrameCount();
        }
        // Counted in frames of the game and not in real time, so a slow machine does not look like
        // a stuck player.
        const float idle = static_cast<float>(engine::Time::FrameCount() - frameOfProgress) * Harness::FrameTime;
        if (idle > Patience) return GiveUp(fmt::format("no progress for {} s", Patience));
    }
    return true;
}

bool AutoPlayer::PlayToLevel(int level) {
    // True at once when the player is already at or past the level.
    return PlayUntil([level] { return CurrentLevel() >= level; });
}

// Clears the farm without starting another level. While the wish is off, PlayHome leaves Play
// alone, a win goes to the farm where it can, and a loss is closed. Home must then stay at rest
// for two seconds. The wish comes back even after a failure.
bool AutoPlayer::Settle() {
    _wantsNextLevel = false;
    // Some dialogs follow the one before only after a pause.
    const bool isSettled =
        PlayUntil([this] { return IsHomeAtRest() && !_game.WaitUntil([] { return !IsHomeAtRest(); }, 2); });
    _wantsNextLevel = true;
    return isSettled;
}

// Returns false so that PlayUntil can give up and return in one statement.
bool AutoPlayer::GiveUp(std::string_view reason) {
    _problem = fmt::format("{} at level {}, on {}", reason, CurrentLevel(), DescribeSituation());
    return false;
}

// One action, for whatever lies in front: a sheet hides the rest, a playable level comes before
// the dialogs, and home is what remains. Each path ends in a wait, because game time must pass for
// the next look to find something new.
void AutoPlayer::Act() {
    if (const engine::Node* sheet = OpenSheet()) {
        TapAny(sheet->Path(), {"CloseAd", "CancelPurchase"});
    } else if (!HasBoards()) {
        TapAny({}, {"Agree", "Next"});
    } else if (level::CurrentBoard().IsEnable && !level::CurrentBoard().IsDialogBlockClickOnChip()) {
        return PlayChip();
    } else if (const auto& dialogs = Root().DialogsController().Dialogs(); !dialogs.empty()) {
        // The last dialog of the list is answered first; those before it get their turn once it
        // has gone.
        Answer(*dialogs.back());
    } else {
        PlayHome();
    }
    _game.Wait(TimeToLook);
}

void AutoPlayer::PlayChip() {
    const level::GameBoard& board = level::CurrentBoard();
    // Tutorials that leave the chips open to taps never reach FollowTutorial, so they are noted
    // here.
    if (std::string name = Root().TutorialController().OpenTutorialName(); !name.empty()) {
        _record.tutorials.insert(std::move(name));
    }
    if (board.StateBoard == frame::StateBoard::Complete) {
        const level::ChipInfo* chip =
            level_report::CarefulPlayer::ChooseChip(board.ChipsController, board.Deck->GetMaxChipCount());
        // There may be no choice, or the chip may have no view or be moving. Then this turn just
        // waits.
        if (chip && chip->View && !chip->IsMove) _game.Tap(PointOn(*chip->View));
    }
    _game.Wait(TimeBetweenChips);
}

void AutoPlayer::PlayHome() {
    const mainboard::MainBoard& board = mainboard::TheBoard();
    // Nothing is tapped during a transition or a purchase; Act waits and looks again.
    if (!board.IsEnable || !board.IsIdle() || IsFarmBusy()) return;
    // The order matters: offers are on the home screen, and stars are spent before the next level
    // is begun. An open offer that cannot be paid for is folded by a tap beside it.
    if (board.ScreensController->CurrentScreenId() != mainboard::HomeScreenId) {
        TapAny({}, {"Close", "Navigation/Buttons/Home"});
    } else if (const farm::BuilderObject* offer = AffordableOffer()) {
        Build(*offer);
    } else if (IsAnyOfferOpen()) {
        _game.Tap(EmptySpot());
    } else if (_wantsNextLevel) {
        TapAny({}, {"Play"});
    }
}

void AutoPlayer::Build(const farm::BuilderObject& offer) {
    const engine::Node& node = offer.GetNode();
    if (offer.LockDrag) return;
    // Buying takes at least two turns. This one opens the panel and waits, and a later one finds
    // it open and drags.
    if (!offer.IsOpen()) {
        // Another offer's open panel may cover this one, and folds at a tap beside it.
        if (!TapAny(node.Name(), {"Button"}) && IsAnyOfferOpen()) _game.Tap(EmptySpot());
        return _game.Wait(1);
    }
    _game.Drag(node.GetInChildren<farm::DragObject>(true)->GetNode().Position(),
               node.GetInChildren<farm::DragTarget>(true)->GetNode().Position());
}

void AutoPlayer::Answer(const ui::Dialog& dialog) {
    const TypeDialog type = dialog.GetTypeDialog();
    // Noted before the check for input, so that a dialog counts even if it closes without an
    // answer.
    _record.dialogs.insert(type);
    if (!dialog.TakesInput()) return;
    const std::string path = dialog.GetNode().Path();

    if (type == TypeDialog::Tutorial) return FollowTutorial();
    if (type == TypeDialog::Lose) return AnswerLose(dialog);
    if (type == TypeDialog::Win && !_wantsNextLevel) {
        // The farm button comes a moment after the other.
        if (FindControl(path + "/Continue")) _game.Wait(0.5f);
        // Without a farm button the general answer below applies.
        if (TapAny(path, {"Farm"})) return;
    }
    if (type == TypeDialog::BuyHearts && !Root().User().IsHaveCountHearts(1)) {
        ++_record.waitsForHearts;
        // Stays away long enough for a full set: with five hearts at 1800 each, that is 9000.
        return _game.Away(
            static_cast<float>(Root().User().GetMaxCountHearts() * state::User::GetNeedTimeToRegenerateHearts()));
    }
    // Skip is tried first and Take last. A dialog with none of these gets a tap beside it.
    if (!TapAny(path, {"Skip", "Continue", "Close", "Take"})) _game.Tap(EmptySpot());
}

void AutoPlayer::AnswerLose(const ui::Dialog& dialog) {
    // The same dialog may be answered over several turns. `_loss` remembers it, so it adds one
    // loss.
    if (std::exchange(_loss, &dialog) != &dialog) ++_record.losses;
    const int bought = level::CurrentBoard().GameProgress.GetCountBuyReturnThreeChipsInDeck();
    const int price = Root().GameSettings().PriceSettings.GetPriceRemoveThreeChips(bought);
    const std::string path = dialog.GetNode().Path();
    // One second chance is worth its price; after that a fresh deal is the better bet.
    if (bought == 0 && Root().User().IsHaveCountCoins(price) && TapAny(path, {"Continue"})) return;
    // When settling, the first test is already true and Restart is not tried. Otherwise Close is
    // the way out if there is no Restart.
    if (!_wantsNextLevel || !TapAny(path, {"Restart"})) TapAny(path, {"Close"});
}

void AutoPlayer::FollowTutorial() {
    const std::string name = Root().TutorialController().OpenTutorialName();
    _record.tutorials.insert(name);
    // This tutorial wants a drag, which the taps below cannot give.
    if (name == "first_build" && AffordableOffer()) return Build(*AffordableOffer());
    // A tutorial either goes on at a tap anywhere, or covers every control but the one that it asks for.
    _game.Tap(EmptySpot());
    _game.Wait(1);
    // Looked up again because the tap may have ended the tutorial.
    const ui::DialogsController& dialogs = Root().DialogsController();
    const ui::Dialog* tutorial = dialogs.SearchDialogByType(TypeDialog::Tutorial);
    if (!tutorial || !tutorial->TakesInput()) return;
    if (const auto controls = ReachableControls(); !controls.empty()) _game.Tap(controls.back().point);
}

bool AutoPlayer::TapAny(std::string_view path, std::initializer_list<std::string_view> names) {
    // The order of the names is their priority. With a path they are sought directly below it, as
    // in "path/Close"; without one, by name alone. False lets the caller try something else.
    for (const std::string_view name : names) {
        if (const auto control = FindControl(path.empty() ? std::string(name) : fmt::format("{}/{}", path, name))) {
            _game.Tap(control->point);
            return true;
        }
    }
    return false;
}

}  // namespace harness
