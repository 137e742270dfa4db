#pragma once

#include <map>
#include <string>

#include "frame/Vocabulary.h"

namespace dialogs {

struct TutorialData {};

class TutorialController : public Object {
public:
    bool CheckNeedTutorialByLevelId(int, const std::string&) const { return false; }
    TutorialData LoadTutorialData(const std::string&) const { return {}; }
    void OpenTutorial(std::string_view, float, Callback, Callback, Callback) {}
    void OpenTutorial(const TutorialData&, float) {}
};

}  // namespace dialogs
