/*
 * Sets out what the game can report about play, apart from any particular service, so that callers
 * need only this interface.
 */
#pragma once

#include "platform/services/EventValue.h"

namespace platform {

/// Product analytics: how the game is played.
class Analytics {
public:
    // Being negative, these two stay apart from steps that are counted from 0 upwards.
    static constexpr int TutorialStarted = -1;
    static constexpr int TutorialFinished = -2;

    // Starts out as a failure that took no time, with nothing earned or spent.
    struct Progression {
        bool success = false;
        int seconds = 0;
        Amounts earned, spent;
    };

    virtual ~Analytics() = default;

    virtual void Start(std::string_view applicationKey, std::string_view secretKey) = 0;
    virtual std::string UserId() const = 0;
    virtual void SetLevel(int level) = 0;
    virtual void SetUserData(std::string_view name, const EventValue& value) = 0;
    // Real money, so the price may have a fraction; that of a virtual purchase is a whole number.
    virtual void RealPayment(std::string_view transactionId, float price, std::string_view product,
                             std::string_view currency) = 0;
    virtual void VirtualPurchase(std::string_view id, std::string_view type, int amount, int price,
                                 std::string_view currency) = 0;
    virtual void CustomEvent(std::string_view name, const EventParams& params) = 0;
    virtual void TutorialStep(int step) = 0;
    virtual void StartProgression(std::string_view location) = 0;
    virtual void EndProgression(std::string_view location, const Progression& result) = 0;
};

}  // namespace platform
