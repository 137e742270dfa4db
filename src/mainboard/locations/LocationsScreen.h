#pragma once

#include <vector>

#include "engine/controls/ScrollView.h"
#include "engine/scene/Prefab.h"
#include "mainboard/screens/GameScreen.h"

namespace farm {
class ViewerLocation;
}

namespace mainboard {

class FarmItem;

/// The whole journey, farm by farm. Fields: `scrollRect`, `farmItemContainer`, `viewerLocation`, `page`, and the
/// templates `farmItem` and `locationItem`.
class LocationsScreen final : public GameScreen {
public:
    void Describe(Fields& fields) override;
    void Init(float width, float height) override;
    void OnStartScroll() override { _scrollRect->SetEnabled(false); }
    void OnEndScroll() override;

    bool IsViewingLocation() const;

    Ref<farm::ViewerLocation> ViewerLocation;

private:
    void Update() override;
    void OnEnableScreen() override;
    void OnDisableScreen() override;
    void UpdateStates() const;
    void FocusOnCurrentFarm() const;

    Ref<ScrollView> _scrollRect;
    Prefab _farmItem, _locationItem;
    Ref<Node> _farmItemContainer;
    /// What makes way for the viewer.
    std::vector<Ref<Node>> _page;
    bool _wasViewing = false;
    std::vector<Ref<FarmItem>> _farmItems;
};

}  // namespace mainboard
