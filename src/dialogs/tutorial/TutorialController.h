#pragma once

#include <map>
#include <string>

#include "frame/Vocabulary.h"

namespace dialogs {

class TutorialController : public Object {
public:
};

}  // namespace dialogs
