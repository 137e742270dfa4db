/*
 * Connects the controls of the developer panel to the user's profile, the cheat actions and the
 * level runners. `Init` shows the main page, binds the buttons and fills the inputs from the
 * current state. After that, profile inputs write their number back whenever it changes, while the
 * inputs for locations and test runs are read when their button is pressed. The switch labels are
 * worked out anew from the live game state in each update.
 */
#include "devtools/panel/CheaterDialog.h"

#include <fmt/core.h>

#include "devtools/TestManager.h"
#include "devtools/panel/CheaterActions.h"
#include "devtools/panel/TestOfferItem.h"
#include "engine/scene/Fields.h"
#include "farm/Farm.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "level/GameBoard.h"
#include "mainboard/MainBoard.h"
#include "services/ads/AdvertisingManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "state/User.h"
#include "state/offers/OffersController.h"
#include "state/settings/GameSettings.h"
#include "ui/dialog/DialogsController.h"

namespace devtools {

using frame::Root;
using level::TypeBooster;

REGISTER_COMPONENT(CheaterDialog);

namespace {

// Serves both as the number first shown in the field and as the fallback when the field holds no
// number.
constexpr int DefaultAttempts = 100;
// Also the highest speed the runners accept: `LevelRunner::Run` turns anything above 100 into 1,
// so raising this default would slow the tests down.
constexpr int DefaultSpeed = 100;
constexpr int LocationTestIterations = 500;

state::User& User() {
    return Root().User();
}

// Gives no value when the text is not a number, which leaves it to the caller to ignore the input
// or to fall back on a default.
std::optional<int> NumberIn(const Ref<TextInput>& input) {
    return ParseNumber<int>(input->GetText());
}

// The button must have a text among its children, since the result of the search is used at once.
void SetLabel(const Ref<Button>& button, std::string text) {
    button->GetNode().GetInChildren<Text>()->SetText(std::move(text));
}

}  // namespace

// The names are strings independent of the members, so renaming a member does not change its key.
// Odd spellings such as `opentTestDialogButton` are part of the key.
void CheaterDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields("mainPage", _mainPage);
    fields("offerPage", _offerPage);
    fields("testPage", _testPage);
    fields("labelInfo", _labelInfo);
    fields("testOfferItemPrefab", _testOfferItemPrefab);
    fields("closeButton", _closeButton);
    fields("testsButton", _testsButton);
    fields("offerTestButton", _offerTestButton);
    fields("opentTestDialogButton", _opentTestDialogButton);
    fields("cheatModeButton", _cheatModeButton);
    fields("skipAdvertisingButton", _skipAdvertisingButton);
    fields("enableDebugConsoleButton", _enableDebugConsoleButton);
    fields("enableFpsCounterButton", _enableFpsCounterButton);
    fields("enableAdvertisingBannerButton", _enableAdvertisingBannerButton);
    fields("winLevelButton", _winLevelButton);
    fields("openNoMovesDialogButton", _openNoMovesDialogButton);
    fields("loadLevelButton", _loadLevelButton);
    fields("startLoctionTestButton", _startLoctionTestButton);
    fields("loadLocationButton", _loadLocationButton);
    fields("removeAllLocationObjectsButton", _removeAllLocationObjectsButton);
    fields("removeAllFlagsButton", _removeAllFlagsButton);
    fields("removeSavesButton", _removeSavesButton);
    fields("startLevelAbTestButton", _startLevelAbTestButton);
    fields("startLevelTestButton", _startLevelTestButton);
    fields("coinsCountInput", _coinsCountInput);
    fields("starCountInput", _starCountInput);
    fields("heartsCountInput", _heartsCountInput);
    fields("unlimitedHeartsInput", _unlimitedHeartsInput);
    fields("levelInput", _levelInput);
    fields("difficultyInput", _difficultyInput);
    fields("undoInput", _undoInput);
    fields("boomerangInput", _boomerangInput);
    fields("shuffleInput", _shuffleInput);
    fields("bombInput", _bombInput);
    fields("addSlotInput", _addSlotInput);
    fields("farmIdInput", _farmIdInput);
    fields("locationIdInput", _locationIdInput);
    fields("abTestLevelStartInput", _abTestLevelStartInput);
    fields("abTestLevelEndInput", _abTestLevelEndInput);
    fields("abTestDifficultyInput", _abTestDifficultyInput);
    fields("abTestAttemptInput", _abTestAttemptInput);
    fields("abTestSpeedInput", _abTestSpeedInput);
    fields("testLevelStartInput", _testLevelStartInput);
    fields("testLevelEndInput", _testLevelEndInput);
    fields("testSpeedInput", _testSpeedInput);
}

void CheaterDialog::Init() {
    ShowPage(*_mainPage);
    InitButtons();
    // Sets the labels right away, so that they do not have to wait for the first update.
    UpdateSwitchLabels();
    InitInputs();
    InitInfo();
    InitOffers();
}

void CheaterDialog::InitButtons() {
    // One helper takes lambdas, free functions and member functions alike, and passes the panel
    // along with each of them.
    const auto bind = [this](const Ref<Button>& button, auto action) { Bind(*button, {this, action}); };
    bind(_closeButton, [this] { Hide(true); });
    bind(_testsButton, [this] { ShowPage(*_testPage); });
    bind(_offerTestButton, [this] { ShowPage(*_offerPage); });
    bind(_opentTestDialogButton, [] { Root().DialogsController().OnOpenTestDialog(); });

    // The switches need no code to refresh their labels, because `Update` reads the new state by
    // itself.
    bind(_cheatModeButton, cheats::ToggleCheatMode);
    bind(_skipAdvertisingButton, cheats::ToggleSkipAdvertising);
    bind(_enableDebugConsoleButton, cheats::ToggleDebugConsole);
    bind(_enableFpsCounterButton, cheats::ToggleFpsCounter);
    bind(_enableAdvertisingBannerButton, cheats::ToggleBanner);

    bind(_winLevelButton, &CheaterDialog::OnWinLevel);
    bind(_openNoMovesDialogButton, &CheaterDialog::OnOpenNoMovesDialog);
    bind(_startLoctionTestButton, &CheaterDialog::OnStartLocationTest);
    Bind(*_loadLevelButton);

    // The restart that ends each of these takes the panel with it.
    bind(_loadLocationButton, &CheaterDialog::OnLoadLocation);
    bind(_removeAllLocationObjectsButton, cheats::RemoveAllLocationObjects);
    bind(_removeAllFlagsButton, cheats::RemoveAllFlags);
    bind(_removeSavesButton, cheats::RemoveSaves);

    bind(_startLevelAbTestButton, &CheaterDialog::OnStartLevelAbTest);
    bind(_startLevelTestButton, &CheaterDialog::OnStartLevelTest);
}

void CheaterDialog::InitInputs() {
    // The text is set before the subscription, so filling a field cannot write its value back to
    // the user. The handler holds its own copies of `input` and `onChange`, because it runs after
    // this function has returned. Text that is not a number is ignored and the last valid number
    // stays in force.
    const auto fill = [this](const Ref<TextInput>& input, auto value, Action<int> onChange = {}) {
        input->SetText(fmt::format("{}", value));
        input->OnValueChanged.Subscribe(this, [input, onChange](const std::string&) {
            if (const auto number = NumberIn(input)) onChange(*number);
        });
    };
    // These numbers are read once and shared by several fields. Typing another level later changes
    // the user, but the start fields of the two tests keep the number they were given here.
    const int level = User().GetCurrentLevelId(), lastLevel = Root().GameSettings().MaxCountLevel;
    const int difficulty = User().GetCurrentGameDifficulty();

    fill(_coinsCountInput, User().GetCountCoins(), [](int count) { User().SetCountCoins(count, true); });
    fill(_heartsCountInput, User().GetCountHearts(), [](int count) { User().SetCountHearts(count); });
    fill(_starCountInput, User().GetCountStar(), [](int count) { User().SetCountStar(count, true); });
    // Shown as a floating-point number but taken back as whole seconds.
    fill(_unlimitedHeartsInput, static_cast<float>(User().GetUnlimitedHeartsTime()),
         [](int seconds) { User().SetUnlimitedHeartsTime(seconds); });
    fill(_difficultyInput, difficulty, [](int value) { User().SetDifficulty(value); });
    fill(_levelInput, level, [](int id) {
        // Level ids start at 1 here: typing 0 or -3 leaves the user's level as it was, while 12
        // sets it.
        if (id > 0) User().SetLevelId(id, true);
    });

    // The inner action copies `type`, because it is called long after the parameter is gone. The
    // outer lambda may capture by reference, as it is used only within this function.
    const auto fillBooster = [&](const Ref<TextInput>& input, TypeBooster type) {
        fill(input, User().GetCountBooster(type),
             {this, [type](int count) { User().SetCountBooster(type, count, true); }});
    };
    fillBooster(_undoInput, TypeBooster::Undo);
    fillBooster(_boomerangInput, TypeBooster::Boomerang);
    fillBooster(_shuffleInput, TypeBooster::Shuffle);
    fillBooster(_bombInput, TypeBooster::Bomb);
    fillBooster(_addSlotInput, TypeBooster::AddSlot);

    // The fields from here on have no action of their own. Their text is read when a location is
    // loaded or a runner is started.
    fill(_farmIdInput, User().GetCurrentFarmId());
    fill(_locationIdInput, User().GetCurrentLocationId());
    fill(_abTestLevelStartInput, level);
    fill(_abTestLevelEndInput, lastLevel);
    fill(_abTestDifficultyInput, difficulty);
    fill(_abTestAttemptInput, DefaultAttempts);
    fill(_abTestSpeedInput, DefaultSpeed);
    fill(_testLevelStartInput, level);
    fill(_testLevelEndInput, lastLevel);
    fill(_testSpeedInput, DefaultSpeed);
}

// Builds the text once, during `Init`. A difficulty typed into the panel afterwards does not show
// up in it.
void CheaterDialog::InitInfo() {
    std::string info = fmt::format("Game result = {} \nGame difficulty = {} \n", User().GetCurrentGameResult(),
                                   User().GetCurrentGameDifficulty());
    for (const std::string& id : Root().AnalyticsManager().GetIdProviders()) info += id + " \n";
    _labelInfo->SetText(info);
}

void CheaterDialog::InitOffers() {
    for (const auto& offer : Root().OffersController().GetOffers()) {
        // An offer for which no `TestOfferItem` comes back gets no row, and the loop goes on with
        // the next one.
        if (auto* item = _testOfferItemPrefab.Instantiate<TestOfferItem>(_offerPage->Content())) item->Init(*offer);
    }
}

void CheaterDialog::OnShownComplete() {
    // The test page is not in this list and keeps the position it has.
    for (const auto& page : {_mainPage, _offerPage}) page->SetNormalizedPosition({0, 1});
}

// Pages are compared by identity, so the argument must be one of the three. Any other page would
// leave all of them hidden.
void CheaterDialog::ShowPage(const ScrollView& page) {
    for (const auto& other : {_mainPage, _offerPage, _testPage}) other->GetNode().SetActive(other == &page);
}

void CheaterDialog::Update() {
    UpdateSwitchLabels();  // In every step, because a banner may take a while to come.
    Dialog::Update();
}

// The labels come from the state itself and not from the clicks, so they stay right when something
// other than this panel changes it. Most name what a click will do, but the first two tell the
// present state.
void CheaterDialog::UpdateSwitchLabels() {
    const frame::MainController& root = Root();
    SetLabel(_cheatModeButton, root.IsCheatMode ? "Cheat mode ON" : "Cheat mode OFF");
    SetLabel(_skipAdvertisingButton, root.GameSettings().SkipAds ? "Skip advertising ON" : "Skip advertising OFF");
    SetLabel(_enableDebugConsoleButton, root.DebugConsole ? "Disable debug console" : "Enable debug console");
    SetLabel(_enableFpsCounterButton,
             root.MainScene().FpsCounter->IsActiveSelf() ? "Disable fps counter" : "Enable fps counter");
    SetLabel(_enableAdvertisingBannerButton,
             root.AdvertisingManager().IsBannerShownNow() ? "Disable banner" : "Enable banner");
}

void CheaterDialog::OnWinLevel() {
    // Without an enabled level board there is no level to win, so the click is ignored and the
    // panel stays open.
    if (!level::CurrentBoard().IsEnable) return;
    Hide(true);
    cheats::WinLevel();
}

// Needs an enabled level board too. Here the new dialog is opened before the panel hides, the
// reverse of the order in `OnWinLevel`.
void CheaterDialog::OnOpenNoMovesDialog() {
    if (!level::CurrentBoard().IsEnable) return;
    cheats::OpenNoMovesDialog();
    Hide(true);
}

void CheaterDialog::OnLoadLocation() {
    // Both fields must hold numbers, or the click does nothing. The panel is not hidden here: a
    // successful load restarts the game, and ids of a location that does not exist leave the panel
    // open for another try.
    const auto farmId = NumberIn(_farmIdInput), locationId = NumberIn(_locationIdInput);
    if (farmId && locationId) cheats::LoadLocation(*farmId, *locationId);
}

void CheaterDialog::OnStartLocationTest() {
    // This test works on the farm, so it asks for the main board where the level cheats ask for
    // the level board.
    if (!mainboard::TheBoard().IsEnable) return;
    Root().MainScene().Farm->TestLoadCurrentLocation(LocationTestIterations);
    Hide(true);
}

void CheaterDialog::OnStartLevelAbTest() {
    // The bot makes no moves while a dialog is open, so the panel gives way before the run starts.
    // The inputs are still read below, which relies on them outliving this call.
    Hide(true);
    // A field without a number falls back on the present value of the source that first filled it.
    // If the level was changed to 12 in the panel and the start field was then emptied, the start
    // is 12. Numbers out of range are passed on as they are, since the runner corrects them in
    // `Start`.
    Root().TestManager().StartLevelAbTest(NumberIn(_abTestLevelStartInput).value_or(User().GetCurrentLevelId()),
                                          NumberIn(_abTestLevelEndInput).value_or(Root().GameSettings().MaxCountLevel),
                                          NumberIn(_abTestDifficultyInput).value_or(User().GetCurrentGameDifficulty()),
                                          NumberIn(_abTestAttemptInput).value_or(DefaultAttempts),
                                          NumberIn(_abTestSpeedInput).value_or(DefaultSpeed));
}

void CheaterDialog::OnStartLevelTest() {
    Hide(true);
    // Uses the same fallbacks as the A/B test, but has no difficulty or attempts to pass.
    Root().TestManager().StartLevelTest(NumberIn(_testLevelStartInput).value_or(User().GetCurrentLevelId()),
                                        NumberIn(_testLevelEndInput).value_or(Root().GameSettings().MaxCountLevel),
                                        NumberIn(_testSpeedInput).value_or(DefaultSpeed));
}

}  // namespace devtools
