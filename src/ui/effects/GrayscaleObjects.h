#pragma once

#include "ui/effects/RecordedLooks.h"

namespace ui {

/// Turns a tree grey and back. Does nothing before `InitComponents`.
class GrayscaleObjects final : public Component {
public:
    void InitComponents();
    /// Takes in what was added to the tree since.
    void UpdateComponent();
    void MakeColor(bool force = false);
    void MakeGray(bool force = false, float intensity = 1);

    bool IsColor = true;

private:
    RecordedLooks _looks;
    bool _wasInitialized = false;
    float _intensityGray = 0;
};

}  // namespace ui
