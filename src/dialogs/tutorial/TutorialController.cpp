/*
 * Decides whether a tutorial is due, loads its data and opens its dialog. OpenTutorial by name
 * loads the file and passes on to the overload that takes data, which creates the dialog, attaches
 * the callbacks and only then shows it. A user flag under the tutorial's name records that it was
 * seen, and CheckNeedTutorialByLevelId asks for such a flag.
 */
#include "dialogs/tutorial/TutorialController.h"

#include "dialogs/tutorial/TutorialDialog.h"
#include "engine/core/Strings.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "state/User.h"
#include "ui/dialog/DialogsController.h"

namespace dialogs {

using frame::Root;

bool TutorialController::CheckNeedTutorialByLevelId(int levelId, std::string_view fileName) const {
    // The level has to match exactly, so a tutorial missed on its level is not due on a later one.
    return Root().User().GetCurrentLevelId() == levelId && !Root().User().IsHaveFlag(fileName);
}

std::optional<TutorialData> TutorialController::LoadTutorialData(std::string_view fileName) const {
    const std::string path = fmt::format("Data/Tutorials/{}.json", fileName);
    if (!Resources::Exists(path)) {
        frame::Log::Assert(path);
        return std::nullopt;
    }
    const Json file = Json::Load(path);
    TutorialData data{ToLower(fileName)};
    file["person"].Read(data.NamePerson);
    file["markForViewingAfterClosing"].Read(data.MarkForViewingAfterClosing);
    file["anchoredPosition"].Read(data.AnchoredPosition);
    for (const Json& phrase : file["phrases"].Items()) {
        // A phrase that lacks a field falls back to the normal emotion or to text 0.
        data.TutorialPhrases.push_back({phrase["emotion"].Or(EmotionsPerson::normal), phrase["textId"].Or(0)});
    }
    file.RejectUnreadKeys();
    return data;
}

TutorialDialog* TutorialController::CreateTutorial(const TutorialData& tutorialData) {
    auto* dialog = Root().DialogsController().CreateDialog<TutorialDialog>(ui::TypeDialog::Tutorial);
    // The dialog is only filled here; showing it is left to the caller.
    if (dialog) dialog->Init(tutorialData);
    return dialog;
}

void TutorialController::OpenTutorial(const TutorialData& tutorialData, float delay, Callback onStartShow,
                                      Callback onStartHide, Callback onHideComplete) {
    // The name is copied, because the lambda may run when the dialog hides, and tutorialData may
    // be gone by then.
    const auto markAsSeen = [name = tutorialData.GetName()] { Root().User().SetFlag(name, "tutorial"); };
    // Without MarkForViewingAfterClosing the flag is set before the dialog exists; with it, only
    // when the dialog starts to hide.
    if (!tutorialData.MarkForViewingAfterClosing) markAsSeen();
    TutorialDialog* dialog = CreateTutorial(tutorialData);
    if (!dialog) return;
    dialog->OnStarShow.Subscribe(onStartShow);
    dialog->OnStarHide.Subscribe(onStartHide);
    if (tutorialData.MarkForViewingAfterClosing) dialog->OnStarHide.Subscribe(this, markAsSeen);
    dialog->OnHideComplete.Subscribe(onHideComplete);
    dialog->Show(delay);
}

void TutorialController::OpenTutorial(std::string_view fileName, float delay, Callback onStartShow,
                                      Callback onStartHide, Callback onHideComplete) {
    if (const auto data = LoadTutorialData(fileName))
        return OpenTutorial(*data, delay, onStartShow, onStartHide, onHideComplete);
    // Without data the callbacks run at once, in the order of a normal showing, so a caller that
    // waits for the end can go on.
    onStartShow();
    onStartHide();
    onHideComplete();
}

std::string TutorialController::OpenTutorialName() const {
    // Null both when no tutorial is open and when the dialog found is of another class; either way
    // the name is empty.
    const auto* dialog =
        dynamic_cast<TutorialDialog*>(Root().DialogsController().SearchDialogByType(ui::TypeDialog::Tutorial));
    return dialog ? dialog->GetTutorialData().GetName() : "";
}

}  // namespace dialogs
