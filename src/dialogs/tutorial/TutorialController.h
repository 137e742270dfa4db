#pragma once

#include <optional>

#include "dialogs/tutorial/TutorialData.h"

namespace dialogs {

class TutorialDialog;

/// Opens tutorials, so that a player sees each one once.
class TutorialController : public Object {
public:
    static constexpr int MaxTutorialStep = 2;

    /// The profile is on that level and has not seen the tutorial.
    bool CheckNeedTutorialByLevelId(int levelId, std::string_view fileName) const;
    /// Nothing when there is no such tutorial.
    std::optional<TutorialData> LoadTutorialData(std::string_view fileName) const;

    /// Opens it at once, whatever other dialogs are open.
    void OpenTutorial(const TutorialData& tutorialData, float delay = 0, Callback onStartShow = {},
                      Callback onStartHide = {}, Callback onHideComplete = {});
    /// For a name without a tutorial the three callbacks run at once.
    void OpenTutorial(std::string_view fileName, float delay = 0, Callback onStartShow = {}, Callback onStartHide = {},
                      Callback onHideComplete = {});

    /// The name of the tutorial that is open; empty when none is.
    std::string OpenTutorialName() const;

private:
    TutorialDialog* CreateTutorial(const TutorialData& tutorialData);
};

}  // namespace dialogs
