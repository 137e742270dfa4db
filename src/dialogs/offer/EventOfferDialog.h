#pragma once

#include "ui/dialog/PanelDialog.h"

// clang-format off
namespace engine { class Text; }
namespace mainboard { class EventOfferItem; }
namespace state { class EventOffer; }
// clang-format on

namespace dialogs {

/// One timed offer. Buying ends it, and so does closing the dialog once its time is up.
class EventOfferDialog final : public ui::PanelDialog {
public:
    void Describe(Fields& fields) override;
    using PanelDialog::Init;
    void Init(state::EventOffer& eventOffer);

private:
    void Update() override;
    void OnShownComplete() override;
    void OnPanelClosing() override;

    void CreatePicture();
    void OnBuyOffer();
    bool IsLastChance() const;

    Ref<Node> _dummyForSaleMarker, _dummyToImage, _timer;
    Ref<Text> _headerLabel, _timeLabel;
    Ref<mainboard::EventOfferItem> _eventOfferItem;
    Ref<state::EventOffer> _eventOffer;
};

}  // namespace dialogs
