/*
 * Keeps the local profile and the server's copy in step for the signed-in user. Upload and
 * download both begin with `Load`, then `CompareSaves` decides whether anything happens. A better
 * local profile goes out through `Save`; a better server copy leads to a dialog, whose closing
 * swaps the profile and restarts the game. Answers arrive in a later frame, so the lambdas carry
 * their own copies of the texts they need.
 */
#include "services/cloud/CloudSaveController.h"

#include <array>

#include "frame/Log.h"
#include "frame/MainController.h"
#include "frame/TextManager.h"
#include "services/cloud/AuthorizationManager.h"
#include "services/cloud/HttpClient.h"
#include "state/User.h"
#include "ui/dialog/DialogsController.h"
#include "ui/dialog/InfoDialog.h"

namespace services {

using frame::Root;

namespace {

constexpr int NoticeHeaderText = 83;
constexpr int CloudCopyFoundText = 107;

/// What profiles are ranked by, the weightiest first.
std::optional<std::array<int, 9>> StandingOf(std::string_view save) {
    // Text that can't be parsed has no standing, and an empty optional compares below any filled
    // one.
    const auto data = state::ProfileData::Parse(save);
    if (!data) return std::nullopt;
    return std::array{data->currentFarmId, data->currentLocationId, data->currentLevelId,
                      data->countCoins,    data->bombCount,         data->addSlotCount,
                      data->shuffleCount,  data->boomerangCount,    data->undoCount};
}

std::string UserId() {
    return Root().AuthorizationManager().GetUserId();
}

}  // namespace

int CloudSaveController::CompareSaves(std::string_view saveStrA, std::string_view saveStrB) {
    // An empty text loses to a non-empty one before either is parsed; two empty texts go on and
    // come out equal.
    if (saveStrA.empty() != saveStrB.empty()) return saveStrA.empty() ? -1 : 1;
    const auto a = StandingOf(saveStrA), b = StandingOf(saveStrB);
    // The arrays compare from the front, and the first difference decides. Farm 2 with no coins
    // beats farm 1 with 500: the result is 1 - 0 = 1.
    return (a > b) - (a < b);
}

// Fetches the server's copy first so that a better one isn't overwritten. Equal standings upload
// nothing.
void CloudSaveController::TrySendSaveToCloud(const std::string& localSave) {
    const std::string userId = UserId();
    if (userId.empty()) return;
    Load(userId, {this, [this, userId, localSave](const std::string& serverSave) {
                      // A player who signed out meanwhile has asked for the copy to be removed.
                      if (UserId() == userId && CompareSaves(localSave, serverSave) > 0) Save(userId, localSave);
                  }});
}

void CloudSaveController::TryRequestSaveFromServer() {
    const std::string userId = UserId();
    if (userId.empty()) return;
    // The local profile is read when the request goes out, not when the answer comes. On a tie the
    // player sees no dialog.
    Load(userId, {this, [this, localSave = Root().User().GetSave(false)](const std::string& serverSave) {
                      if (CompareSaves(serverSave, localSave) > 0) TryOpenCloudSaveDialog(serverSave);
                  }});
}

void CloudSaveController::TryRemoveSave() {
    if (const std::string userId = UserId(); !userId.empty()) Remove(userId);
}

void CloudSaveController::TryOpenCloudSaveDialog(const std::string& saveStr) {
    Root().DialogsController().OpenOrQueue(0, 0, {this, [this, saveStr](float) { OpenCloudSaveDialog(saveStr); }});
}

void CloudSaveController::OpenCloudSaveDialog(const std::string& saveStr) {
    auto* dialog = Root().DialogsController().Open<ui::InfoDialog>(ui::TypeDialog::Info, 0, frame::Tr(NoticeHeaderText),
                                                                   frame::Tr(CloudCopyFoundText));
    // If no dialog was opened, the server's copy is not adopted.
    if (!dialog) return;
    // The swap waits until the notice is hidden, and the new profile is set before the restart.
    dialog->OnHideComplete.Subscribe(this, [saveStr] {
        Root().User().ChangeSave(saveStr);
        Root().RestartGame(true);
    });
}

void CloudSaveController::Load(const std::string& userId, Action<const std::string&> onComplete, Callback onFailed) {
    const auto onAnswer = [this, onComplete](const std::string& save) {
        _waitingForResponse = false;
        // An empty answer passes without a warning. Unreadable text is still handed on;
        // `CompareSaves` ranks it below a real profile, so an upload can replace it.
        if (!save.empty() && !StandingOf(save))
            frame::Log::Warning("[CloudSaveController] The server's copy is no profile");
        onComplete(save);
    };
    HttpClient::PostRequest("load_mobile.php", {{"uid", userId}}, {this, onAnswer}, EndingTheWait(onFailed));
}

void CloudSaveController::Save(const std::string& userId, const std::string& saveStr, Callback onComplete,
                               Callback onFailed) {
    // `exchange` claims the slot and tells whether it was already taken, in which case this upload
    // ends here.
    if (std::exchange(_waitingForResponse, true)) return;
    // Success and failure both go through `EndingTheWait`; without it on either path, later
    // uploads would stay blocked.
    HttpClient::PostRequest("save_mobile.php", {{"uid", userId}, {"save_data", saveStr}}, EndingTheWait(onComplete),
                            EndingTheWait(onFailed));
}

void CloudSaveController::Remove(const std::string& userId) {
    HttpClient::PostRequest("remove_account.php", {{"uid", userId}});
}

// Adapts a plain callback to a handler that ignores the server's text. The flag falls before
// `next` runs, so `next` may start another upload.
Action<const std::string&> CloudSaveController::EndingTheWait(Callback next) {
    return {this, [this, next](const std::string&) {
                _waitingForResponse = false;
                next();
            }};
}

}  // namespace services
