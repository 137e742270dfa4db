/*
 * Holds the tutorials that play during a level: hints that leave the board undarkened, and the
 * first use of a booster. The booster script aims at the booster's button, opens the spotlight on
 * it and turns the press into a real use of the booster. Names choose the script, and the
 * booster's type is read from the name itself.
 */
#include "dialogs/tutorial/scripts/Scripts.h"
#include "engine/core/Enum.h"
#include "level/GameBoard.h"
#include "level/hud/BoosterButton.h"
#include "level/hud/GameBoardInterface.h"

namespace dialogs {

using level::CurrentBoard;
using level::TypeBooster;

namespace {

/// A word of advice over a board that stays playable.
class BoardHint final : public TutorialScript {
public:
    BoardHint(TutorialDialog& dialog, bool closesOnPress) : TutorialScript(dialog), _closesOnPress(closesOnPress) {}

    bool Darkens() const override { return false; }
    void OnPress(bool onEmpty) override {
        // A press on a button arrives with `onEmpty` false and leaves the hint open. With the flag
        // off, no press closes it from here.
        if (onEmpty && _closesOnPress) _dialog.Hide(true);
    }

private:
    bool _closesOnPress;
};

class FirstUseOfBooster final : public TutorialScript {
public:
    FirstUseOfBooster(TutorialDialog& dialog, TypeBooster booster) : TutorialScript(dialog), _booster(booster) {}

    // If the booster has no button, the target is null and the tutorial closes instead of waiting.
    void SetUp() override { Aim(CurrentBoard().GameBoardInterface->GetBoosterButtonByType(_booster)); }
    BubblePlace Place() const override {
        return {.left = _booster != TypeBooster::Undo && _booster != TypeBooster::Boomerang};
    }

    void OnFirstPhrase() override {
        if (!_target) return;
        // The opening follows the button's size on screen: at a world scale of 0.8 it is 200 wide.
        Spotlight(250.f * _target.GetNode().WorldScale(), {this, [this] {
                                                               _target.Lift(_dialog, _dialog.GetRoot());
                                                               _target.Blink(4, 1.5f);
                                                               _target.Wire({this, &FirstUseOfBooster::UseBooster});
                                                           }});
    }

private:
    void UseBooster() {
        CurrentBoard().SetIgnoreTime(2);
        // Bound to the board and holding the booster by value, so it still runs if the tutorial is
        // destroyed within the 0.4 seconds.
        DelayedCall(&CurrentBoard(), 0.4f, [booster = _booster] { CurrentBoard().UseBooster(booster); });
        _dialog.Hide(true);
    }

    TypeBooster _booster;
};

}  // namespace

std::unique_ptr<TutorialScript> CreateLevelScript(std::string_view name, TutorialDialog& dialog) {
    if (name == "start_level_1") return std::make_unique<BoardHint>(dialog, false);
    if (name == "level_with_coins" || name == "double_level") return std::make_unique<BoardHint>(dialog, true);
    // The four characters of the prefix are cut off, so "use_undo" is looked up as "undo". If no
    // booster comes of it, the answer is null.
    const auto booster = name.starts_with("use_") ? ParseEnum<TypeBooster>(name.substr(4)) : std::nullopt;
    return booster ? std::make_unique<FirstUseOfBooster>(dialog, *booster) : nullptr;
}

}  // namespace dialogs
