#pragma once

#include <initializer_list>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "frame/Vocabulary.h"

namespace frame {

/// The sum of the clips' lengths. For one clip, `Animator::ClipLength`.
float GetLenghtAnimation(const Animator& animator, std::initializer_list<std::string_view> names);
Tween ChangeSpeed(Animator& animator, float to, float time);
/// Fires the trigger named like a clip and calls back after that clip's length.
Tween TriggerAndWait(Animator& animator, std::string_view clip, Callback onComplete = {});

/// Stops the particle systems at and below a node. With a `lifeTime` above 0 no particle outlives it; `simulate` skips
/// that time.
void StopAllParticleSystems(Node& node, float lifeTime, bool simulate = false);
/// The longest delay plus time.
float GetMaximumExecutionTime(std::initializer_list<Tween> tweens);

}  // namespace frame
