/*
 * Translates the game's reports into calls on the platform's analytics service, which the
 * constructor starts with the keys from the settings. Most methods only reorder or complete their
 * arguments. Tutorial steps gain start and finish marks at the ends of their range, and level
 * reports pass through a flag that pairs each start with one end. Level reports are also mirrored
 * as custom events.
 */
#include "services/analytics/DevToDevProvider.h"

#include "dialogs/tutorial/TutorialController.h"
#include "frame/Log.h"
#include "platform/Platform.h"
#include "platform/services/Analytics.h"
#include "services/ServiceSettings.h"

namespace services {

using frame::Log;
using platform::Analytics;

namespace {

constexpr int MaxTutorialStep = dialogs::TutorialController::MaxTutorialStep;

// Looked up anew on each call and dereferenced unchecked, so the platform must have its analytics
// service in place.
Analytics& Service() {
    return *platform::Platform::Current().analytics;
}

// Serves the log line alone; the service receives the amounts themselves. No amounts give an empty
// text.
std::string Spell(const Amounts& amounts) {
    std::string text;
    for (const auto& [name, count] : amounts) text += fmt::format("{}:{}", name, count);
    return text;
}

}  // namespace

DevToDevProvider::DevToDevProvider() {
    const ServiceSettings& settings = ServiceSettings::Instance();
    Service().Start(settings.AnalyticsApplicationKey, settings.AnalyticsSecretKey);
}

void DevToDevProvider::SetUserLevel(int linearLevel) {
    Service().SetLevel(linearLevel);
}

void DevToDevProvider::SetCustomProperty(std::string_view propertyName, const EventValue& value) {
    Service().SetUserData(propertyName, value);
}

// The service takes the transaction id first, so the order differs from this method's own.
void DevToDevProvider::RealPayment(float inAppPrice, std::string_view inAppName, std::string_view isoCode,
                                   std::string_view transactionId) {
    Service().RealPayment(transactionId, inAppPrice, inAppName, isoCode);
}

// The name fills two arguments, the quantity is fixed at 1, and the cost is counted in "coins".
void DevToDevProvider::InAppPurchase(std::string_view purchaseName, int cost) {
    Service().VirtualPurchase(purchaseName, purchaseName, 1, cost, "coins");
}

void DevToDevProvider::CustomEvent(std::string_view eventName, const EventParams& parameters) {
    Service().CustomEvent(eventName, parameters);
}

void DevToDevProvider::SkipTutorials() {
    Service().TutorialStep(0);
}

// Steps beyond the maximum are dropped. Step 1 sends the started mark and then 1; the last step
// sends its number and then the finished mark, so the marks enclose the numbers.
void DevToDevProvider::SetTutorialStep(int numberStep) {
    if (numberStep > MaxTutorialStep) return;
    if (numberStep == 1) Service().TutorialStep(Analytics::TutorialStarted);
    Service().TutorialStep(numberStep);
    if (numberStep == MaxTutorialStep) Service().TutorialStep(Analytics::TutorialFinished);
}

void DevToDevProvider::StartProgressionEvent(int levelId) {
    // Reads the old flag and sets it in one go. If level 5 is open, a start for level 6 ends here
    // and 5 stays the open one.
    if (std::exchange(_wasStartProgressionEvent, true)) return;
    Service().StartProgression(std::to_string(levelId));
    Log::Message("[DevToDevProvider]=StartProgressionEvent (level_id = {})", levelId);
    CustomEvent("level_start", {{"level_id", levelId}});
}

void DevToDevProvider::EndProgressionEvent(int levelId, bool success, float duration, const Amounts& earned,
                                           const Amounts& spent) {
    // Clears the flag, so a repeated end reports nothing. `levelId` is not compared with the one
    // that was started.
    if (!std::exchange(_wasStartProgressionEvent, false)) return;
    // The service gets whole seconds or whatever unit the caller uses, cut and not rounded: 12.9
    // becomes 12. The log below keeps the fraction.
    Service().EndProgression(std::to_string(levelId), {success, static_cast<int>(duration), earned, spent});
    CustomEvent("level_end", {{"level_id", levelId}});
    Log::Message(
        "[DevToDevProvider]=EndProgressionEvent (level_id = {} success = {} duration = {} earned = {} spent = {})",
        levelId, success ? "True" : "False", duration, Spell(earned), Spell(spent));
}

std::string DevToDevProvider::GetId() const {
    return "DevToDev id:" + Service().UserId();
}

}  // namespace services
