#pragma once

#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace mainboard {

class HeaderScreen final : public Component {
public:
    void Init(Vec2) {}
    void SetSortingLayerAndOrder(std::string_view, int) {}
    HeaderScreen& GetSignboard() { return *this; }
    void PlaySwayingAnimation() {}
};

}  // namespace mainboard
