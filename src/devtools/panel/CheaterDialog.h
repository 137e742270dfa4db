/*
 * Declares a single dialog with three pages, of which `ShowPage` leaves one active. `Describe`
 * names the controls, `Init` fills and binds them, and `Update` then keeps the switch labels
 * current.
 */
#pragma once

#include "engine/controls/ScrollView.h"
#include "engine/controls/TextInput.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "ui/dialog/Dialog.h"

namespace devtools {

/// The developer panel: edits the profile, switches aids on and off, buys any offer and starts the level runners.
class CheaterDialog final : public ui::Dialog {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    void Update() override;
    bool KeyPressHandler() override { return false; }
    void OnShownComplete() override;

    void InitButtons();
    void InitInputs();
    void InitInfo();
    void InitOffers();
    void ShowPage(const ScrollView& page);
    void UpdateSwitchLabels();

    void OnWinLevel();
    void OnOpenNoMovesDialog();
    void OnLoadLocation();
    void OnStartLocationTest();
    void OnStartLevelAbTest();
    void OnStartLevelTest();

    // `ShowPage` goes through these three, so a new page has to be added there as well, or it will
    // not be hidden with the others.
    Ref<ScrollView> _mainPage, _offerPage, _testPage;
    Ref<Button> _closeButton, _testsButton, _offerTestButton, _opentTestDialogButton;
    // The texts on these five are rewritten in each update, so a label set elsewhere does not
    // last.
    Ref<Button> _cheatModeButton, _skipAdvertisingButton, _enableDebugConsoleButton, _enableFpsCounterButton,
        _enableAdvertisingBannerButton;
    Ref<Button> _winLevelButton, _openNoMovesDialogButton, _loadLevelButton, _startLoctionTestButton;
    Ref<Button> _loadLocationButton, _removeAllLocationObjectsButton, _removeAllFlagsButton, _removeSavesButton;
    Ref<Button> _startLevelAbTestButton, _startLevelTestButton;
    // A valid number in one of these changes the user at once, without a button to confirm it.
    Ref<TextInput> _coinsCountInput, _starCountInput, _heartsCountInput, _unlimitedHeartsInput, _levelInput,
        _difficultyInput;
    Ref<TextInput> _undoInput, _boomerangInput, _shuffleInput, _bombInput, _addSlotInput;
    // Read together when the location is loaded; one without a number stops the load.
    Ref<TextInput> _farmIdInput, _locationIdInput;
    Ref<TextInput> _abTestLevelStartInput, _abTestLevelEndInput, _abTestDifficultyInput, _abTestAttemptInput,
        _abTestSpeedInput;
    Ref<TextInput> _testLevelStartInput, _testLevelEndInput, _testSpeedInput;
    Ref<Text> _labelInfo;
    // Instantiated once for each offer, under the content of the offer page.
    Prefab _testOfferItemPrefab;
};

}  // namespace devtools
