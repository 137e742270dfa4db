#pragma once

#include <string>

#include "engine/text/Text.h"
#include "ui/items/GameItem.h"
#include "ui/items/TypeItem.h"

namespace ui {

/// The icon of one kind of reward. Fields: `typeItem`, `countLabel` (optional), `gameItem`.
class RewardItem final : public Component {
public:
    void Describe(Fields& fields) override;

    TypeItem GetTypeItem() const { return _typeItem; }
    GameItem& GetGameItem() const { return *_gameItem; }
    void SetCountLabel(std::string text);

private:
    TypeItem _typeItem = TypeItem::None;
    Ref<Text> _countLabel;
    Ref<GameItem> _gameItem;
};

}  // namespace ui
