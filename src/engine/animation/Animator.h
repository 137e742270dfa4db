#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Plays the clips of an animation file on its node and those below. Fields: `clips` (resource path), `speed`,
/// `start` (the first clip), `randomStart`, `keepState` (do not start over when switched on again).
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

    /// Jumps to a clip, on whichever layer it belongs to. An unknown name changes nothing.
    void Play(std::string_view clip, float normalizedTime = 0);
    /// Blends into the clip that the trigger leads to, in the next frame or as soon as a transition allows it.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void ResetAllTriggers();

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetKeepStateOnDisable(bool keep) { _keepState = keep; }

    /// In seconds at speed 1; 0 for an unknown name.
    float ClipLength(std::string_view clip) const;
    bool HasClip(std::string_view clip) const;
    /// In the file's order.
    std::vector<std::string> ClipNames() const;
    std::string_view CurrentClip(int layer = 0) const;

private:
    class Player;

    void Animate() override;
    void Restart();

    std::unique_ptr<Player> _player;
    std::string _start;
    float _speed = 1;
    bool _randomStart = false;
    bool _keepState = false;
};

}  // namespace engine
