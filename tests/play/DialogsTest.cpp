
/*
 * Opens dialogs in a running game, lets time pass with Wait, taps their close buttons and looks at
 * what remains. A Ref turns false once its dialog is destroyed, which shows that a closing went
 * through to the end. The tests cover stacking and the backdrop, the queue of openings, the time
 * limit of the wait dialog, leftovers after many openings and the kinds of show and hide
 * animation.
 */
#include "engine/scene/Scene.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "harness/Profiles.h"
#include "support/AssetOverlay.h"
#include "support/GameTest.h"
#include "ui/dialog/DialogsController.h"
#include "ui/dialog/InfoDialog.h"

namespace ui {
namespace {

using frame::Root;
using testing::ElementsAre;

class DialogsTest : public support::GameTest {
protected:
    void SetUp() override { Start(harness::SeasonedProfile(3)); }

    static float Backdrop() { return Root().MainScene().DialogFade->GetNode().Get<CanvasGroup>()->Alpha(); }

    Ref<Dialog> OpenInfo(const std::string& header) {
        return Dialogs().Open<InfoDialog>(TypeDialog::Info, 0, header, "Something worth knowing.");
    }
    // A dialog takes no input while it is still coming in, hence the wait before the tap; the one
    // after it lets the dialog go away.
    void CloseTopDialog() {
        Wait(1);
        TapControl("Info/Close");
        Wait(1);
    }

    // A member, so that the overlay outlasts the test body, at whose end the game still runs on
    // these assets.
    std::optional<support::AssetOverlay> assets;
};

TEST_F(DialogsTest, DialogsStackDarkenAndCloseFromTheTop) {
    const Ref<Dialog> lower = OpenInfo("Lower"), upper = OpenInfo("Upper");
    // The gap is measured from the highest order inside the lower dialog: if that is 12, the upper
    // one starts at 17 or above.
    EXPECT_GE(upper->GetSortingOrder(), lower->GetMaxSortingOrder() + 5);
    Wait(1);
    Shot("info");
    EXPECT_FLOAT_EQ(Backdrop(), 0.8f);
    CloseTopDialog();
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower->TakesInput());
    CloseTopDialog();
    EXPECT_FALSE(lower);
    EXPECT_EQ(Backdrop(), 0);
}

TEST_F(DialogsTest, TheQueueGetsPastOpeningsThatOpenNothing) {
    std::vector<std::string> seen;
    Dialogs().OnCreateDialog.Subscribe(this, [&](TypeDialog) { seen.push_back("create"); });
    Dialogs().OnHideDialog.Subscribe(this, [&](TypeDialog) { seen.push_back("hide"); });
    Dialogs().OnHideAllDialogs.Subscribe(this, [&](TypeDialog) { seen.push_back("none left"); });
    OpenInfo("First");
    // The first dialog is still open, so these three wait their turn. An action that opens nothing
    // has no dialog whose closing could move the queue on.
    Dialogs().AddToQueue([] {});
    Dialogs().AddToQueue({this, [this] { OpenInfo("Second"); }});
    Dialogs().AddToQueue([] {});
    CloseTopDialog();
    EXPECT_EQ(TextOf("Info/Header"), "Second");
    // Both openings count, though the first dialog has been closed.
    EXPECT_EQ(Dialogs().GetCountDialogs(), 2);
    CloseTopDialog();
    // The second dialog is created before the first reports its hiding, so "none left" comes once,
    // at the very end.
    EXPECT_THAT(seen, ElementsAre("create", "create", "hide", "hide", "none left"));
}

TEST_F(DialogsTest, ADialogOfTheWrongClassDoesNotStayOpenUnseen) {
    EXPECT_EQ(Dialogs().CreateDialog<InfoDialog>(TypeDialog::Wait), nullptr);
    EXPECT_FALSE(IsOpen(TypeDialog::Wait));
}

TEST_F(DialogsTest, WaitGivesUpAfterFifteenSeconds) {
    Dialogs().OpenWaitDialog();
    Wait(14.9f);
    Shot("wait");
    EXPECT_TRUE(IsOpen(TypeDialog::Wait));
    Wait(0.2f);
    EXPECT_FALSE(IsOpen(TypeDialog::Wait));
}

TEST_F(DialogsTest, AHundredOpeningsLeaveNothingBehind) {
    // What is created once, at the first opening, must be there before the nodes and tweens are
    // counted.
    OpenInfo("Warm-up");
    CloseTopDialog();
    Wait(2);
    const int nodes = Scene::CountNodes(), tweens = CountTweens();
    for (int i = 0; i < 100; ++i) {
        OpenInfo("Again");
        CloseTopDialog();
    }
    Wait(2);
    EXPECT_EQ(Scene::CountNodes(), nodes);
    EXPECT_EQ(CountTweens(), tweens);
}

TEST_F(DialogsTest, EveryKindOfAnimationBringsADialogInAndTakesItAway) {
    constexpr std::string_view Clips = R"(<Animator>
        <Clip name="rest"/>
        <Clip name="show" length="0.4"><Track node="Root" property="scale" keys="0: 0; 0.4: 1"/></Clip>
        <Clip name="hide" length="0.4"><Track node="Root" property="scale" keys="0: 1; 0.4: 0"/></Clip></Animator>)";

    for (const std::string kind : {"Move", "Alpha", "MoveAlpha", "Scale", "ScaleAlpha", "Immediate", "Animator"}) {
        SCOPED_TRACE(kind);
        // The running game has to end before the assets under it are exchanged.
        Quit();
        // A new overlay empties the caches.
        assets.emplace().Write("Clips.xml", Clips);
        // Builds on the real Info template and changes how it is shown and hidden. The clips are
        // there for each kind, but matter to Animator.
        assets->Write("Prefabs/Dialogs/Test.xml", fmt::format(R"(<Node name="Info" from="Prefabs/Dialogs/Info">
            <Animator clips="Clips"/><InfoDialog><show type="{0}"/><hide type="{0}"/></InfoDialog></Node>)",
                                                              kind));
        SetUp();
        const Ref<Dialog> dialog = Dialogs().Open<InfoDialog>(TypeDialog::Test, 0, "Header", "Message");
        // Moving and scaling change the rectangle of Root, fading changes the alpha. The dialog
        // must still exist when this is called.
        const auto isAtRest = [&] {
            return dialog->GetNode().Child("Root")->WorldRect() == Scene::Top().WorldRect() &&
                   dialog->GetNode().Get<CanvasGroup>()->Alpha() == 1;
        };

        Wait(0.1f);
        EXPECT_EQ(isAtRest(), kind == "Immediate");
        EXPECT_EQ(dialog->TakesInput(), kind == "Immediate");
        Wait(1);
        EXPECT_TRUE(isAtRest());
        TapControl("Info/Close");
        Wait(0.6f);
        // An immediate dialog is gone by now, so isAtRest may be asked of the others alone. These
        // are on their way out and have to be gone 1.1 seconds after the tap.
        EXPECT_TRUE(kind == "Immediate" ? !dialog : !isAtRest());
        Wait(0.5f);
        EXPECT_FALSE(dialog);
    }
}

}  // namespace
}  // namespace ui
