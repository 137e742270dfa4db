#pragma once

#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace dialogs {

/// An entry of a conversation. It starts out shown; asking for the state it is in completes at once.
class PersonDialogContent : public Component {
public:
    /// `speed` is the share of the usual time that it takes.
    void Show(bool smoothly, float speed = 1, float delay = 0, Callback onComplete = {}) {
        std::exchange(_showNow, true) ? onComplete() : PlayShow(smoothly, speed, delay, onComplete);
    }
    void Hide(bool smoothly, Callback onComplete = {}) {
        std::exchange(_showNow, false) ? PlayHide(smoothly, onComplete) : onComplete();
    }

private:
    virtual void PlayShow(bool smoothly, float speed, float delay, const Callback& onComplete) = 0;
    virtual void PlayHide(bool smoothly, const Callback& onComplete) = 0;

    bool _showNow = true;
};

}  // namespace dialogs
