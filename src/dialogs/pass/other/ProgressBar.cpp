/*
 * Shows the number of a link and the keys gathered towards it, as read from the season. Init,
 * UpdateProgress and ClearProgress all end in SetProgress, which looks up the need for the link it
 * is given, so the label and the bar refer to the same link. The flying key is a separate effect
 * that leaves the bar alone; a caller can update the bar from its callback.
 */
#include "dialogs/pass/other/ProgressBar.h"

#include "dialogs/pass/Season.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "ui/items/GameItem.h"

namespace dialogs::Other {

using ChainProgressBar = ProgressBar;
// The alias supplies the name used in templates, distinct from ui::ProgressBar, whose class name
// is the same.
REGISTER_COMPONENT(ChainProgressBar);

void ProgressBar::Describe(Fields& fields) {
    fields("currentIdChainLink", _currentIdChainLink);
    fields("progressBar", _progressBar);
    fields("dummyToSpawnKey", _dummyToSpawnKey);
}

void ProgressBar::Init() {
    SetProgress(Season().GetNextChainLinkId(), Season().GetProgress(), false);
}

void ProgressBar::UpdateProgress(float time, float delay, Callback onComplete) {
    SetProgress(Season().GetNextChainLinkId(), Season().GetProgress(), true, time, delay, onComplete);
}

void ProgressBar::ClearProgress() {
    SetProgress(Season().GetCurrentChainLinkId(), 0, false);
}

void ProgressBar::SetProgress(int chainLinkId, int keys, bool smoothly, float time, float delay, Callback onComplete) {
    _currentIdChainLink->SetText(std::to_string(chainLinkId));
    const int need = state::BattlePas::GetNeedProgressForUnlockChainLink(chainLinkId);
    _progressBar->SetProgress(keys, need, smoothly, time, delay, onComplete);
}

void ProgressBar::StartMoveKeyToChainLink(Node& parent, float time, float delay, Callback onComplete) {
    auto* key = Prefab("Prefabs/Dialogs/BattlePass/Other/Key").Instantiate<ui::GameItem>(*_dummyToSpawnKey);
    // With no key there is no flight to wait for, so the callback runs at once and the caller's
    // sequence goes on.
    if (!key) return onComplete();

    const Callback onArrive(key, [key, onComplete] {
        onComplete();
        key->Vanish();
    });
    key->SetSortingLayerAndOrder("Dialogs", 999);
    // Under its new parent the key's goal is the local origin, hence the move to Vec2(0) below.
    key->SetParent(parent);
    key->SetScale(0.7f, time, delay);
    key->EnableTrail();
    key->MoveCurveToLocalPosition(Vec2(0), time, delay, onArrive, 90);
}

}  // namespace dialogs::Other
