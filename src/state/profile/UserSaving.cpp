/*
 * Loads the profile from the platform's preferences and writes it back. `Save` either leaves a
 * request for the next `OnUpdate` or brings the timers up to date, stamps the time, stores the
 * text and sends a copy to the cloud, in that order.
 */
#include "frame/Log.h"
#include "platform/Platform.h"
#include "state/RootLinks.h"
#include "state/User.h"

namespace state {

namespace {

void Store(std::string_view key, std::string_view text) {
    auto& preferences = platform::Platform::Current().preferences;
    preferences.SetString(std::string(key), std::string(text));
    preferences.Flush();
}

}  // namespace

std::unique_ptr<User> User::Load() {
    const std::string text = platform::Platform::Current().preferences.GetString(std::string(SaveKey));
    if (auto data = ProfileData::Parse(text)) {
        data->Repair();
        return std::make_unique<User>(std::move(*data));
    }
    if (!text.empty()) {
        frame::Log::Warning("[User] The saved profile could not be read and is kept as \"{}\"", UnreadableSaveKey);
        // Without this copy the next save would overwrite the unreadable text under `SaveKey`.
        Store(UnreadableSaveKey, text);
    }
    return std::make_unique<User>(true);
}

void User::Save(bool needWaitFrame) {
    if (_lockSave) return;
    if (needWaitFrame) {
        // Several requests within a frame end in one write.
        _needWaitFrameToSave = true;
        return;
    }
    // The stamp says that the timers have run until now, and without the focus they have stood still.
    CatchUpWithAbsence();
    _needWaitFrameToSave = false;
    _data.timeStamp = platform::Platform::Current().clock->TrustedNow();
    Store(SaveKey, _data.ToJson(true));
    root::SendSaveToCloud(_data.ToJson(false));
}

std::string User::GetSave(bool prettyPrint) {
    MarkDirty();
    return _data.ToJson(prettyPrint);
}

void User::ChangeSave(std::string_view saveStr) {
    // From here on `Save` does nothing, so the profile in memory cannot overwrite the replaced
    // text.
    _lockSave = true;
    Store(SaveKey, saveStr);
}

void User::RemoveSave() {
    ChangeSave("");
}

}  // namespace state
