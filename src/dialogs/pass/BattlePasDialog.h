#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "frame/GameObjectInfo.h"
#include "ui/dialog/Dialog.h"

// clang-format off
namespace engine { class ScrollView; class Text; }
namespace mainboard { class Signboard; }
namespace state { class PrizeData; }
namespace ui { class AnimatedButton; }
namespace dialogs::Other { class GoldenTicket; class ProgressBar; }
// clang-format on

namespace dialogs {

class ChainLinkItem;

/// The season pass. Opening it spends the collected keys on links; closing it after the season's end takes what is
/// left.
class BattlePasDialog final : public ui::Dialog {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    bool Hide(bool needRemove = true) override;
    void OnUpdate() override;
    void OnBuyGoldPas();

    Other::ProgressBar& GetProgressBar() const { return *_progressBar; }
    /// Both answer null when there is none.
    ChainLinkItem* GetChainLinkItem(int chainLinkId) const;
    ChainLinkItem* GetChainLinkItemByPrizeData(const state::PrizeData& prizeData) const;
    /// Unlocked in the record, but still shown locked.
    std::vector<Ref<ChainLinkItem>> GetChainLinkItemAvailableForUnlock() const;

    /// For a link without a cell nothing happens, and `onComplete` is not called.
    void ScrollToChainLink(int chainLinkId, bool smoothly, float time = 0, float delay = 0, Callback onComplete = {});
    void UnlockAvailableChainLink(Callback onComplete);
    void UpdateStateChainLinks();

    /// Neither opens while one of the two is open.
    void OpenAboutDialog(float delay);
    void OpenBuyDialog();

    void ShowTopHud(Callback onComplete = {});
    void HideTopHud(Callback onComplete = {});

private:
    void Update() override;
    bool GameObjectClickHandler(Node* selectedObj) override;
    void OnShownComplete() override;

    void InitTopHud();
    void InitButtons();
    void CreateChainLinks();
    void UnlockChainLinkIfNeed();
    void UpdateVisibleChainLinks();
    void Leave(bool needRemove);

    Ref<ui::AnimatedButton> _closeButton, _aboutButton;
    Ref<Node> _topHudObject;
    Ref<mainboard::Signboard> _signboard;
    Ref<Canvas> _headerCanvas, _topHudCanvas;
    Ref<ScrollView> _scrollRect;
    Ref<Text> _remainingActiveTimeLabel;
    Ref<Other::ProgressBar> _progressBar;
    Ref<Other::GoldenTicket> _goldenTicket;
    Prefab _simpleChainLinkItemPrefab, _mainChainLinkItemPrefab;

    TweenSlot _scrollLtd;
    frame::GameObjectInfo _topHudGameObjectInfo;
    std::vector<Ref<ChainLinkItem>> _chainItems;
};

}  // namespace dialogs
