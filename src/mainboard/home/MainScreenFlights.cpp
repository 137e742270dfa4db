/*
 * Flies the icons won in a level to their counters on the home screen. Icons are first kept, one
 * slot for each kind, and the start methods empty the slot and launch the flight, either when the
 * board is enabled or when the player goes straight on. All flights go through one helper, and the
 * user's counts are announced on landing. The start methods answer with the seconds until their
 * flight is over, or 0 if there was no icon.
 */
#include "frame/MainController.h"
#include "frame/audio/SoundManager.h"
#include "mainboard/MainBoard.h"
#include "mainboard/home/MainScreen.h"
#include "mainboard/home/buttons/BattlePasButton.h"
#include "mainboard/home/buttons/StarChestButton.h"
#include "state/User.h"
#include "ui/panels/CoinsPanel.h"
#include "ui/panels/StarPanel.h"

namespace mainboard {

using frame::Root;
using ui::GameItem;

namespace {

constexpr float FlightTime = 1, FadeTime = 0.2f;

/// What the three flights share. `flourish` adds the icon's own turning and scaling as it sets off.
void Fly(GameItem& icon, Node& target, ui::AnimatedButton& button, float delay, Action<GameItem&> flourish,
         const Callback& onLanding) {
    // The button may be gone by the time the icon lands, so it is held as a Ref and checked;
    // `onLanding` runs either way.
    const auto land = [button = Ref(button), onLanding] {
        if (button) button->PlayCollisionAnimation();
        onLanding();
    };
    const auto expire = [&icon] { icon.DisableTrail(1, {&icon.GetNode(), &Node::Destroy}); };
    const auto setOff = [&icon, target = Ref(target), flourish, land, expire] {
        // The target can disappear during the delay. The icon is then destroyed, and nothing is
        // announced.
        if (!target) return icon.GetNode().Destroy();
        icon.SetParent(*target);
        icon.EnableTrail();
        Root().SoundManager().PlaySound("item_start_fly");
        icon.MoveCurveToLocalPosition({0, 0}, FlightTime, 0, {&icon, land});
        icon.SetAlpha(0, FadeTime, FlightTime);
        flourish(icon);
        // With a delay of 0.4 s the icon sets off at 0.4, lands at 1.4 and has faded out at 1.6.
        // Only then is the trail ended, and the node is destroyed when that is done.
        icon.Delay(FlightTime + FadeTime, {&icon, expire});
    };
    icon.Delay(delay, {&icon, setOff});
}

}  // namespace

void MainScreen::AttachWinDialogIcons(level::TypeWinReward type, GameItem& icon) {
    switch (type) {
        case level::TypeWinReward::Star: _starIcon = icon; break;
        case level::TypeWinReward::Coin: _coinIcon = icon; break;
        case level::TypeWinReward::BattlePasKey: _battlePasKeyIcon = icon; break;
        // Without a reward the icon keeps its parent.
        case level::TypeWinReward::None: return;
    }
    icon.SetParent(SafeAreaContainer());
}

void MainScreen::StartForceFlyItems() {
    // A hidden column has switched its node off, and icons are moved under targets inside these
    // groups, so the nodes must be active for the flight to be seen.
    for (const HudColumn* column : {&_top, &_left, &_right}) column->GetNode().SetActive(true);
    StartFlyStar(TimeToShowTopHud);
    StartFlyCoinToCoinPanel(TimeToShowTopHud);
    StartFlyBattlePasKeyToButton(TimeToShowTopHud);
}

float MainScreen::GetMaxLeftTimeFlyItems() const {
    return std::max({TimeFlyStarInChest, TimeFlyCoinInPanel, TimeFlyBattlePasKeyInButton});
}

float MainScreen::StartFlyStar(float delay) {
    // Emptying the slot first makes a second call return 0 instead of launching the same icon
    // again.
    GameItem* star = std::exchange(_starIcon, {}).Get();
    if (!star) return 0;
    const auto spin = [](GameItem& icon) {
        icon.RotateLocalEulerAnglesZ(-349, FlightTime);
        icon.SetScale(0.7f, FlightTime + FadeTime);
    };
    Fly(*star, StarPanel->StarDummy(), StarPanel->GetAnimatedButton(), delay, spin,
        [] { Root().User().WasChangeStarCount(true); });

    const float toCounter = delay + FlightTime + FadeTime;
    if (!StarChestButton) return toCounter;
    // While the board is enabled the chest button runs its own star flight from the same delay,
    // and the longer of the two counts. Otherwise its count is set directly.
    if (TheBoard().IsEnable) return std::max(toCounter, StarChestButton->StartFlyStar(delay));
    StarChestButton->SetCountStar(false);
    return toCounter;
}

float MainScreen::StartFlyCoinToCoinPanel(float delay) {
    GameItem* coins = std::exchange(_coinIcon, {}).Get();
    if (!coins) return 0;
    // The coins keep their size during the flight and shrink to nothing in the 0.2 s after it,
    // together with the fade.
    const auto shrink = [](GameItem& icon) { icon.SetScale(0.f, FadeTime, FlightTime); };
    Fly(*coins, CoinsPanel->CoinDummy(), CoinsPanel->GetAnimatedButton(), delay, shrink,
        [] { Root().User().WasChangeCoinsCount(true); });
    return delay + FlightTime;
}

float MainScreen::StartFlyBattlePasKeyToButton(float delay) {
    GameItem* key = std::exchange(_battlePasKeyIcon, {}).Get();
    if (!key) return 0;
    // Without a button the key has nowhere to land, so it is destroyed and adds no waiting time.
    if (!BattlePasButton) {
        key->GetNode().Destroy();
        return 0;
    }
    const auto shrink = [](GameItem& icon) {
        icon.SetScale(0.95f, FlightTime, 0, {&icon, [&icon] { icon.SetScale(0.f, FadeTime); }});
    };
    Fly(*key, BattlePasButton->DummyToKey(), BattlePasButton->GetAnimatedButton(), delay, shrink,
        {BattlePasButton.Get(), &mainboard::BattlePasButton::OnUpdate});
    return delay + FlightTime;
}

}  // namespace mainboard
