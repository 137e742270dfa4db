#pragma once

#include <string>

#include "frame/Vocabulary.h"

namespace state {

class User;

/// One timed offer. It stays readable after it has ended, for as long as the profile lives.
class EventOffer : public Object {
public:
    static constexpr double ActiveTime = 7200;

    const std::string& Sku() const { return sku; }
    double RemainingActiveTime() const { return remainingActiveTime; }
    void UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus);
    bool CheckWasTheFirstShow() const { return wasTheFirstShow; }
    void OnWasTheFirstShow();

    std::string sku;
    /// In the language the game had when the offer started.
    std::string nameOffer;
    bool updateTimeOnlyPlayMode = false;
    double remainingActiveTime = 0;
    bool wasTheFirstShow = false;

private:
    friend class EventOffers;
    Ref<User> _user;
};

}  // namespace state
