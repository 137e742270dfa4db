#pragma once

#include <vector>

#include "level/dialogs/win/TypeWinReward.h"
#include "mainboard/home/HudColumn.h"
#include "mainboard/screens/GameScreen.h"

// clang-format off
namespace farm { class BuilderObject; }
namespace state { class EventOffer; }
namespace ui { class AnimatedButton; class CoinsPanel; class GameItem; class HeartsPanel; class StarPanel; }
// clang-format on

namespace mainboard {

class BattlePasButton;
class EventOfferButton;
class MoneyBoxButton;
class RouletteButton;
class StarChestButton;

/// The home screen, over the farm: the counters, two columns of feature buttons and the play button.
class MainScreen final : public GameScreen {
public:
    void Describe(Fields& fields) override;
    void Init(float width, float height) override;
    void OnEnableBoard(bool smoothly, float delay) override;
    void OnDisableBoard(bool smoothly) override;

    /// Each answers with the seconds that it takes, or 0 when nothing moves.
    float Show(bool smoothly, float delay, Callback onComplete = {});
    float Hide(bool smoothly, float delay);
    float ShowLeftAndRightHud(bool smoothly, float delay, Callback onComplete = {});
    float HideLeftAndRightHud(bool smoothly, float delay);

    void AddBuilderObjects(farm::BuilderObject& builder, Vec2 worldPosition) const;
    /// The nearest local position that is on the screen and clear of the side columns.
    Vec2 GetSafePositionForBuilder(const farm::BuilderObject& builder, Vec2 worldPosition) const;

    // Feature buttons (MainScreenButtons.cpp)

    void RemoveEventOfferButton(const state::EventOffer& offer);
    void RemoveBattlePasButton();

    // Won icons (MainScreenFlights.cpp)

    /// Keeps the icon until the board is enabled, and then flies it to its counter.
    void AttachWinDialogIcons(level::TypeWinReward type, ui::GameItem& icon);
    /// Flies them now, for a player who goes straight on to the next level.
    void StartForceFlyItems();
    float GetMaxLeftTimeFlyItems() const;

    Ref<ui::CoinsPanel> CoinsPanel;
    Ref<ui::HeartsPanel> HeartsPanel;
    Ref<ui::StarPanel> StarPanel;
    Ref<ui::AnimatedButton> StartLevelButton;
    /// Empty while their feature has no button.
    Ref<mainboard::StarChestButton> StarChestButton;
    Ref<mainboard::RouletteButton> RouletteButton;
    Ref<mainboard::BattlePasButton> BattlePasButton;
    Ref<mainboard::MoneyBoxButton> MoneyBoxButton;
    std::vector<Ref<EventOfferButton>> EventOfferButtons;

    float HeightTopHud = 0;
    /// Seconds left.
    float TimeToShowTopHud = 0, TimeFlyStarInChest = 0, TimeFlyCoinInPanel = 0, TimeFlyBattlePasKeyInButton = 0;

private:
    void Update() override;
    void OnEnableScreen() override;
    void CheckNeedBlinkPlayButton();

    void CreateStarChestButtonIfNeed();
    void CreateRouletteButtonIfNeed(float delay, bool smoothly);
    void CreateEventOfferButtonIfNeed(float delay, bool smoothly);
    void CreateBattlePasButtonIfNeed();
    void CreateMoneyBoxButtonIfNeed();
    template <class T>
    T* AddButton(std::string_view templatePath, const HudColumn& column, const Callback& onTap);

    float StartFlyStar(float delay);
    float StartFlyCoinToCoinPanel(float delay);
    float StartFlyBattlePasKeyToButton(float delay);

    Ref<Node> _topHud, _leftHud, _rightHud, _builderObjectsContainer;
    HudColumn _top, _left, _right;
    float _timeToHideAndShowHud = 0.4f;
    Ref<ui::GameItem> _coinIcon, _starIcon, _battlePasKeyIcon;
    float _delayBeforeBlinkPlayButton = 0;
};

}  // namespace mainboard
