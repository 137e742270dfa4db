/*
 * Counts down frame time, then fires the next trigger from its pool and draws a new wait.
 */
#include "farm/animals/ChangerAnimationOverTime.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace farm {

REGISTER_COMPONENT(ChangerAnimationOverTime);

void ChangerAnimationOverTime::Describe(Fields& fields) {
    std::vector<std::string> names;
    bool random = false;
    fields("animator", _animator);
    fields("availableNameAnimations", names);
    fields("minTime", _minTime);
    fields("maxTime", _maxTime);
    fields("random", random);
    if (_maxTime < _minTime) fields.Report("has a maxTime below its minTime");
    _triggers = {std::move(names), random};
}

void ChangerAnimationOverTime::Update() {
    _timeToChange -= Time::Delta();
    if (_timeToChange > 0) return;
    _animator->SetTrigger(_triggers.Next());
    DrawWait();
}

void ChangerAnimationOverTime::DrawWait() {
    // With 2 and 5 the wait is 2, 3 or 4 seconds. The `max` keeps the upper bound from falling
    // below the lower one.
    _timeToChange = static_cast<float>(Random::Shared().Range(_minTime, std::max(_minTime, _maxTime)));
}

}  // namespace farm
