#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>

#include "harness/Harness.h"
#include "ui/dialog/TypeDialog.h"

// clang-format off
namespace farm { class BuilderObject; }
namespace ui { class Dialog; }
// clang-format on

namespace harness {

/// A careful player. It reads the game's state to decide, but acts by the pointer alone and spends no money.
class AutoPlayer {
public:
    struct Record {
        int wins = 0, losses = 0, waitsForHearts = 0;
        std::set<ui::TypeDialog> dialogs;
        std::set<std::string> tutorials;
    };

    explicit AutoPlayer(Harness& game) : _game(game) {}

    // Each of these is false when the player got stuck or the engine logged an error; `Problem` then says why.

    /// Plays, builds and answers dialogs. The condition is asked between any two actions.
    bool PlayUntil(const std::function<bool()>& isDone);
    /// Stops as soon as the profile is on that level, which is before the Win dialog opens.
    bool PlayToLevel(int level);
    /// Finishes the level in play, answers dialogs and builds what it can, until the home screen is at rest.
    bool Settle();

    const std::string& Problem() const { return _problem; }
    const Record& GetRecord() const { return _record; }

private:
    void Act();
    void PlayChip();
    void PlayHome();
    void Build(const farm::BuilderObject& offer);
    void Answer(const ui::Dialog& dialog);
    void AnswerLose(const ui::Dialog& dialog);
    void FollowTutorial();
    /// Taps the first of them that is within reach below that path.
    bool TapAny(std::string_view path, std::initializer_list<std::string_view> names);
    bool GiveUp(std::string_view reason);

    Harness& _game;
    Record _record;
    std::string _problem;
    bool _wantsNextLevel = true;
    /// The last Lose dialog that was counted.
    engine::Ref<const ui::Dialog> _loss;
};

}  // namespace harness
