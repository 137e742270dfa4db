#pragma once

#include <deque>
#include <string>
#include <vector>

#include "frame/Vocabulary.h"
#include "ui/dialog/TypeDialog.h"

namespace ui {

class Dialog;

/// Creates, stacks and queues the dialogs, and darkens the screen behind them.
class DialogsController : public Object {
public:
    /// Counts as open from now on, but is neither initialised nor shown. Null when its template cannot be used.
    Dialog* CreateDialog(TypeDialog type);
    /// The same for a known class. A dialog of another class is removed again.
    template <class T>
    T* CreateDialog(TypeDialog type) {
        Dialog* dialog = CreateDialog(type);
        T* typed = dynamic_cast<T*>(dialog);
        if (dialog && !typed) Discard(*dialog);
        return typed;
    }
    /// Creates it, calls `Init(arguments...)` and shows it after `delay`. Null when it cannot be made.
    template <class T, class... Args>
    T* Open(TypeDialog type, float delay, Args&&... arguments) {
        T* dialog = CreateDialog<T>(type);
        if (!dialog) return nullptr;
        dialog->Init(std::forward<Args>(arguments)...);
        dialog->Show(delay);
        return dialog;
    }
    Dialog* OpenDialog(TypeDialog type, float delay = 0);

    void OpenStoreDialog(Dialog* parentDialog);
    void OpenInfoDialog(const std::string& header, const std::string& message);
    void OpenInfoDialog(int headerId, int messageId);
    void OpenWaitDialog() { OpenDialog(TypeDialog::Wait); }
    void CloseWaitDialog();
    void OnOpenCheaterDialog() { OpenOnce(TypeDialog::Cheater); }
    void OnOpenTestDialog() { OpenOnce(TypeDialog::Test); }

    bool IsHaveDialog(TypeDialog type) const { return SearchDialogByType(type) != nullptr; }
    Dialog* SearchDialogByType(TypeDialog type) const;
    /// Oldest first.
    const std::vector<Ref<Dialog>>& Dialogs() const { return _dialogs; }
    int GetCountActiveDialogs() const { return static_cast<int>(_dialogs.size()); }
    /// Open plus queued. Boards and widgets take taps only while it is 0.
    int GetCountDialogs() const { return static_cast<int>(_dialogs.size() + _queue.size()); }
    /// The sorting order for the next dialog.
    int GetMaxDialogOrder() const;

    /// The oldest opening runs when a hide leaves no dialog open.
    void AddToQueue(Callback opening) { _queue.push_back(std::move(opening)); }
    /// Calls `opening(delay)` now when no dialog is open; otherwise queues `opening(queuedDelay)`.
    void OpenOrQueue(float delay, float queuedDelay, Action<float> opening);

    void TryCashDialog(TypeDialog type);
    void UpdateAllDialogs();
    void UpdateDialogByType(TypeDialog type);
    void ForceDisableFade(float time, float delay);
    /// Destroys the open dialogs and empties the queue, with no event and no callback.
    void RemoveAllDialogs();
    /// The same, and `OnShowDialog` and `OnHideDialog` lose their subscribers.
    void Refresh();
    /// Takes back a dialog that was created but cannot be set up.
    void Discard(Dialog& dialog);

    // What dialogs report.
    void WasShowDialog(TypeDialog type);
    void RemoveDialog(Dialog& dialog);
    void WasHideDialog(TypeDialog type);

    Event<TypeDialog> OnCreateDialog, OnShowDialog, OnHideDialog, OnHideAllDialogs;

private:
    void OpenOnce(TypeDialog type);
    void UpdateFade();

    std::vector<Ref<Dialog>> _dialogs;
    std::deque<Callback> _queue;
};

}  // namespace ui
