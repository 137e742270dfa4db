#pragma once

#include "engine/animation/Tween.h"
#include "frame/Interactable.h"

namespace farm {

class Location;

/// Replays the construction of a location on a copy of its own. It never touches the profile.
class ViewerLocation final : public frame::Interactable {
public:
    void Describe(Fields& fields) override;
    void Init();

    /// Does nothing while a location is viewed, or when there is no such location.
    void StartView(int farmId, int locationId);
    void StopView();
    void Show(bool smoothly, Callback onComplete = {});
    void Hide(bool smoothly, Callback onComplete = {});

    /// Empty while nothing is viewed.
    Ref<farm::Location> Location;

private:
    Ref<Node> _safeAreaContainer, _dummy;
    Ref<Button> _closeButton;
    Ref<CanvasGroup> _canvasGroup;
    TweenSlot _alphaLtd;
};

}  // namespace farm
