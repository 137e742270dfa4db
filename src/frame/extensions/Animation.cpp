/*
 * Small helpers for timing animator clips and tweens and for winding down particle effects.
 */
#include "frame/extensions/Animation.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace frame {

// A name listed twice counts twice, and an empty list gives 0.
float GetLenghtAnimation(const Animator& animator, std::initializer_list<std::string_view> names) {
    float length = 0;
    for (const std::string_view name : names) length += animator.ClipLength(name);
    return length;
}

Tween ChangeSpeed(Animator& animator, float to, float time) {
    return TweenValue(&animator, animator.Speed(), to, time, &Animator::SetSpeed);
}

Tween TriggerAndWait(Animator& animator, std::string_view clip, Callback onComplete) {
    animator.SetTrigger(clip);
    // The wait is the clip's stored length, so the trigger and the clip must share one name.
    return DelayedCall(&animator, animator.ClipLength(clip), std::move(onComplete));
}

void StopAllParticleSystems(Node& node, float lifeTime, bool simulate) {
    for (ParticleSystem* system : node.GetAllInChildren<ParticleSystem>(true)) {
        system->Stop();
        // Without a positive limit the emission stops but live particles keep their own remaining
        // time.
        if (lifeTime <= 0) continue;
        for (auto& particle : system->Particles())
            particle.remainingLifetime = std::min(particle.remainingLifetime, lifeTime);
        // Twice the limit carries the simulation well past the last particle's capped lifetime.
        if (simulate) system->Simulate(2 * lifeTime);
    }
}

float GetMaximumExecutionTime(std::initializer_list<Tween> tweens) {
    float longest = 0;
    for (const Tween& tween : tweens) longest = std::max(longest, tween.Duration());
    return longest;
}

}  // namespace frame
