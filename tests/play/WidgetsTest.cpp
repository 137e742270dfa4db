/*
 * Puts single interface widgets on an otherwise empty dialog and checks how they react to taps,
 * profile changes, purchases and ads. SetUp starts the game and opens that dialog, Add places a
 * prefab under it, and the tests then move time on in measured steps. The widgets belong to the
 * dialog's node, so hiding the dialog destroys them. Several tests rely on this to show that a
 * purchase or an ad still pays out after its widget has gone, and a Ref that tests false is their
 * proof of destruction.
 */
#include "engine/render/Material.h"
#include "engine/scene/Prefab.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "level/hud/BoosterButton.h"
#include "state/User.h"
#include "state/offers/OffersController.h"
#include "support/GameTest.h"
#include "support/Services.h"
#include "ui/adreward/AdvertisingPanel.h"
#include "ui/buttons/BuyCombinationsButton.h"
#include "ui/dialog/DialogsController.h"
#include "ui/dialog/InfoDialog.h"
#include "ui/panels/CoinsPanel.h"
#include "ui/panels/HeartsPanel.h"
#include "ui/panels/StarPanel.h"
#include "ui/widgets/ToggleButton.h"

namespace ui {
namespace {

using frame::Root;
using testing::ElementsAre;
using testing::IsEmpty;

/// The widgets are tried on a plain dialog, so that no screen's rules get in the way.
class WidgetsInPlayTest : public support::GameTest {
protected:
    void SetUp() override {
        Start(R"({"currentLevelId": 2, "currentLevelXml": 2})");
        // Further dialogs can open after the first ones are removed, so the clearing is repeated
        // five times over ten seconds before the test's own dialog opens.
        for (int i = 0; i < 5; ++i) {
            Wait(2);
            Dialogs().RemoveAllDialogs();
        }
        dialog = Dialogs().Open<InfoDialog>(TypeDialog::Info, 0, "Widgets", "");
        Wait(1);
    }

    // The prefab is created as a child of the dialog's node, which owns it. The Ref returned does
    // not keep the widget alive; it turns false once the widget is destroyed.
    template <class T>
    Ref<T> Add(const std::string& name, Vec2 position = {0, -600}) {
        T* widget = Prefab("Prefabs/Interface/" + name).Instantiate<T>(dialog->GetNode());
        widget->GetNode().SetLocalPosition(position);
        return widget;
    }
    // The progress goes into the profile before the panel is created, so that Init already finds
    // it. The panel is sorted five above the dialog, so with the dialog at order 10 it would be
    // drawn at 15.
    Ref<AdvertisingPanel> AddAdPanel(state::TypeReward gift, int count, int progress) {
        User().AdvertisingReward().AddProgress(progress);
        const auto panel = Add<AdvertisingPanel>("AdvertisingReward/AdvertisingPanel");
        panel->Init(gift, count, *dialog);
        panel->SetSortingLayerAndOrder(dialog->GetSortingLayer(), dialog->GetSortingOrder() + 5);
        panel->Hide(false);
        panel->Show(true);
        Wait(1);
        return panel;
    }
    static int Progress() { return User().AdvertisingReward().GetCurrentProgress(); }

    Ref<Dialog> dialog;
};

TEST_F(WidgetsInPlayTest, APressGivesFeedbackAndItsReleaseDoesNotUndoAHide) {
    const auto button = Add<AnimatedButton>("Button");
    Node &node = button->GetNode(), &body = *node.Find("Body");
    // Reading the events also empties the list, so this call throws away the sounds made during
    // the start and the later checks see only what came after.
    Events("sound");
    Down(node.Position());
    Wait(0.2f);
    EXPECT_FLOAT_EQ(body.WorldScale().x, 0.95f);
    EXPECT_THAT(Events("sound"), ElementsAre("button_click"));
    // Hides the button from within its own click. The release would normally bring the body back
    // to full size, so a scale of zero half a second later shows that the hide has won.
    button->GetButton().OnClick.Subscribe(this, [&] { button->HideScale(false); });
    Up();
    Wait(0.5f);
    EXPECT_EQ(body.WorldScale().x, 0);

    // Without this, the taps below would hide the button again and the final scale could not be 1.
    button->GetButton().OnClick.Clear();
    button->ShowScale(false);
    button->PlayRepeatingBlinkAnimation(3, 1);
    Wait(1.2f);
    EXPECT_LT(node.LocalScale().x, 0.85f);
    Tap(node.Position());
    EXPECT_THAT(Events("sound"), IsEmpty()) << "no feedback during a pulse";
    Wait(1);
    Tap(node.Position());
    Wait(0.2f);
    EXPECT_THAT(Events("sound"), ElementsAre("button_click"));
    EXPECT_EQ(body.WorldScale().x, 1);
}

TEST_F(WidgetsInPlayTest, AToggleReportsTapsOnly) {
    const auto toggle = Add<ToggleButton>("Toggle");
    std::vector<bool> changes;
    // Connected before Init, so a report made by Init itself would be caught as an extra entry.
    // Starting from on, three taps give off, on, off, and the knob and the material are then
    // checked in the off state.
    toggle->OnChange = {this, [&](bool on) { changes.push_back(on); }};
    toggle->Init(true);
    for (int i = 0; i < 3; ++i) TapControl("Toggle");
    Wait(0.5f);
    EXPECT_THAT(changes, ElementsAre(false, true, false));
    EXPECT_EQ(toggle->GetNode().Find("Knob")->LocalPosition().x, -48);
    EXPECT_EQ(toggle->GetNode().GetInChildren<Image>()->GetMaterial()->GetFloat("_EffectAmount"), 1);
}

TEST_F(WidgetsInPlayTest, CountersFollowTheProfile) {
    Add<CoinsPanel>("CoinsPanel", {-200, 700})->Init();
    Add<HeartsPanel>("HeartsPanel", {200, 700})->Init();
    User().SetCountCoins(1500, true);
    Wait(0.5f);
    EXPECT_EQ(TextOf("CoinsPanel/Body/Label"), "1500");
    EXPECT_EQ(TextOf("HeartsPanel/Body/Label"), "Full");
    // One heart off a full set leaves 4, so full is five. The next heart takes thirty minutes, and
    // after 1.5 seconds the label reads 29:5x; the last digit is left open because it depends on
    // timing.
    User().DecrementCountHearts(1, true);
    Wait(1.5f);
    EXPECT_EQ(TextOf("HeartsPanel/Body/Icon/Count"), "4");
    EXPECT_THAT(TextOf("HeartsPanel/Body/Label"), testing::StartsWith("29:5"));
    // Six hundred seconds are ten minutes, which read 09:5x after the wait. The heart count is
    // blank for as long as hearts are unlimited.
    User().IncrementUnlimitedHeartsTime(600, true);
    Wait(3);
    EXPECT_EQ(TextOf("HeartsPanel/Body/Icon/Count"), "");
    EXPECT_THAT(TextOf("HeartsPanel/Body/Label"), testing::StartsWith("09:5"));
}

TEST_F(WidgetsInPlayTest, FlyingItemsArriveOnceAndLeaveNothingBehind) {
    const auto stars = Add<StarPanel>("StarPanel", {350, 800});
    const auto coins = Add<CoinsPanel>("CoinsPanel", {-300, 800});
    Node& target = Node::Create("Target", &dialog->GetNode());
    std::string log;
    // The value returned is the length of the flight. The log is read at 1.15 seconds, when only
    // the coin has landed, and at 2.35, well past the 1.3 of the stars. As the callbacks append to
    // one string, it shows both their order and that each ran once.
    EXPECT_FLOAT_EQ(stars->StartFlyStar(target, 3, {this, [&] { log += "stars "; }}), 1.3f);
    Add<GameItem>("Items/Coins")
        ->FlyTo(coins->CoinDummy(),
                {.delay = 0.3f, .button = coins->GetAnimatedButton(), .onArrive = {this, [&] { log += "coin "; }}});
    Wait(0.92f);
    Shot("flying-items");
    Wait(0.23f);
    EXPECT_EQ(log, "coin ");
    EXPECT_GT(coins->GetNode().LocalScale().x, 1.05f);
    Wait(1.2f);
    EXPECT_EQ(log, "coin stars ");
    // What flew was attached to these nodes, so an item that was not removed on arrival would
    // still be among their children.
    EXPECT_THAT(target.Children(), IsEmpty());
    EXPECT_THAT(coins->CoinDummy().Children(), IsEmpty());
}

TEST_F(WidgetsInPlayTest, APurchaseThatOutlastsItsButtonIsStillGranted) {
    state::OfferSettings& offer = *Root().OffersController().GetOfferBySky("com.durnavel.orvanta_coins_1");
    const auto button = Add<BuyCombinationsButton>("BuyButton");
    button->Init(offer);
    EXPECT_EQ(TextOf("Real/Body/Label"), offer.PriceLabel());
    const int coins = User().GetCountCoins();
    bool heard = false;
    // The callback is bound to the test and not to the button, so it can still be called when the
    // purchase is confirmed after the button's destruction.
    button->RealButton().OnClick.Subscribe(this, [&] { button->Buy({this, [&] { heard = true; }}); });
    TapControl("Real");
    dialog->Hide();
    Wait(2);
    ASSERT_FALSE(button);
    support::ConfirmPurchase(*this);
    Wait(1);
    EXPECT_TRUE(heard);
    EXPECT_EQ(User().GetCountCoins(), coins + offer.Products().front().GetCount());
}

class WidgetsWithoutStoreTest : public WidgetsInPlayTest {
protected:
    // Set in the constructor because SetUp, which runs after it, already starts the game.
    WidgetsWithoutStoreTest() { options.store.isDown = true; }
};

TEST_F(WidgetsWithoutStoreTest, EveryButtonThatIsStillThereGetsItsPriceWhenTheStoreAnswers) {
    state::OfferSettings& offer = *Root().OffersController().GetOfferBySky("com.durnavel.orvanta_coins_1");
    for (const char* name : {"First", "Second", "Gone"}) {
        const auto button = Add<BuyCombinationsButton>("BuyButton");
        // All three come from the same prefab, so they need names of their own to be told apart in
        // the lookups below.
        button->GetNode().SetName(name);
        button->Init(offer);
    }
    // Destroyed while its price is still awaited, so the store's answer must reach the other two
    // without touching this one.
    dialog->GetNode().Find("Gone")->Destroy();
    Step();
    ASSERT_FALSE(offer.IsInitialized());

    Drive("store ready");
    Step();
    EXPECT_EQ(TextOf("First/Real/Label"), "$0.99");
    EXPECT_EQ(TextOf("Second/Real/Label"), "$0.99");
}

TEST_F(WidgetsInPlayTest, OnlyAWatchedAdFillsTheBar) {
    const auto panel = AddAdPanel(state::TypeReward::Heart, 3, 20);
    TapControl("Watch");
    support::AbortAd(*this);
    Wait(5);
    EXPECT_EQ(Progress(), 20);
    TapControl("Watch");
    support::WatchAd(*this);
    Wait(5);
    Shot("ad-panel");
    EXPECT_EQ(Progress(), 30);
    // Each watched ad adds 10 and the bar is full at 60. At 30 the filling is therefore shifted
    // left by half its width.
    const Node& filling = *panel->GetNode().Find("Filling");
    EXPECT_FLOAT_EQ(filling.LocalPosition().x, -filling.Size().x / 2);

    SetAds(platform::AdSupply::None);
    Wait(1);
    EXPECT_TRUE(panel->GetNode().Find("Watch/Body")->Get<Image>()->GetMaterial()) << "greyed";
    TapControl("Watch");
    Wait(1);
    EXPECT_TRUE(CanTap("Watch")) << "no ad has covered it";
}

TEST_F(WidgetsInPlayTest, TheSixthAdGrantsTheGiftWhichFliesOnAfterTheDialogHasClosed) {
    User().SetCountHearts(0);
    // Starting at 50, the ad brings the progress to 60, which pays the gift and sets the progress
    // back to zero. The gift's Ref outlives the dialog's, so it must have left the dialog's tree
    // before that was destroyed.
    const Ref<RewardItem> gift = AddAdPanel(state::TypeReward::Heart, 3, 50)->GetNode().GetInChildren<RewardItem>();
    TapControl("Watch");
    support::WatchAd(*this);
    EXPECT_TRUE(WaitUntil([&] { return !dialog; }, 3));
    EXPECT_TRUE(gift);
    Wait(2);
    EXPECT_FALSE(gift);
    EXPECT_EQ(User().GetCountHearts(), 3);
    EXPECT_EQ(Progress(), 0);
}

TEST_F(WidgetsInPlayTest, ABoosterGiftFliesToItsButtonInTheLevel) {
    Root().MainScene().EnableGameBoard(false, 0);
    Wait(3);
    const int undos = User().GetCountBooster(level::TypeBooster::Undo);
    const Ref<RewardItem> gift = AddAdPanel(state::TypeReward::Undo, 1, 50)->GetNode().GetInChildren<RewardItem>();
    TapControl("Watch");
    support::WatchAd(*this);
    // The gift is tested before its node is used, since the Ref turns false as soon as the gift
    // has landed and been destroyed.
    EXPECT_TRUE(WaitUntil([&] { return gift && gift->GetNode().GetInParent<level::BoosterButton>(); }, 3));
    Wait(1);
    EXPECT_FALSE(gift);
    EXPECT_THAT(Events("sound"), testing::Contains("buy_booster"));
    EXPECT_EQ(User().GetCountBooster(level::TypeBooster::Undo), undos + 1);
}

TEST_F(WidgetsInPlayTest, AnAdThatOutlastsItsDialogStillEarnsTheGift) {
    const int bombs = User().GetCountBooster(level::TypeBooster::Bomb);
    const auto panel = AddAdPanel(state::TypeReward::Bomb, 1, 50);
    TapControl("Watch");
    Wait(0.5f);
    // The panel is destroyed while the ad is still running, so the reward has to reach the profile
    // without it.
    dialog->Hide();
    Wait(2);
    ASSERT_FALSE(panel);
    support::WatchAd(*this);
    Wait(1);
    EXPECT_EQ(User().GetCountBooster(level::TypeBooster::Bomb), bombs + 1);
    EXPECT_EQ(Progress(), 0);
}

}  // namespace
}  // namespace ui
