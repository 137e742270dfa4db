/*
 * Reads a game's store pages from its fields and makes the button open the one for the current
 * store.
 */
#include "mainboard/moregames/GameStoreItem.h"

#include "engine/controls/Button.h"
#include "engine/scene/Fields.h"
#include "mainboard/moregames/MoreGamesScreen.h"

namespace mainboard {

REGISTER_COMPONENT(GameStoreItem);

void GameStoreItem::Describe(Fields& fields) {
    fields("button", _button);
    // The index here is the one that `GetUrlToStore` later takes from the store type.
    for (std::size_t i = 0; i < UrlFields.size(); ++i) fields(UrlFields[i], _urls[i]);
}

void GameStoreItem::Init(MoreGamesScreen& screen) {
    const std::string url = GetUrlToStore(services::StoreController::GetCurrentTypeStore());
    Bind(*_button, {&screen, [&screen, url] { screen.OpenGameInStore(url); }});
}

}  // namespace mainboard
