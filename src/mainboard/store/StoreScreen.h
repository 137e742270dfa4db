#pragma once

#include "mainboard/screens/GameScreen.h"

// clang-format off
namespace engine { class ScrollView; }
namespace ui { class CoinsPanel; }
// clang-format on

namespace mainboard {

class OfferItem;

/// Lists every pack and every coins offer. Further fields: `scrollRect`, `coinsPanel`.
class StoreScreen final : public GameScreen {
public:
    void Describe(Fields& fields) override;
    void Init(float width, float height) override;

    void OnStartScroll() override;
    void OnEndScroll() override;

    void BuyProductComplete() { OnBuyProductComplete.RaiseOnce(); }

    /// Raised once, after the next purchase here. Paging away drops its subscribers.
    Event<> OnBuyProductComplete;

private:
    void OnEnableScreen() override;
    void OnDisableScreen() override;
    void ListenTo(OfferItem& item);

    Ref<ScrollView> _scrollRect;
    Ref<ui::CoinsPanel> _coinsPanel;
};

}  // namespace mainboard
