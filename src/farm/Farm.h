#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace farm {

class Farm : public Component {
public:
    Vec2 Size;
};

}  // namespace farm
