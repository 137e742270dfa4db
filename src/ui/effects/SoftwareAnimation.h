#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "ui/effects/Curve.h"

namespace ui {

/// Animates its own node frame by frame, at a speed that may change on the way. A start forgets all settings, so chain
/// them after it. Field: `curves`, the names that `SetCurve` knows.
class SoftwareAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    /// An unknown name keeps the current curve.
    SoftwareAnimation& SetCurve(std::string_view name);
    SoftwareAnimation& SetDelay(float seconds);
    SoftwareAnimation& SetSpeed(float speed);
    SoftwareAnimation& SetOnComplete(Callback onComplete);
    SoftwareAnimation& SetOnUpdate(Callback onUpdate);
    SoftwareAnimation& SetOnStart(Callback onStart);
    /// True during the delay too.
    bool IsPlayNow() const { return _run.playing; }
    /// Stops where it is; no callback runs.
    void CancelAnimation();

protected:
    SoftwareAnimation& Start(Vec2 from, Vec2 to, float duration);

private:
    struct Run {
        bool playing = false;
        float speed = 1, duration = 0, timeElapsed = 0, delay = 0;
        Vec2 from{}, to{};
        const Curve* curve = nullptr;
        Callback onComplete, onStart, onUpdate;
    };

    void Update() override;
    virtual void Apply(Vec2 value) = 0;

    // Every frame's step reads the run, so it comes first, beside what the scene itself reads.
    Run _run;
    std::vector<Curve> _curves;
};

}  // namespace ui
