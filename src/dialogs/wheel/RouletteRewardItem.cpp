/*
 * Animates the icon of one wheel prize: a win raises and enlarges it, and a renewal fades it out
 * upwards, then regrows it at its old spot.
 */
#include "dialogs/wheel/RouletteRewardItem.h"

#include "engine/scene/Fields.h"

namespace dialogs {

REGISTER_COMPONENT(RouletteRewardItem);

namespace {

constexpr int HighlightOrder = 20;

}  // namespace

void RouletteRewardItem::Describe(Fields& fields) {
    fields("rewardItem", _rewardItem);
    fields("icon", _icon);
}

void RouletteRewardItem::Highlight() {
    _icon->SetDeltaSortingOrder(HighlightOrder);
    _icon->SetScale(1.15f, 0.3f);
}

void RouletteRewardItem::Renew(Callback onComplete) {
    const Node& node = _icon->GetNode();
    // The home position is captured here, before the move below changes it.
    const auto growBack = [this, home = node.LocalPosition(), onComplete] {
        _icon->SetLocalPosition(home);
        _icon->SetDeltaSortingOrder(-HighlightOrder);
        _icon->SetAlpha(1);
        _icon->SetScale(0.f);
        _icon->SetScale(1.f, 0.5f, 0, onComplete);
    };
    // The rise is worked out before conversion to parent space, so it goes straight up although
    // the sector is turned.
    _icon->MoveToLocalPosition(node.ToParentSpace(node.Position() + Vec2(0, 150)), 0.3f);
    _icon->SetAlpha(0, 0.3f, 0, {this, growBack});
}

}  // namespace dialogs
