#pragma once

#include "dialogs/tutorial/TutorialDialog.h"
#include "dialogs/tutorial/TutorialScript.h"

// The scripts by where they play. Each answers null for a name that is not one of its own.
namespace dialogs {

std::unique_ptr<TutorialScript> CreateLevelScript(std::string_view name, TutorialDialog& dialog);
std::unique_ptr<TutorialScript> CreateHomeScript(std::string_view name, TutorialDialog& dialog);
std::unique_ptr<TutorialScript> CreateDialogScript(std::string_view name, TutorialDialog& dialog);

}  // namespace dialogs
