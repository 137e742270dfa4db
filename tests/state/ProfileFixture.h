#pragma once

#include "platform/Platform.h"
#include "state/User.h"
#include "state/settings/GameSettings.h"

namespace state {

/// Profiles without the rest of the game, over preferences in memory and a clock that stands still.
class ProfileFixture : public testing::Test, public Object {
protected:
    ~ProfileFixture() override { GameSettings::Load(); }

    std::string SavedText(std::string_view key = User::SaveKey) const {
        return platform.preferences.GetString(std::string(key));
    }
    ProfileData Saved() const { return ProfileData::Parse(SavedText()).value(); }

    std::unique_ptr<User> Load(const std::string& text) {
        platform.preferences.SetString(std::string(User::SaveKey), text);
        return User::Load();
    }

    /// Starts from a profile that was written `secondsAway` ago.
    std::unique_ptr<User> Start(ProfileData data, double secondsAway = 0) {
        data.timeStamp = platform.clock->TrustedNow();
        platform.clock->Advance(secondsAway);
        auto user = Load(data.ToJson(false));
        user->Init();
        return user;
    }

    static void Play(User& user, double seconds) { user.UpdateTime(seconds, false, false); }

    platform::Platform platform;
};

}  // namespace state
