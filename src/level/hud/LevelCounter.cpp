/*
 * Shows progress through a level in parts as a row of points that light up one by one.
 * `SetCountLevel` builds the row and has to run first, since an update without points does
 * nothing.
 */
#include "level/hud/LevelCounter.h"

#include "engine/scene/Fields.h"

namespace level {

REGISTER_COMPONENT(LevelPoint);
REGISTER_COMPONENT(LevelCounter);

void LevelPoint::Describe(Fields& fields) {
    fields("activeObject", _activeObject);
}

void LevelPoint::Enable(bool smoothly) {
    _scaleLtd.Play(TweenScale(*_activeObject, 1, 0.2f).Eased(Ease::OutBack), smoothly);
}

void LevelPoint::Disable(bool smoothly) {
    _scaleLtd.Play(TweenScale(*_activeObject, 0, 0.2f).Eased(Ease::InBack), smoothly);
}

void LevelCounter::Describe(Fields& fields) {
    fields("levelPointPrefab", _levelPointPrefab);
    fields("root", _root);
}

void LevelCounter::SetCountLevel(int countLevels) {
    // The list is emptied before the old points are destroyed, so a second call starts a new row.
    for (const auto& point : std::exchange(_levelPoints, {})) point->GetNode().Destroy();
    for (int i = 0; i < countLevels; ++i) {
        auto* point = _levelPointPrefab.Instantiate<LevelPoint>(*_root);
        if (!point) return;
        // Without a tween, so a new point starts unlit.
        point->Disable(false);
        _levelPoints.emplace_back(point);
    }
}

void LevelCounter::UpdateCountCompletedLevels(int leftCount) {
    if (_levelPoints.empty()) return;
    const int last = static_cast<int>(_levelPoints.size()) - 1;
    // Lights one point and leaves the others as they are. With 3 points, 2 parts left light index
    // 0 and 0 left light index 2; the clamp keeps other counts inside the row.
    _levelPoints[last - std::clamp(leftCount, 0, last)]->Enable(true);
}

}  // namespace level
