#pragma once

#include "engine/text/Text.h"
#include "frame/Vocabulary.h"

namespace level {

/// The time left on a coin level. Fields: `label`, and `hurryColor`, which it takes for the last seconds.
class Timer final : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateTime(float time);

private:
    Ref<Text> _label;
    Color _hurryColor;
};

}  // namespace level
