#pragma once

#include "engine/render/Image.h"
#include "mainboard/store/OfferItem.h"

// The three kinds of card.
namespace mainboard {

class CoinsOfferItem final : public OfferItem {
public:
    void Init(state::OfferSettings& offerSettings) override;
};

/// Further fields: `nameLabel`, `markerDummy`, `frame` and `frameSprites` (one for each size of pack).
class PackOfferItem final : public OfferItem {
public:
    void Describe(Fields& fields) override;
    void Init(state::OfferSettings& offerSettings) override;

private:
    Ref<Text> _nameLabel;
    Ref<Node> _markerDummy;
    Ref<Image> _frame;
    std::vector<Sprite> _frameSprites;
};

/// Buying it ends the timed offer.
class EventOfferItem final : public OfferItem {
public:
    void Init(state::OfferSettings& offerSettings) override;
    void Buy() override;
};

}  // namespace mainboard
