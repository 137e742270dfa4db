#pragma once

#include <array>

#include "mainboard/screens/ScreenScroll.h"

namespace engine {
class HorizontalLayout;
}

namespace mainboard {

class GameScreen;
class LocationsScreen;
class MainScreen;
class MoreGamesScreen;
class SettingsScreen;
class StoreScreen;

/// From left to right, as are the buttons of the navigation bar.
enum ScreenId { MoreGamesScreenId, StoreScreenId, HomeScreenId, LocationsScreenId, SettingsScreenId };

/// Holds the five screens side by side and passes the board's and the pager's notices on to them.
class ScreensController final : public Component {
public:
    static constexpr int CountScreens = 5;

    void Describe(Fields& fields) override;
    void Init();

    void ChangeScreenById(int id, bool fromNavigationBar, bool smoothly) const {
        _screenScroll->ChangeScreenById(id, fromNavigationBar, smoothly);
    }
    /// -1 before the first enabling.
    int CurrentScreenId() const { return _screenScroll->CurrentScreen(); }

    void OnEnableBoard(bool smoothly, float delay) const;
    void OnDisableBoard(bool smoothly) const;
    void OnStartScroll() const;
    void OnScroll() const;
    void OnEndScroll() const;

    float GetXPositionContainerByScreenId(int id) const;
    /// Keeps the view within the outer screens.
    float GetAvailableXPositionContainer(float x) const;

    Ref<Node> Container;
    Ref<mainboard::MoreGamesScreen> MoreGamesScreen;
    Ref<mainboard::StoreScreen> StoreScreen;
    Ref<mainboard::MainScreen> MainScreen;
    Ref<mainboard::LocationsScreen> LocationsScreen;
    Ref<mainboard::SettingsScreen> SettingsScreen;
    float ViewportWidth = 0;
    float ScreenContainerWidth = 0;

private:
    std::array<GameScreen*, CountScreens> Screens() const;

    Ref<ScreenScroll> _screenScroll;
    Ref<HorizontalLayout> _horizontalLayoutGroup;
};

}  // namespace mainboard
