/*
 * Creates the farm's location cards once in `Init` and keeps them, so that `UpdateState` can
 * refresh them all later.
 */
#include "mainboard/locations/FarmItem.h"

#include "engine/scene/Fields.h"
#include "frame/TextManager.h"

namespace mainboard {

REGISTER_COMPONENT(FarmItem);

void FarmItem::Describe(Fields& fields) {
    fields("nameLabel", _nameLabel);
}

void FarmItem::Init(state::FarmSettings& farmSettings, const Prefab& locationItem) {
    FarmSettings = farmSettings;
    _nameLabel->SetText(frame::Tr(farmSettings.NameTextId()));
    for (const Ref<state::LocationSettings>& location : farmSettings.LocationSettings()) {
        auto* card = locationItem.Instantiate<LocationItem>(GetNode());
        // A card that could not be created is left out, and the others still follow.
        if (!card) continue;
        card->Init(farmSettings.Id(), *location);
        // Must come after `Init`, which stores the farm id and location that the icon's path is
        // made of.
        card->LoadLocationIcon();
        _locationItems.emplace_back(card);
    }
}

void FarmItem::UpdateState() const {
    for (const Ref<LocationItem>& card : _locationItems) card->UpdateState();
}

}  // namespace mainboard
