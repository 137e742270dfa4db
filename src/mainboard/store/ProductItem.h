#pragma once

#include "engine/text/Text.h"
#include "ui/items/GameItem.h"
#include "ui/items/TypeItem.h"

namespace mainboard {

/// The icon of one product on an offer's card. Fields: `typeItem`, `countLabel` (optional), `gameItem`.
class ProductItem final : public Component {
public:
    void Describe(Fields& fields) override;

    ui::GameItem& GetGameItem() const { return *_gameItem; }
    /// Unlimited hearts are counted in seconds.
    void SetCount(int count);

private:
    ui::TypeItem _typeItem = ui::TypeItem::None;
    Ref<Text> _countLabel;
    Ref<ui::GameItem> _gameItem;
};

}  // namespace mainboard
