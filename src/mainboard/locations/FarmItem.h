#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "mainboard/locations/LocationItem.h"
#include "state/farm/FarmSettings.h"

namespace mainboard {

/// A farm's name, above a card for each of its locations. Field: `nameLabel`.
class FarmItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(state::FarmSettings& farmSettings, const Prefab& locationItem);
    void UpdateState() const;

    Ref<state::FarmSettings> FarmSettings;

private:
    Ref<Text> _nameLabel;
    std::vector<Ref<LocationItem>> _locationItems;
};

}  // namespace mainboard
