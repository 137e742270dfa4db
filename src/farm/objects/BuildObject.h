#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Prefab.h"
#include "farm/objects/LocationObject.h"

namespace engine {
class Canvas;
}

namespace state {
class BuildObjectSettings;
}

namespace farm {

class InteractionPoint;
class Territory;

/// A building. Its animator has the clips "no_build_stay", "build" and "build_stay"; the event "ShowFoundObject" of
/// "build" reveals its keepsake.
class BuildObject final : public LocationObject {
public:
    void Describe(Fields& fields) override;
    bool OnAnimationEvent(std::string_view name, std::string_view argument) override;

    /// In a location in view mode it starts unbuilt, whatever the profile holds.
    void Init(Location& parentLocation, Ref<state::BuildObjectSettings> settings);
    /// Rises quickly and with no consequences. Answers with the seconds that takes.
    float ViewBuild();

    float PlayAnimation(const std::string& clipName, float speed, bool smoothly, Callback onComplete = {}) override;
    const std::vector<Ref<InteractionPoint>>& ViewPoints() const { return _viewPoints; }
    const std::string& PathToFoundObject() const { return _pathToFoundObject.Path(); }

    /// From the payment to the end of the build clip.
    bool BuildNow = false;

private:
    Vec2 BuilderAnchor() const override { return _dummyToBuilder->Position(); }
    void OnPaid() override;
    void OnStarsArrived() override;
    void OnAllActionsComplete() override;

    void SetStanding(bool isBuilt);
    void OnBuildComplete();
    void ShowFoundObject();
    bool OpenFoundObjectDialog();

    Ref<Node> _dummyToBuilder, _dummyToFoundObjects, _pointForBuildCurveFoundObject;
    std::vector<Ref<Territory>> _territories;
    std::vector<Ref<InteractionPoint>> _viewPoints, _interactionPoints;
    std::vector<Ref<PolygonCollider>> _polygonColliders;
    bool _collidersAlwaysEnabled = false;
    Prefab _pathToFoundObject;
    Ref<Canvas> _shadowCanvas;
    bool _isFoundObjectHidden = false;
};

}  // namespace farm
