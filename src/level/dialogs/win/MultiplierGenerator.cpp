/*
 * Swings an arrow between two end angles and turns its current angle into a multiplier. Each tween
 * update goes through SetAngle, which stores the angle, turns the arrow and checks for a changed
 * multiplier; a change swaps the enlarged label and raises the event. The end of one swing starts
 * the next in the other direction, until StopMove cancels the tween. ContinueMove later resumes
 * from the stored angle. Init has to come first, since it prepares the sectors and places the
 * arrow.
 */
#include "level/dialogs/win/MultiplierGenerator.h"

#include <array>

#include "engine/scene/Fields.h"
#include "frame/CommonFunctions.h"
#include "frame/Log.h"
#include "frame/utilities/DrawingAids.h"
#include "ui/widgets/Motion.h"

namespace level {

REGISTER_COMPONENT(MultiplierGenerator);

namespace {

struct Band {
    float from, below;
    int multiplier;
};

/// In the order of the sectors.
constexpr std::array<Band, 5> Bands = {{{54, 90, 2}, {18, 54, 3}, {-18, 18, 5}, {-54, -18, 3}, {-90, -54, 2}}};

// The lower bound belongs to a band and the upper does not, so 18 falls in the second band (x3)
// and not in the middle one, and 90 itself is already off the dial.
std::optional<std::size_t> FindBand(float angle) {
    for (std::size_t index = 0; index < Bands.size(); ++index) {
        if (angle >= Bands[index].from && angle < Bands[index].below) return index;
    }
    frame::Log::Assert("[MultiplierGenerator] the arrow is off the dial");
    return std::nullopt;
}

}  // namespace

int MultiplierGenerator::GetMultiplier(float angle) {
    const auto band = FindBand(angle);
    return band ? Bands[*band].multiplier : 1;
}

void MultiplierGenerator::Describe(Fields& fields) {
    fields("speed", _speed);
    fields("arrow", _arrow);
    fields("multiplierSectors", _multiplierSectors);
    // Bands and sectors are matched by index, so their counts have to agree.
    if (_multiplierSectors.size() != Bands.size()) fields.Report("needs five sectors");
}

void MultiplierGenerator::Init() {
    for (const auto& sector : _multiplierSectors) sector->Init();
    // StartMove flips this flag, so true here sends the first swing to the right, away from the
    // end where the arrow is placed.
    _isLeftDirection = true;
    SetAngle(_leftAngle);
    StartMove();
}

void MultiplierGenerator::StartMove() {
    _isLeftDirection = !_isLeftDirection;
    ContinueMove();
}

void MultiplierGenerator::ContinueMove() {
    for (const auto& sector : _multiplierSectors) sector->DisableMarker();
    const float to = _isLeftDirection ? _leftAngle : _rightAngle;
    // The time follows from the distance left, so a resumed swing keeps the average speed. At a
    // speed of 158 a full swing from 79 to -79 takes one second, and one resumed at 0 takes half a
    // second.
    const float time = std::abs(to - _currentAngle) / _speed;
    _rotationLtd = TweenValue(this, _currentAngle, to, time, &MultiplierGenerator::SetAngle)
                       .Eased(Ease::OutQuad)
                       .Then(this, &MultiplierGenerator::StartMove);
}

void MultiplierGenerator::StopMove(Callback onComplete) {
    // Cancelling first keeps the angle, and with it the multiplier that the reward is computed
    // from, fixed while the sector blinks.
    _rotationLtd.Cancel();
    GetCurrentSector().EnableMarker(onComplete);
}

void MultiplierGenerator::SetAngle(float angle) {
    _currentAngle = angle;
    _arrow->SetLocalRotation(angle);
    CheckChangeSector();
}

void MultiplierGenerator::CheckChangeSector() {
    const int multiplier = GetCurrentMultiplier();
    // Neighbouring bands differ in their multiplier, so comparing multipliers is enough to notice
    // a step from one into the next. The initial -1 matches no multiplier, so the first call goes
    // through.
    if (std::exchange(_lastMultiplier, multiplier) == multiplier) return;
    if (_lastMultiplierSector) _lastMultiplierSector->ScaleLabelDown(true);
    _lastMultiplierSector = GetCurrentSector();
    _lastMultiplierSector->ScaleLabelUp(true);
    OnChangeMultiplier(multiplier);
}

MultiplierSector& MultiplierGenerator::GetCurrentSector() const {
    const std::size_t index = FindBand(_currentAngle).value_or(0);
    return *(index < _multiplierSectors.size() ? _multiplierSectors[index] : _lastMultiplierSector);
}

void MultiplierGenerator::Show(bool smoothly, float time, float delay, Callback onComplete) {
    ScaleTo(1, smoothly, time, delay, onComplete);
}

void MultiplierGenerator::Hide(bool smoothly, float time, float delay, Callback onComplete) {
    ScaleTo(0, smoothly, time, delay, onComplete);
}

void MultiplierGenerator::ScaleTo(float scale, bool smoothly, float time, float delay, const Callback& onComplete) {
    _showLtd.Play(TweenScale(GetNode(), scale, time).Delay(delay).Eased(Ease::OutBack).Then(onComplete), smoothly);
}

void MultiplierGenerator::ShowMultiplierSector(bool smoothly, float time, float delay, Callback onComplete) {
    MoveSectors(&MultiplierSector::Show, smoothly, time, delay, onComplete);
}

void MultiplierGenerator::HideMultiplierSector(bool smoothly, float time, float delay, Callback onComplete) {
    MoveSectors(&MultiplierSector::Hide, smoothly, time, delay, onComplete);
}

void MultiplierGenerator::MoveSectors(SectorMotion motion, bool smoothly, float time, float delay,
                                      const Callback& onComplete) {
    // The member pointer picks Show or Hide, so both share one staggering. Stagger supplies the
    // delay and the callback of each sector.
    const auto move = [=](const Ref<MultiplierSector>& sector, float sectorDelay, const Callback& done) {
        (*sector.*motion)(smoothly, time, sectorDelay, done);
    };
    ui::Stagger(_multiplierSectors, delay, 0.1f, move, onComplete);
}

void MultiplierGenerator::DrawBands(float duration) const {
    const Rect rect = GetNode().LocalRect();
    // The dial is a half circle standing on the bottom edge of the node, so its hub is the middle
    // of that edge and its radius half the width.
    const Vec2 hub{rect.Center().x, rect.min.y};
    const auto rim = [&](float angle) { return frame::GetPosition(hub, -angle, rect.Size().x / 2); };
    for (const Band& band : Bands) {
        frame::DrawRoute(GetNode(), std::array{rim(band.from), hub, rim(band.below)}, Color(), duration);
    }
    frame::DrawRoute(GetNode(), frame::GetPointsOnCircle(hub, 190, 0, 0, 72), Color(), duration);
}

}  // namespace level
