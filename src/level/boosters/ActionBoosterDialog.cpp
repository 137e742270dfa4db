/*
 * Plays out a booster that has already been paid for. Init lifts the chips into the dialog's layer
 * and puts a hidden picture of the booster over its HUD button. Once the dialog is shown the
 * picture pops up, and ActionBooster picks the staging for its type. Each staging animates the
 * picture, calls the matching action of the board's BoardBoosters partway through, and then closes
 * the dialog. Steps that rely on the chips go through WhileInPlay, because the board can change
 * while the timers run.
 */
#include "level/boosters/ActionBoosterDialog.h"

#include "engine/scene/Fields.h"
#include "frame/CommonFunctions.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "level/GameBoard.h"
#include "level/boosters/Booster.h"
#include "level/chips/ChipObject.h"
#include "level/deck/Deck.h"
#include "level/hud/GameBoardInterface.h"

namespace level {

REGISTER_COMPONENT(ActionBoosterDialog);

namespace {

constexpr float TimeToGrow = 0.5f, TimeToAct = 0.7f;
// The distance from the bomb at which the chips gather in a ring before the blast.
constexpr float BombRadius = 300;

BoardBoosters& Boosters() {
    return CurrentBoard().Boosters;
}

}  // namespace

void ActionBoosterDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields("boosterDummy", _boosterDummy);
}

void ActionBoosterDialog::Init(TypeBooster typeBooster, ChipViews chipsUsed) {
    _typeBooster = typeBooster;
    _chipsUsed = std::move(chipsUsed);
    int topOrder = GetSortingOrder();
    for (const auto& chip : _chipsUsed) {
        // Holding the data as well as the view lets WhileInPlay ask later whether each chip still
        // has its view; the shared pointer keeps the data alive until then.
        _chipsData.push_back(chip->Info().shared_from_this());
        // The chips change layer but keep their order, so they still overlap each other as they
        // did on the board.
        chip->SetSortingLayerAndOrder(GetSortingLayer(), chip->GetSortingOrder());
        topOrder = std::max(topOrder, chip->GetSortingOrder());
    }

    _booster = Booster::Create(typeBooster, *_boosterDummy);
    if (!_booster) return;
    const BoosterButton* button = CurrentBoard().GameBoardInterface->GetBoosterButtonByType(typeBooster);
    if (button) _booster->GetNode().SetPosition(button->DummyToCreateBooster().Position());
    // The gap leaves room for the particles, which Booster draws two orders lower: with a top chip
    // at 40 the picture is at 540 and its particles at 538, both above the chips.
    _booster->SetSortingLayerAndOrder(GetSortingLayer(), topOrder + 500);
    // Alpha and scale go to 0 at once, so that Show has something to grow from.
    _booster->Hide(false);
}

template <class F>
Callback ActionBoosterDialog::WhileInPlay(F step) {
    // The check is made when the callback runs, not when it is built. An empty list passes it, so
    // a booster without chips, such as AddSlot, goes ahead.
    return {this, [this, step = Callback(this, step)] {
                if (!std::ranges::all_of(_chipsData, [](const auto& chip) { return bool(chip->View); })) return Close();
                step();
            }};
}

void ActionBoosterDialog::OnShownComplete() {
    if (!_booster) return Close();
    // It starts at the size of its button's picture.
    _booster->Show(_typeBooster == TypeBooster::AddSlot ? 0.37f : 0.4f,
                   WhileInPlay(&ActionBoosterDialog::ActionBooster));
}

void ActionBoosterDialog::ActionBooster() {
    switch (_typeBooster) {
        case TypeBooster::Undo: return ActionUndo();
        case TypeBooster::Boomerang: return ActionBoomerang();
        case TypeBooster::Shuffle: return ActionShuffle();
        case TypeBooster::Bomb: return ActionBomb();
        case TypeBooster::AddSlot: return ActionAddSlot();
        case TypeBooster::None: return Close();
    }
}

void ActionBoosterDialog::ActionUndo() {
    _booster->GetGameItem().SetScale(0.7f, TimeToGrow);
    _booster->PlayActionAnimation();
    DelayedCall(this, TimeToAct, WhileInPlay([this] {
                    // The list is empty if there was no move to take back. Otherwise the chip's
                    // place on the board was already restored by UseUndo, and this call starts its
                    // flight.
                    if (!_chipsUsed.empty()) Boosters().ActionUndo(*_chipsUsed.front());
                    _booster->Hide(true, {this, &ActionBoosterDialog::Close});
                }));
}

void ActionBoosterDialog::ActionBoomerang() {
    ui::GameItem& item = _booster->GetGameItem();
    item.SetScale(1, TimeToGrow);
    // Shrinking starts at 0.7 s and lasts 0.5 s, so it ends together with the 1.2 s flight.
    item.Delay(TimeToAct, {&item, [&item] { item.SetScale(0.6f, TimeToGrow); }});
    _booster->PlayActionAnimation();
    item.MoveCurveToLocalPosition(BuildCurveForBoomerang(), 1.2f, 0, WhileInPlay([this] {
                                      Boosters().ActionBoomerang(_chipsUsed);
                                      Boosters().PlayBashEffect();
                                      _booster->Hide(true, {this, &ActionBoosterDialog::Close});
                                  }));
}

// Joins two arcs in the dummy's local space, out to a turning point 300 above it and back to the
// deck. The way back aims at the middle chip, index 1 of three, so the list must not be empty.
std::vector<Vec2> ActionBoosterDialog::BuildCurveForBoomerang() const {
    const Vec2 turn{0, 300};
    // It ends below the deck, so that it seems to knock the chips out.
    const Vec2 end = _boosterDummy->ToLocal(_chipsUsed[_chipsUsed.size() / 2]->GetNode().Position() - Vec2(0, 200));
    const auto out = frame::BuildFlyCurve(_booster->GetNode().LocalPosition(), turn, 90, 0.4f);
    const auto back = frame::BuildFlyCurve(turn, end, 90, 0.4f);
    std::vector<Vec2> points(out.begin(), out.end());
    points.insert(points.end(), back.begin(), back.end());
    return points;
}

void ActionBoosterDialog::FlyToCenter(Callback onComplete) {
    ui::GameItem& item = _booster->GetGameItem();
    item.SetScale(1, TimeToGrow);
    // The origin is the dummy itself. The sign of the angle follows the side the flight starts
    // from: 90 from the right, otherwise -90.
    item.MoveCurveToLocalPosition(Vec2(), TimeToGrow, 0, onComplete, item.GetNode().LocalPosition().x > 0 ? 90 : -90);
}

void ActionBoosterDialog::ActionShuffle() {
    const Callback finish = WhileInPlay([this] {
        ChangeUsedChipsSortingLayerToPrevious(0.5f);
        Close();
    });
    // The whirl starts when the picture arrives. The picture waits 0.7 s and shrinks for 0.5 s,
    // and the dialog closes while the chips are still on their 2 s path.
    FlyToCenter(WhileInPlay([this, finish] {
        _booster->PlayActionAnimation();
        Boosters().ActionShuffle(_booster->GetNode().Position() + Vec2(0, 50));
        DelayedCall(this, TimeToAct, [this, finish] { _booster->Hide(true, finish); });
    }));
}

void ActionBoosterDialog::ChangeUsedChipsSortingLayerToPrevious(float delay) {
    for (const auto& chip : _chipsUsed) {
        chip->Info().SetIgnoreTime(delay);
        // The chip owns this call, not the dialog, which starts closing right after it is
        // scheduled.
        chip->SetDelayedCall(delay, {chip.Get(), [chip] { CurrentBoard().PutChipInLayer(*chip); }});
    }
}

void ActionBoosterDialog::ActionBomb() {
    const Callback ignite(this, [this] {
        _booster->PlayActionAnimation();
        DelayedCall(this, TimeToAct, WhileInPlay(&ActionBoosterDialog::Explode));
    });
    // The stages are chained: the bomb reaches the centre, the chips gather around it, and then
    // the fuse burns for TimeToAct before Explode.
    FlyToCenter(WhileInPlay([this, ignite] { MoveChipsUsedToBomb(ignite); }));
}

// Gives each point of the ring the nearest chip that is still unplaced, which keeps the paths
// short. With nine chips the last one leaves at 0.4 s and arrives at 0.7 s, which is when
// onComplete runs.
void ActionBoosterDialog::MoveChipsUsedToBomb(const Callback& onComplete) {
    constexpr float TimeToGather = 0.3f, Step = 0.05f;
    const int count = static_cast<int>(_chipsUsed.size());
    // A copy to cross chips off, since Explode still needs the full list.
    ChipViews waiting = _chipsUsed;
    for (int i = 0; i < count; ++i) {
        // Whole degrees: nine chips stand 40 apart, while seven stand 51 apart with a last gap of
        // 54.
        const int degrees = 360 / count * i;
        const Vec2 point = _booster->GetNode().Position() + Rotate({BombRadius, 0}, static_cast<float>(degrees));
        const auto nearest = std::ranges::min_element(
            waiting, {}, [&](const auto& chip) { return glm::distance(chip->GetNode().Position(), point); });
        (*nearest)->MoveToPosition((*nearest)->GetNode().ToParentSpace(point), TimeToGather,
                                   Step * static_cast<float>(i), {});
        waiting.erase(nearest);
    }
    // By the clock, because a chip that is cleared away never arrives.
    DelayedCall(this, TimeToGather + Step * static_cast<float>(count - 1), onComplete);
}

void ActionBoosterDialog::Explode() {
    Boosters().ActionBomb(_chipsUsed);
    Boosters().PlayBashEffect();
    // The smoke outlasts the dialog.
    ui::GameItem& item = _booster->GetGameItem();
    // Without a new parent the item would go away with the dialog, which closes after 0.4 s; the
    // item removes itself after 1 s.
    item.SetParent(*frame::Root().MainScene().DialogLayer);
    item.Delay(1, {&item.GetNode(), &Node::Destroy});
    DelayedCall(this, 0.4f, &ActionBoosterDialog::Close);
}

void ActionBoosterDialog::ActionAddSlot() {
    // Runs once the picture has flown for 0.3 s and shrunk for 0.5 s, so the slot opens where the
    // picture vanished.
    const Callback openSlot(this, [this] {
        Boosters().ActionAddSlot();
        Close();
    });
    // A point 50 to the left of the slot, converted to the dummy's space because the flight uses
    // local positions.
    const Vec2 target = _boosterDummy->ToLocal(CurrentBoard().Deck->AdditionalSlot().Position() - Vec2(50, 0));
    ui::GameItem& item = _booster->GetGameItem();
    item.SetScale(0.7f, TimeToGrow);
    _booster->PlayActionAnimation();
    item.MoveCurveToLocalPosition(target, 0.3f, 0, {this, [this, openSlot] { _booster->Hide(true, openSlot); }});
}

}  // namespace level
