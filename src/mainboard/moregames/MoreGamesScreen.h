#pragma once

#include <string>

#include "engine/controls/ScrollView.h"
#include "mainboard/screens/GameScreen.h"

namespace mainboard {

/// A card for each of our other games that the player's app store has. Field: `scrollRect`.
class MoreGamesScreen final : public GameScreen {
public:
    void Describe(Fields& fields) override;
    void Init(float width, float height) override;

    /// Ignores a second call within half a second.
    void OpenGameInStore(const std::string& url);

private:
    void OnEnableScreen() override;

    Ref<ScrollView> _scrollRect;
};

}  // namespace mainboard
