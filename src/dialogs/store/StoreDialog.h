#pragma once

#include <vector>

#include "frame/GameObjectInfo.h"
#include "ui/dialog/Dialog.h"

// clang-format off
namespace engine { class ScrollView; }
namespace mainboard { class HeaderScreen; class OfferItem; }
namespace state { class OfferSettings; }
namespace ui { class AnimatedButton; class Fade; }
// clang-format on

namespace dialogs {

/// The shop that opens over a dialog whose price the player cannot pay: four suggestions, then everything on request.
class StoreDialog final : public ui::Dialog {
public:
    void Describe(Fields& fields) override;
    using Dialog::Init;
    /// `parentDialog` is the one that asked for coins; it may be null.
    void Init(ui::Dialog* parentDialog);
    bool Hide(bool needRemove = true) override;

private:
    void OnShownComplete() override;

    void InitButtons();
    void InitHeader();
    void BuildFirstPage();
    void BuildSecondPage();
    void CreateOfferItem(state::OfferSettings& offer);

    void ShowHeader(Callback onComplete);
    void HideHeader(Callback onComplete);
    void ShowOfferItems();
    void HideOfferItems(Vec2 direction, Callback onComplete);
    void ShowMoreOffers();
    void OnBuyOffer(const mainboard::OfferItem& offerItem);

    Ref<mainboard::HeaderScreen> _headerScreen;
    Ref<ui::AnimatedButton> _closeButton, _moreButton;
    Ref<ScrollView> _scrollRect;
    Ref<ui::Fade> _fade;
    Ref<ui::Dialog> _parentDialog;
    frame::GameObjectInfo _headerGameObjectInfo;
    std::vector<Ref<mainboard::OfferItem>> _offerItems;
    bool _isSecondPage = false;
};

}  // namespace dialogs
