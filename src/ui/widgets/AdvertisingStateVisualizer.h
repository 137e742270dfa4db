#pragma once

#include <vector>

#include "engine/render/Image.h"
#include "frame/Vocabulary.h"

namespace ui {

/// Greys its images while no rewarded ad is ready. Field: `images`.
class AdvertisingStateVisualizer final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateState();

    /// Stops the periodic check, as while the owner's ad is on screen.
    bool LockUpdateState = false;

private:
    void Update() override;

    std::vector<Ref<Image>> _images;
    int _updateCount = 0;
    bool _state = true;
};

}  // namespace ui
