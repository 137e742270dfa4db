#pragma once

#include <array>
#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "frame/Vocabulary.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace frame {

/// The game's one duration format: "2d5h", "3h20m", then "05:07", or with `isShortFormat` "5m7s".
std::string TimeString(int timeSec, bool isShortFormat);
/// Whole seconds, in that format.
void ShowTime(Text& label, double seconds, bool isShortFormat);
/// 1234567 becomes "1.234.567".
std::string GetCountStringDividedByDot(int count, std::string_view separator = ".");
/// Not clamped; 0 when either count is not positive.
float CalculateProgress(int currentCount, int needCount);

/// One Bezier segment for `TweenPath`, bent sideways by a share of its length.
std::array<Vec2, 4> BuildFlyCurve(Vec2 startPoint, Vec2 endPoint, float curveAngle, float curveProcentsFromLength,
                                  float centerPointDivider = -2);
float GetLenghtCurve(std::span<const Vec2> points);

// Angles are degrees.

/// Into [0, 360], where 360 stays 360.
float ClampRotAngle(float angle);
inline float GetIncAngle(float angleFrom, float angleTo) {
    return ClampRotAngle(angleTo - angleFrom);
}
inline float GetDecAngle(float angleFrom, float angleTo) {
    return 360 - GetIncAngle(angleFrom, angleTo);
}
/// The signed shortest turn.
float GetDeltaAngle(float a1, float a2);
/// Clockwise from the left.
std::vector<std::pair<Vec2, float>> GetPointsAndAngleOnCircle(Vec2 center, float radius, float start, float end,
                                                              int countPoints);
std::vector<Vec2> GetPointsOnCircle(Vec2 center, float radius, float start, float end, int countPoints);
/// Clockwise from straight up.
Vec2 GetPosition(Vec2 startPosition, float degrees, float dist);

/// The scale at which `obj` covers `container`.
Vec2 GetMaxScaleForObjectBeingMoved(const Node& container, const Node& obj);
/// The pivot's offset from the centre.
Vec2 GetCenterPositionForObjectBeingMoved(const Node& obj);

/// The control last pressed is a button without the tag "skip_check".
bool IsTouchOverButton();
int GetTouchCount();
/// In pixels from the bottom left; zero without a touch.
Vec2 GetPositionTouch();

/// A blank becomes "%20".
std::string EscapeURL(std::string_view url);
float ConvertPixelsToDp(float px);
float ConvertDpToPixel(float dp);
/// Logs the milliseconds since `start`.
void CalculateWorkingTime(std::chrono::steady_clock::time_point start, std::string_view label);

}  // namespace frame
