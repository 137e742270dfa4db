#pragma once

#include "engine/scene/Sorting.h"

namespace platform {

/// Something of the system's that lies over the game and takes all input while it is there.
class Sheet : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void Open();
    /// Fades out, then calls back and is destroyed. Only the first call counts.
    void Close(engine::Callback onGone);
    bool IsClosing() const { return _isClosing; }

private:
    engine::Ref<engine::CanvasGroup> _group;
    bool _isClosing = false;
};

}  // namespace platform
