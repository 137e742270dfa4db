/*
 * Answers with a snapshot of the game: which board is shown, its chips and deck, the screen, the
 * dialogs, the tutorial and the saved profile. The handler first writes a default for each key and
 * then overwrites those the running game can fill. It reads the game and changes nothing but the
 * answer.
 */
#include "dialogs/tutorial/TutorialController.h"
#include "engine/core/Enum.h"
#include "engine/core/Screen.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "harness/Command.h"
#include "level/GameBoard.h"
#include "level/chips/ChipObject.h"
#include "level/deck/Deck.h"
#include "mainboard/MainBoard.h"
#include "mainboard/screens/ScreensController.h"
#include "platform/Platform.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogsController.h"

namespace harness {

namespace {

Json SavedProfile() {
    // With exceptions turned off, the parser returns a discarded value for malformed text. That
    // becomes null below, so a missing or damaged profile doesn't spoil the rest of the answer.
    const Json profile = Json::parse(platform::Platform::Current().preferences.GetString("profile"), nullptr, false);
    return profile.is_discarded() ? Json() : profile;
}

// Appends to the "chips" and "deck" arrays, which the caller has to create first; otherwise an
// empty board would have no such keys.
void DescribeLevel(const level::GameBoard& board, Json& answer) {
    answer["boardState"] = engine::EnumName(board.StateBoard);
    for (const auto& chip : board.ChipObjects) {
        const Vec2 pixel = glm::round(engine::Screen::ToTopLeft(chip->GetNode().Position()));
        answer["chips"].push_back({{"name", chip->Info().ChipName},
                                   {"x", pixel.x},
                                   {"y", pixel.y},
                                   {"free", !board.ChipsController.CheckIfChipIsLocked(chip->Info())}});
    }
    for (const auto& chip : board.Deck->GetChips(true)) answer["deck"].push_back(chip->Info().ChipName);
}

const Command::Registration state("state", [](Command& command) {
    // Everything gets a value before the early return below, so a script finds the same keys while
    // the game is still loading.
    command.answer.update({{"board", "loader"},
                           {"boardState", nullptr},
                           {"screen", nullptr},
                           {"dialogs", Json::array()},
                           {"queued", 0},
                           {"tutorial", nullptr},
                           {"chips", Json::array()},
                           {"deck", Json::array()},
                           {"profile", SavedProfile()}});
    // The instance is tested before Root() is used, and the main scene before it is fetched. Until
    // both exist the board stays "loader".
    if (!frame::MainController::Instance || !frame::Root().HasMainScene()) return;
    const frame::MainScene& scene = frame::Root().MainScene();
    command.answer["board"] = scene.IsInitialized() && scene.GameBoard->IsEnable ? "level" : "main";
    // A negative id leaves "screen" null, while id 0 is a real screen and is reported.
    if (const int id = scene.MainBoard->ScreensController->CurrentScreenId(); id >= 0) command.answer["screen"] = id;
    DescribeLevel(*scene.GameBoard, command.answer);

    const ui::DialogsController& dialogs = frame::Root().DialogsController();
    for (const auto& dialog : dialogs.Dialogs())
        command.answer["dialogs"].push_back(engine::EnumName(dialog->GetTypeDialog()));
    // What is not active counts as waiting: 3 dialogs with 1 active give 2 queued.
    command.answer["queued"] = dialogs.GetCountDialogs() - dialogs.GetCountActiveDialogs();
    if (const std::string name = frame::Root().TutorialController().OpenTutorialName(); !name.empty())
        command.answer["tutorial"] = name;
});

}  // namespace

}  // namespace harness
