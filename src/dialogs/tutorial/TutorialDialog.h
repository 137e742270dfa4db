#pragma once

#include "dialogs/tutorial/TutorialData.h"
#include "ui/dialog/Dialog.h"

namespace dialogs {

class TutorialDialog final : public ui::Dialog {
public:
    const TutorialData& GetTutorialData() const { return _tutorialData; }

private:
    TutorialData _tutorialData;
};

}  // namespace dialogs
