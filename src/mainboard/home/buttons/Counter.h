#pragma once

#include "engine/animation/Tween.h"
#include "engine/text/Text.h"
#include "frame/Vocabulary.h"

namespace mainboard {

/// A badge with a number, which is gone while that is 0. Field: `countLabel`.
class Counter final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetCount(int count, bool smoothly);
    void Show(bool smoothly, float time, float delay, Callback onComplete = {});
    void Hide(bool smoothly, float time, float delay, Callback onComplete = {});

private:
    Ref<Text> _countLabel;
    TweenSlot _scaleLtd;
};

}  // namespace mainboard
