/*
 * Gathers stateless helpers for text, geometry, pointer input and unit conversion. Durations for
 * labels go through TimeString, the turn functions build on ClampRotAngle, and the points on a
 * circle take their arc from GetDeltaAngle. The touch functions ask Input anew with each call, so
 * an answer holds for the current frame.
 */
#include "frame/CommonFunctions.h"

#include "engine/controls/Button.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "frame/Log.h"
#include "frame/TextManager.h"
#include "platform/Platform.h"

namespace frame {

std::string TimeString(int timeSec, bool isShortFormat) {
    // A countdown that has run past its end shows "00:00" instead of negative parts.
    timeSec = std::max(timeSec, 0);
    constexpr int DaysTextId = 54;  // Hours, minutes and seconds follow.
    const std::array<int, 4> parts{timeSec / 86400, timeSec / 3600 % 24, timeSec / 60 % 60, timeSec % 60};
    const auto withUnit = [&](int i) { return parts[i] > 0 ? std::to_string(parts[i]) + Tr(DaysTextId + i) : ""; };
    for (int i = 0; i < (isShortFormat ? 3 : 2); ++i) {
        // The largest non-zero unit leads and only its direct neighbour may follow: 86700 seconds
        // are a day and five minutes, but the hour part is 0, so the day stands alone.
        if (parts[i] > 0) return withUnit(i) + withUnit(i + 1);
    }
    return fmt::format("{:02}:{:02}", parts[2], parts[3]);
}

void ShowTime(Text& label, double seconds, bool isShortFormat) {
    label.SetText(TimeString(static_cast<int>(seconds), isShortFormat));
}

std::string GetCountStringDividedByDot(int count, std::string_view separator) {
    std::string text = std::to_string(count);
    // Working from the right keeps the remaining positions valid after an insertion. For a
    // negative count the loop stops at 1, so -123 does not get a separator right after its minus
    // sign.
    for (auto at = std::ssize(text) - 3; at > (count < 0); at -= 3) text.insert(at, separator);
    return text;
}

float CalculateProgress(int currentCount, int needCount) {
    return currentCount <= 0 || needCount <= 0 ? 0 : static_cast<float>(currentCount) / static_cast<float>(needCount);
}

std::array<Vec2, 4> BuildFlyCurve(Vec2 startPoint, Vec2 endPoint, float curveAngle, float curveProcentsFromLength,
                                  float centerPointDivider) {
    const Vec2 back = startPoint - endPoint;
    // With the default divider of -2 the first two terms give the midpoint: from (0, 0) to (100,
    // 0), back is (-100, 0) and the sum is (50, 0). A share of 0.2 then shifts that point by 20.
    const Vec2 control = startPoint + back / centerPointDivider + Rotate(back, curveAngle) * curveProcentsFromLength;
    return {startPoint, control, control, endPoint};
}

float GetLenghtCurve(std::span<const Vec2> points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

float ClampRotAngle(float angle) {
    const float turned = NormalizeDegrees(angle);
    // Keeps a whole turn apart from no turn: GetIncAngle(0, 360) is 360, while equal angles give
    // 0.
    return turned == 0 && angle > 0 ? 360 : turned;
}

float GetDeltaAngle(float a1, float a2) {
    const float turn = GetIncAngle(a1, a2);
    // From 350 to 10 the turn is 20; from 10 to 350 it is 340, which becomes -20. Exactly 180
    // stays positive.
    return turn <= 180 ? turn : turn - 360;
}

std::vector<std::pair<Vec2, float>> GetPointsAndAngleOnCircle(Vec2 center, float radius, float start, float end,
                                                              int countPoints) {
    std::vector<std::pair<Vec2, float>> points;
    // Equal start and end give the full 360. The division by the count below leaves out the arc's
    // far end, so four points from 0 to 0 lie at 0, 90, 180 and 270, with none doubled.
    const float arc = 360 - std::abs(GetDeltaAngle(start, end));
    for (int i = 0; i < countPoints; ++i) {
        const float angle = std::fmod(start + arc * static_cast<float>(i) / static_cast<float>(countPoints), 360.f);
        points.emplace_back(center + Rotate({-radius, 0}, -angle), angle);
    }
    return points;
}

std::vector<Vec2> GetPointsOnCircle(Vec2 center, float radius, float start, float end, int countPoints) {
    std::vector<Vec2> points;
    for (const auto& point : GetPointsAndAngleOnCircle(center, radius, start, end, countPoints))
        points.push_back(point.first);
    return points;
}

Vec2 GetPosition(Vec2 startPosition, float degrees, float dist) {
    return startPosition + Rotate({0, dist}, -degrees);
}

Vec2 GetMaxScaleForObjectBeingMoved(const Node& container, const Node& obj) {
    const Vec2 ratio = container.Size() / obj.Size();
    return Vec2(ratio.x == ratio.y ? 1 : std::max(ratio.x, ratio.y));
}

Vec2 GetCenterPositionForObjectBeingMoved(const Node& obj) {
    // A pivot outside the object counts as lying on its edge: 1.5 across a size delta of 100 gives
    // 50, just as 1 does.
    return (glm::clamp(obj.Pivot(), 0.f, 1.f) - 0.5f) * obj.SizeDelta();
}

bool IsTouchOverButton() {
    const Node* selected = Input::Selected();
    return selected && selected->Get<Button>() && selected->Tag() != "skip_check";
}

// The answer is a bool turned into a number, so several fingers still count as 1.
int GetTouchCount() {
    // A finger that lifts still counts in its last frame.
    return Input::IsDown() || Input::WentUp();
}

Vec2 GetPositionTouch() {
    return GetTouchCount() > 0 ? Input::ScreenPosition() : Vec2();
}

std::string EscapeURL(std::string_view url) {
    std::string escaped;
    for (const unsigned char byte : url) {
        // Bytes from 128 up are escaped whatever the locale calls a letter, so a UTF-8 character
        // of two bytes becomes two escapes.
        const bool plain = byte < 128 && (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.');
        escaped += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

float ConvertPixelsToDp(float px) {
    return px / ConvertDpToPixel(1);
}

float ConvertDpToPixel(float dp) {
    // One dp is one pixel at 160 dpi, so at 320 dpi it is two.
    return platform::Platform::Current().device.dpi / 160 * dp;
}

void CalculateWorkingTime(std::chrono::steady_clock::time_point start, std::string_view label) {
    Log::Message("{} [{}]", label, (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1) % 1000);
}

}  // namespace frame
