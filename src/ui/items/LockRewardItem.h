#pragma once

#include "ui/items/RewardItem.h"

namespace ui {

/// A padlock over a reward that an ad unlocks. Fields: `rewardItem`, `lockObject`.
class LockRewardItem final : public Component {
public:
    void Describe(Fields& fields) override;

    RewardItem& GetRewardItem() const { return *_rewardItem; }

    void Init() { _initScaleLock = _lockObject->LocalScale(); }
    void Lock(bool smoothly, Callback onComplete = {});
    void Unlock(bool smoothly, Callback onComplete = {});

    bool IsLock = false;

private:
    Ref<RewardItem> _rewardItem;
    Ref<Node> _lockObject;
    Vec2 _initScaleLock{1, 1};
    TweenSlot _scaleLockLtd;
};

}  // namespace ui
