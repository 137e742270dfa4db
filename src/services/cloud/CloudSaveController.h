#pragma once

#include <string>

#include "frame/Vocabulary.h"

namespace services {

/// The copy of the profile on the game server. The `Try...` operations do nothing while nobody is signed in.
class CloudSaveController : public Object {
public:
    /// Uploads the profile when it is ahead of the server's copy.
    void TrySendSaveToCloud(const std::string& localSave);
    /// Adopts the server's copy, with a notice and a restart, when it is ahead of the profile.
    void TryRequestSaveFromServer();
    void TryRemoveSave();

    /// Waits for the open dialogs to close.
    void TryOpenCloudSaveDialog(const std::string& saveStr);
    void OpenCloudSaveDialog(const std::string& saveStr);

    /// 1 when the first is ahead, -1 when the second is, else 0. Any profile is ahead of a text that is none.
    static int CompareSaves(std::string_view saveStrA, std::string_view saveStrB);

    void Load(const std::string& userId, Action<const std::string&> onComplete, Callback onFailed = {});
    /// Dropped, with no callback, while an earlier upload awaits its answer.
    void Save(const std::string& userId, const std::string& saveStr, Callback onComplete = {}, Callback onFailed = {});
    void Remove(const std::string& userId);

private:
    Action<const std::string&> EndingTheWait(Callback next);

    bool _waitingForResponse = false;
};

}  // namespace services
