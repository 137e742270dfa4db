#pragma once

#include "engine/core/Enum.h"
#include "platform/Platform.h"

// A consent state lives in the preferences as its member's name.
namespace services {

/// Whatever names no member reads as `NotRequested`.
template <class State>
State ReadStoredState(const std::string& key) {
    const std::string name = platform::Platform::Current().preferences.GetString(key);
    return engine::ParseEnum<State>(name).value_or(State::NotRequested);
}

template <class State>
void WriteStoredState(const std::string& key, State state) {
    platform::Preferences& preferences = platform::Platform::Current().preferences;
    preferences.SetString(key, std::string(engine::EnumName(state)));
    preferences.Flush();
}

}  // namespace services
