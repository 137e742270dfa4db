/*
 * Builds the list of farms once in `Init`, then refreshes the cards and scrolls to the player's
 * farm each time the screen goes from disabled to enabled. `Update` watches the viewer and, when
 * it opens or closes, swaps the page and the navigation bar in or out. The list's own scrolling is
 * switched off while the pager moves, and disabling the screen stops the viewer.
 */
#include "mainboard/locations/LocationsScreen.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "farm/FarmController.h"
#include "farm/ViewerLocation.h"
#include "frame/MainController.h"
#include "frame/extensions/Controls.h"
#include "mainboard/MainBoard.h"
#include "mainboard/locations/FarmItem.h"
#include "mainboard/navigation/MainBoardInterface.h"
#include "state/User.h"
#include "state/settings/GameSettings.h"

namespace mainboard {

using frame::Root;

REGISTER_COMPONENT(LocationsScreen);

namespace {

/// The header covers the top of the list, so the card is centred by a point this far above its middle.
constexpr float FocusOffset = 290;

}  // namespace

void LocationsScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("scrollRect", _scrollRect);
    fields("farmItem", _farmItem);
    fields("locationItem", _locationItem);
    fields("farmItemContainer", _farmItemContainer);
    fields("page", _page);
    fields("viewerLocation", ViewerLocation);
}

void LocationsScreen::Init(float width, float height) {
    GameScreen::Init(width, height);
    ViewerLocation->Init();
    // Farm ids start at 1 and include the maximum. An id whose settings do not load leaves no card
    // and does not end the loop.
    for (int id = 1; id <= Root().GameSettings().MaxCountFarm; ++id) {
        const Ref<state::FarmSettings> settings = state::FarmSettings::Load(id);
        auto* card = settings ? _farmItem.Instantiate<FarmItem>(*_farmItemContainer) : nullptr;
        if (!card) continue;
        card->Init(*settings, _locationItem);
        _farmItems.emplace_back(card);
    }
    // Added after the loop, so that it follows the last farm in the container.
    Prefab("Prefabs/MainBoard/Screens/Locations/ComingSoon").Instantiate(*_farmItemContainer);
    UpdateStates();
}

bool LocationsScreen::IsViewingLocation() const {
    // The viewer counts as open for as long as it holds a location, so no separate flag has to be
    // kept in step.
    return static_cast<bool>(ViewerLocation->Location);
}

void LocationsScreen::Update() {
    GameScreen::Update();
    const bool isViewing = IsViewingLocation();
    // Stores the new value and compares the old one in a single step, so the work below runs only
    // in the update where the viewer opens or closes.
    if (std::exchange(_wasViewing, isViewing) == isViewing) return;

    // The viewer is drawn below the whole interface.
    for (const Ref<Node>& node : _page) node->SetActive(!isViewing);
    ScreensNavigationBar& bar = *TheBoard().MainBoardInterface->ScreensNavigationBar;
    if (isViewing) {
        bar.Hide(true);
    } else if (TheBoard().IsEnable) {
        // The bar returns only while the board is enabled. Otherwise closing the viewer would
        // bring it up over a board that has been left.
        bar.Show(true, 0);
    }
}

void LocationsScreen::OnEndScroll() {
    GameScreen::OnEndScroll();
    // Undoes `OnStartScroll`, which turned the list off for the time the pager moves.
    _scrollRect->SetEnabled(true);
}

void LocationsScreen::OnEnableScreen() {
    // A repeated call must not move the list under the player, so only a real change from disabled
    // goes on.
    if (IsEnable) return;
    GameScreen::OnEnableScreen();
    UpdateStates();
    // `FocusOnCurrentFarm` measures the cards' positions and the content's rectangle, so the
    // layout has to be up to date before it runs.
    Scene::RebuildLayout();
    FocusOnCurrentFarm();
}

void LocationsScreen::OnDisableScreen() {
    // Left open out of sight, the viewer would hold the pager for good.
    ViewerLocation->StopView();
    GameScreen::OnDisableScreen();
}

void LocationsScreen::UpdateStates() const {
    for (const Ref<FarmItem>& card : _farmItems) card->UpdateState();
}

void LocationsScreen::FocusOnCurrentFarm() const {
    const int farmId = Root().User().GetCurrentFarmId();
    // With the current farm completed there is no card to centre, so the list goes to the end
    // opposite to the {0, 1} used below.
    if (Root().FarmController().CheckFarmCompleted(farmId)) return _scrollRect->SetNormalizedPosition({0, 0});

    // The starting point for the search, and where the list stays if no card has the farm's id.
    _scrollRect->SetNormalizedPosition({0, 1});
    const Node& content = _scrollRect->Content();
    for (const Ref<FarmItem>& card : _farmItems) {
        if (card->FarmSettings->Id() != farmId) continue;
        const Vec2 point = content.ToLocal(card->GetNode().Position() + Vec2(0, FocusOffset));
        // Shifts the point to count from the rectangle's minimum corner: a local y of -400, with a
        // minimum of -1000, becomes 600.
        frame::FocusAtPoint(*_scrollRect, point - content.LocalRect().min);
    }
}

}  // namespace mainboard
