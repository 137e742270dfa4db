/*
 * Opens the dialogs of a level in one language per test instance and reports the path and content
 * of any visible text that overflows. Four dialogs are opened straight through the controller,
 * which saves playing up to them; the win dialog is reached by winning. The language has to be in
 * the options before the level starts.
 */
#include "engine/core/Enum.h"
#include "harness/Inspection.h"
#include "play/level/BoardFixture.h"

namespace level {
namespace {

using platform::SystemLanguage;

class LevelDialogLanguagesTest : public BoardFixture, public testing::WithParamInterface<SystemLanguage> {
protected:
    void ExpectTextsToFit(std::string_view screen) {
        Shot(fmt::format("{}_{}", engine::EnumName(GetParam()), screen));
        for (const harness::VisibleText& text : harness::VisibleTexts()) {
            EXPECT_FALSE(text.overflows) << text.path << ": " << text.text;
        }
    }
};

TEST_P(LevelDialogLanguagesTest, EveryTextFits) {
    options.device.language = GetParam();
    profile.countStar = 50;
    StartLevel(8);
    support::WaitForChips(*this);
    ui::DialogsController& dialogs = Root().DialogsController();
    for (const TypeDialog type :
         {TypeDialog::Settings, TypeDialog::TimeIsOver, TypeDialog::BuyHearts, TypeDialog::Lose}) {
        // Removing the previous dialog keeps its texts out of this measurement. Lose stands last
        // in the list because the code after the loop goes on from it.
        dialogs.RemoveAllDialogs();
        dialogs.OpenDialog(type);
        WaitFor(type);
        ExpectTextsToFit(engine::EnumName(type));
    }
    TapAndWait("Lose/Close");
    ExpectTextsToFit("Restart");
    dialogs.RemoveAllDialogs();
    support::WinLevel(*this);
    Wait(7);
    ExpectTextsToFit("Win");
}

INSTANTIATE_TEST_SUITE_P(All, LevelDialogLanguagesTest,
                         testing::Values(SystemLanguage::English, SystemLanguage::Russian, SystemLanguage::French,
                                         SystemLanguage::German));

}  // namespace
}  // namespace level
