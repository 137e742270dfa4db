#pragma once

#include "state/features/EventOffer.h"
#include "ui/dialog/PanelDialog.h"

namespace dialogs {

class EventOfferDialog final : public ui::PanelDialog {
public:
    using PanelDialog::Init;
    void Init(state::EventOffer& eventOffer) { eventOffer.OnWasTheFirstShow(); }
};

}  // namespace dialogs
