/*
 * Lets a random player loose on the running game for a given time and fails the command if the
 * game logs new errors meanwhile. Each act rolls the dice for a kind of input, finds its target
 * among what is on the screen at that moment, and then waits a random while. All choices come from
 * one generator, so adding, dropping or reordering a roll changes everything that follows it for a
 * given seed.
 */
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "harness/Command.h"
#include "harness/Inspection.h"

namespace harness {

namespace {

using engine::Screen;

/// A player without a plan. The same seed and commands make it do the same again.
class Monkey {
public:
    // The shift binds tighter than the xor: at frame 3 the seed is combined with 3 << 20, or
    // 3145728. Runs that start at different frames thus roll differently under one game seed.
    explicit Monkey(Harness& game) : _game(game), _dice(game.Seed() ^ engine::Time::FrameCount() << 20) {}

    // The thresholds are cumulative. A roll of 70 fails the tests for 38 and 63, passes the one
    // for 73 and so repeats the last tap.
    void Act() {
        const int percent = _dice.Range(0, 100);
        if (percent < 38) {
            Tap(OneOf(ControlPoints()));
        } else if (percent < 63) {
            Tap(OneOf(BodyPoints()));
        } else if (percent < 73) {
            Tap(_lastTap);
        } else if (percent < 79) {
            Tap(Anywhere());
        } else if (percent < 84) {
            Hold(OneOf(ControlPoints()));
        } else if (percent < 94) {
            const Vec2 from = Anywhere(), to = Anywhere();
            _game.Drag(from, to, _dice.Range(0.05f, 0.5f));
        } else if (percent < 98) {
            _game.PressKey(_dice.Pick(std::array{engine::Key::Escape, engine::Key::Escape, engine::Key::Backquote}));
        } else {
            _game.Away(_dice.Pick(std::array{1.f, 60.f, 1800.f, 5 * 3600.f, 3 * 86'400.f}));
        }
        // Mostly impatient: taps in the middle of an animation are what finds faults.
        _game.Wait(_dice.Pick(std::array{0.f, 0.f, 0.05f, 0.2f, 0.4f, 1.f}));
    }

private:
    static std::vector<Vec2> ControlPoints() {
        std::vector<Vec2> points;
        for (const Control& control : ReachableControls()) points.push_back(control.point);
        return points;
    }

    /// Chips and animals are picked by their box colliders.
    static std::vector<Vec2> BodyPoints() {
        std::vector<Vec2> points;
        for (engine::Collider* collider : engine::Collider::All()) {
            const Vec2 center = collider->WorldShape().bounds.Center();
            // Only box colliders whose centre is on the screen count, since the centre is where
            // the tap will land.
            if (dynamic_cast<engine::BoxCollider*>(collider) && Screen::Bounds().Contains(center)) {
                points.push_back(center);
            }
        }
        return points;
    }

    void Tap(Vec2 point) { _game.Tap(_lastTap = point); }

    /// The screen may change under the finger, or the finger slip, or a call come in.
    void Hold(Vec2 point) {
        _game.Down(point);
        _game.Wait(_dice.Range(0.f, 1.5f));
        const int mishap = _dice.Range(0, 4);
        // The controls are looked up again here, after the wait, because the screen may have
        // changed since the finger went down.
        if (mishap == 0) _game.Move(OneOf(ControlPoints()));
        if (mishap == 1) _game.Away(10);
        // Runs after every kind of mishap, so no act leaves the finger down for the next one.
        _game.Up();
    }

    // With nothing to aim at it falls back to a random place, so Pick never gets an empty list.
    Vec2 OneOf(const std::vector<Vec2>& points) { return points.empty() ? Anywhere() : _dice.Pick(points); }
    // Braces fix the order of evaluation, so x is rolled before y with every compiler and a seed
    // stays repeatable.
    Vec2 Anywhere() { return Screen::FromTopLeft(Vec2{_dice.Value(), _dice.Value()} * Screen::Size()); }

    Harness& _game;
    engine::Random _dice;
    Vec2 _lastTap;
};

const Command::Registration monkey("monkey SECONDS", [](Command& command) {
    // The time is turned into a frame number. It is tested only between acts, so the last act may
    // run past it.
    const auto lastFrame = engine::Time::FrameCount() + std::llround(command.Seconds() / Harness::FrameTime);
    if (!command.Ready()) return;

    // Errors from before the run don't count. With 2 already logged, a third makes the command
    // fail with the text at index 2.
    const std::size_t errorsBefore = command.game.Errors().size();
    Monkey player(command.game);
    while (engine::Time::FrameCount() < lastFrame) player.Act();
    if (command.game.Errors().size() > errorsBefore) command.Fail(command.game.Errors()[errorsBefore]);
});

}  // namespace

}  // namespace harness
