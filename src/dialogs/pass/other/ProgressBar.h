#pragma once

#include "engine/text/Text.h"
#include "ui/progress/ProgressBar.h"

namespace dialogs::Other {

/// The keys collected towards the next link; `ChainProgressBar` in templates.
/// Fields: `currentIdChainLink`, `progressBar`, `dummyToSpawnKey`.
class ProgressBar final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void UpdateProgress(float time, float delay, Callback onComplete = {});
    /// Empty, and labelled with the link last unlocked.
    void ClearProgress();
    /// `onComplete` runs when the key arrives at `parent`.
    void StartMoveKeyToChainLink(Node& parent, float time, float delay, Callback onComplete);

private:
    void SetProgress(int chainLinkId, int keys, bool smoothly, float time = 0, float delay = 0,
                     Callback onComplete = {});

    Ref<Text> _currentIdChainLink;
    Ref<ui::ProgressBar> _progressBar;
    Ref<Node> _dummyToSpawnKey;
};

}  // namespace dialogs::Other
