#pragma once

#include "farm/builder/BuilderObject.h"
#include "level/dialogs/win/TypeWinReward.h"
#include "ui/items/GameItem.h"
#include "ui/panels/StarPanel.h"

namespace mainboard {

class MainScreen : public Object {
public:
    void AddBuilderObjects(farm::BuilderObject& builder, Vec2 position) {
        builder.GetNode().SetPosition(position);
        builder.SetSortingLayerAndOrder("MainBoardInterface", 100);
    }
    Vec2 GetSafePositionForBuilder(const farm::BuilderObject&, Vec2 position) const { return position; }
    void AttachWinDialogIcons(level::TypeWinReward, ui::GameItem&) {}
    void StartForceFlyItems() {}
    void ShowLeftAndRightHud(bool, float) {}
    void HideLeftAndRightHud(bool, float) {}

    Ref<ui::StarPanel> StarPanel;
    float HeightTopHud = 0;
};

inline MainScreen& Home() {
    static MainScreen screen;
    return screen;
}

}  // namespace mainboard
