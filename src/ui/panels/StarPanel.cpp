/*
 * Shows the star count and sends copies of its own star flying to another node. The count follows
 * the user through a subscription made in `Init`, while a flight only moves icons and leaves the
 * count alone. Sorting changes go to both the panel's canvas and the star, which the copies are
 * cloned from.
 */
#include "ui/panels/StarPanel.h"

#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "state/User.h"

namespace ui {

REGISTER_COMPONENT(StarPanel);

namespace {

constexpr float FlightTime = 1, TimeBetweenStars = 0.1f, TrailTime = 1;
constexpr int FlyingOrder = 999;

}  // namespace

void StarPanel::Describe(Fields& fields) {
    DescribeButton(fields);
    DescribeCanvas(fields, GetNode());
    fields("progressLabel", _progressLabel);
    fields("starItem", _starItem);
    fields("starDummy", _starDummy);
}

void StarPanel::Init() {
    UpdateCountStar(false);
    frame::Root().User().OnChangeStarCount.Subscribe(this, &StarPanel::UpdateCountStar);
}

void StarPanel::UpdateCountStar(bool smoothly) {
    _progressLabel->SetProgress(frame::Root().User().GetCountStar(), smoothly);
}

void StarPanel::SetSortingLayer(std::string_view layer) {
    CanvasOwner::SetSortingLayer(layer);
    _starItem->SetSortingLayer(layer);
}

void StarPanel::SetSortingOrder(int order) {
    CanvasOwner::SetSortingOrder(order);
    // One order higher, so the star is drawn over its own panel.
    _starItem->SetSortingOrder(order + 1);
}

float StarPanel::StartFlyStar(Node& parent, int count, Callback onComplete) {
    // All the stars share this countdown, so `onComplete` runs once, when the last of them lands.
    const Callback arrived = Countdown(count, onComplete);
    for (int i = 0; i < count; ++i) {
        const float delay = static_cast<float>(i) * TimeBetweenStars;
        GameItem& star = _starItem->CloneItem();
        // Comes before the move: the star keeps its place on screen, and the flight to local 0
        // then ends at the origin of `parent`.
        star.SetParent(parent);
        star.SetSortingLayerAndOrder(_starItem->GetSortingLayer(), FlyingOrder);
        star.SetScale(1.f, FlightTime, delay);
        star.EnableTrail();
        star.RotateLocalEulerAnglesZ(-360, FlightTime, delay);
        star.MoveCurveToLocalPosition(Vec2(0), FlightTime, delay,
                                      {&star, [&star, arrived] {
                                           // The star outlives its landing until the trail has
                                           // faded, but the arrival is counted at once, so
                                           // `onComplete` does not wait for the trail.
                                           star.DisableTrail(TrailTime, {&star.GetNode(), &Node::Destroy});
                                           arrived();
                                       }});
    }
    // For 3 stars this gives 1.3 s: they start at 0, 0.1 and 0.2 s, and the last lands at 1.2 s,
    // one interval earlier.
    return static_cast<float>(count) * TimeBetweenStars + FlightTime;
}

}  // namespace ui
