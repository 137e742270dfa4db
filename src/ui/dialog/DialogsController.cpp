/*
 * Keeps the list of open dialogs and the queue of openings that wait for it to empty. Opening runs
 * CreateDialog, Init and Show in that order; the dialog then reports back, and WasShowDialog and
 * WasHideDialog work out the fade anew and raise the events, the latter also starting queued
 * openings. A dialog must leave the list before WasHideDialog, or the queue does not advance.
 */
#include "ui/dialog/DialogsController.h"

#include "dialogs/store/StoreDialog.h"
#include "engine/core/Enum.h"
#include "engine/scene/Prefab.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/TextManager.h"
#include "state/User.h"
#include "ui/dialog/Fade.h"
#include "ui/dialog/InfoDialog.h"

namespace ui {

using frame::Root;

namespace {

constexpr int OrderStep = 5;
constexpr float TimeFadeUp = 0.4f, DelayFadeUp = 0.1f;

/// On the first level the backdrop lifts slowly, to reveal the farm.
bool IsFirstLevel() {
    return Root().User().GetCurrentLevelId() < 2;
}

float GetTimeFadeDown() {
    return IsFirstLevel() ? 0.9f : 0.4f;
}

float GetDelayFadeDown() {
    return IsFirstLevel() ? 0 : 0.1f;
}

Prefab TemplateOf(TypeDialog type) {
    // The enumerator's name is the template's name, so renaming one means renaming the other.
    return Prefab(fmt::format("Prefabs/Dialogs/{}", EnumName(type)));
}

}  // namespace

Dialog* DialogsController::CreateDialog(TypeDialog type) {
    auto* dialog = TemplateOf(type).Instantiate<Dialog>(*Root().MainScene().DialogLayer);
    if (!dialog) return nullptr;
    // The order is read before the dialog joins the list, so it lands above those already open:
    // with a top order of 12 it gets 17, with none open 5.
    dialog->SetSortingLayerAndOrder("Dialogs", GetMaxDialogOrder());
    dialog->GetNode().SetLayer("Dialogs");
    _dialogs.emplace_back(dialog);
    OnCreateDialog(dialog->GetTypeDialog());
    return dialog;
}

Dialog* DialogsController::OpenDialog(TypeDialog type, float delay) {
    return Open<Dialog>(type, delay);
}

void DialogsController::OpenOnce(TypeDialog type) {
    if (!IsHaveDialog(type)) OpenDialog(type);
}

void DialogsController::OpenStoreDialog(Dialog* parentDialog) {
    Open<dialogs::StoreDialog>(TypeDialog::Store, 0, parentDialog);
}

void DialogsController::OpenInfoDialog(const std::string& header, const std::string& message) {
    Open<InfoDialog>(TypeDialog::Info, 0, header, message);
}

void DialogsController::OpenInfoDialog(int headerId, int messageId) {
    OpenInfoDialog(frame::Tr(headerId), frame::Tr(messageId));
}

void DialogsController::CloseWaitDialog() {
    if (Dialog* wait = SearchDialogByType(TypeDialog::Wait)) wait->Hide(true);
}

Dialog* DialogsController::SearchDialogByType(TypeDialog type) const {
    // With several of one type open, the oldest is found.
    const auto found = std::ranges::find(_dialogs, type, [](const auto& dialog) { return dialog->GetTypeDialog(); });
    return found == _dialogs.end() ? nullptr : found->Get();
}

int DialogsController::GetMaxDialogOrder() const {
    int order = 0;
    for (const Ref<Dialog>& dialog : _dialogs) order = std::max(order, dialog->GetMaxSortingOrder());
    return order + OrderStep;
}

void DialogsController::OpenOrQueue(float delay, float queuedDelay, Action<float> opening) {
    if (_dialogs.empty()) return opening(delay);
    AddToQueue({this, [opening, queuedDelay] { opening(queuedDelay); }});
}

void DialogsController::TryCashDialog(TypeDialog type) {
    TemplateOf(type).Preload();
}

void DialogsController::UpdateAllDialogs() {
    // Walks a copy, because OnUpdate may open or close dialogs and so change the list.
    for (const Ref<Dialog>& dialog : std::vector(_dialogs)) dialog->OnUpdate();
}

void DialogsController::UpdateDialogByType(TypeDialog type) {
    if (Dialog* dialog = SearchDialogByType(type)) dialog->OnUpdate();
}

void DialogsController::ForceDisableFade(float time, float delay) {
    Root().MainScene().DialogFade->DisableFade(time, delay);
}

void DialogsController::RemoveAllDialogs() {
    // The list is emptied before the nodes go, so code that runs during their destruction finds no
    // dialog open.
    for (const Ref<Dialog>& dialog : std::exchange(_dialogs, {})) {
        if (dialog) dialog->GetNode().DestroyNow();
    }
    _queue.clear();
    if (Root().HasMainScene()) ForceDisableFade(0, 0);
}

void DialogsController::Refresh() {
    RemoveAllDialogs();
    OnShowDialog.Clear();
    OnHideDialog.Clear();
}

void DialogsController::Discard(Dialog& dialog) {
    frame::Log::Warning("[DialogsController] {} cannot be set up", dialog.GetNode().Name());
    RemoveDialog(dialog);
    dialog.GetNode().DestroyNow();
    WasHideDialog(dialog.GetTypeDialog());
}

void DialogsController::WasShowDialog(TypeDialog type) {
    UpdateFade();
    OnShowDialog(type);
}

void DialogsController::RemoveDialog(Dialog& dialog) {
    if (std::erase(_dialogs, &dialog) == 0) frame::Log::Assert("[" + dialog.GetNode().Name() + "] dialog not find");
}

void DialogsController::WasHideDialog(TypeDialog type) {
    UpdateFade();
    // An opening may find that it has nothing to show; the rest of the queue must not wait for a hide that never comes.
    while (_dialogs.empty() && !_queue.empty()) {
        // Copied and popped before the call, since the opening may itself change the queue.
        const Callback opening = _queue.front();
        _queue.pop_front();
        opening();
    }
    OnHideDialog(type);
    // Raised only when neither a queued opening nor a listener has put up or queued another
    // dialog, so a chain of queued dialogs gives one event at its end.
    if (GetCountDialogs() == 0) OnHideAllDialogs(type);
}

void DialogsController::UpdateFade() {
    // Empty means that no dialog asks for a fade, which a plain 0 could not tell from a fade of
    // intensity 0. The strongest request wins: 0.5 and 0.8 give 0.8. A dialog in Hiding is left
    // out, so the backdrop can begin to lift while it is still leaving.
    std::optional<float> intensity;
    for (const Ref<Dialog>& dialog : _dialogs) {
        const StateDialog state = dialog->GetStateDialog();
        if (dialog->EnableFade() && (state == StateDialog::Showing || state == StateDialog::Shown)) {
            intensity = std::max(intensity.value_or(0), dialog->IntensityFade());
        }
    }
    if (intensity) {
        Root().MainScene().DialogFade->EnableFade(*intensity, TimeFadeUp, DelayFadeUp);
    } else {
        ForceDisableFade(GetTimeFadeDown(), GetDelayFadeDown());
    }
}

}  // namespace ui
