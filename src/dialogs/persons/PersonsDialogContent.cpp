/*
 * Turns the JSON file of a conversation into its list of phrases, in file order.
 */
#include "dialogs/persons/PersonsDialogContent.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/resources/Json.h"

namespace dialogs {

PersonsDialogContent PersonsDialogContent::Load(std::string_view name) {
    PersonsDialogContent content{ToLower(name)};
    const Json file = Json::Load(fmt::format("Data/PersonsDialogs/{}.json", name));
    for (const Json& entry : file.Items()) {
        PersonPhrase& phrase = content.PersonPhrases.emplace_back();
        // An entry with a picture becomes an Object; without one the default, Message, stays.
        if (entry["picture"].Read(phrase._pathToObjectDialog)) phrase._typeContent = TypeContent::Object;
        entry["person"].Read(phrase._personName);
        entry["emotion"].Read(phrase._emotionPerson);
        entry["textId"].Read(phrase._textId);
    }
    // Has to follow the reads, or keys in use would count as unread.
    file.RejectUnreadKeys();
    return content;
}

}  // namespace dialogs
