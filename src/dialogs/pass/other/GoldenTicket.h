#pragma once

#include "engine/animation/Tween.h"
#include "ui/buttons/BuyCombinationsButton.h"
#include "ui/widgets/Blink.h"

namespace dialogs::Other {

/// Advertises the gold pass above the list. Fields: `tiket`, `buyCombinationsButton`, `blink`.
class GoldenTicket final : public Component {
public:
    void Describe(Fields& fields) override;

    ui::BuyCombinationsButton& GetBuyCombinationsButton() const { return *_buyCombinationsButton; }
    /// Blinks now and every few seconds from now on.
    void PlayFocusToGoldPas();
    void Show(bool smoothly, float time = 0.3f, float delay = 0, Callback onComplete = {});
    void Hide(bool smoothly, float time = 0.3f, float delay = 0, Callback onComplete = {});

private:
    Ref<Node> _tiket;
    Ref<ui::BuyCombinationsButton> _buyCombinationsButton;
    Ref<ui::Blink> _blink;
    TweenSlot _scaleTicketLtd;
};

}  // namespace dialogs::Other
