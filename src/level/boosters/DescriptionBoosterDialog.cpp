/*
 * Presents a booster with its introduction text and, on closing, flies the item to its button
 * before the board's buttons and boosters are told.
 */
#include "level/boosters/DescriptionBoosterDialog.h"

#include "engine/scene/Fields.h"
#include "level/GameBoard.h"
#include "level/boosters/BoosterNames.h"
#include "level/hud/GameBoardInterface.h"

namespace level {

REGISTER_COMPONENT(DescriptionBoosterDialog);

void DescriptionBoosterDialog::Init(TypeBooster typeBooster) {
    Present(typeBooster, TextsOf(typeBooster).introduction);
}

void DescriptionBoosterDialog::OnPanelClosing() {
    GameBoard& board = CurrentBoard();
    board.SetIgnoreTime(2);
    // The type is copied, so landing reads nothing from this dialog, which is closing by then.
    const Callback landed(&board, [&board, type = _typeBooster] {
        board.GameBoardInterface->UpdateBoosterButtons();
        board.Boosters.OnDescriptionBooster(type);
    });
    StarFlyBoosterItemToButton(0.3f, 0.7f, {}, landed);
}

}  // namespace level
