#pragma once

#include <map>
#include <string>

#include "frame/Vocabulary.h"

namespace farm {

class FarmController : public Object {
public:
};

}  // namespace farm
