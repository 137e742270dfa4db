#pragma once

#include "engine/animation/Animator.h"
#include "frame/Vocabulary.h"

namespace level {

/// The two story characters who cheer behind the win dialog's ribbon. Field: `animator`.
class WinGirl final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Bodies go just below `order`, the ribbon just above it, and the right arms over the ribbon.
    void SetOrderLayer(std::string_view layer, int order);
    /// Answers with the clip's length.
    float PlayAnimation(std::string_view clipName);

private:
    Ref<Animator> _animator;
};

}  // namespace level
