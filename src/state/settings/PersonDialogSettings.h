/*
 * Maps a story character to the text id of the name, the speech bubble colour and the editor
 * colour. Each method singles out one character and gives the others a shared value.
 */
#pragma once

#include <string_view>

#include "dialogs/persons/NamePerson.h"
#include "frame/Vocabulary.h"

namespace state {

/// How the story characters are presented.
struct PersonDialogSettings {
    static constexpr int GetTextIdNameByNamePerson(dialogs::NamePerson person) {
        return person == dialogs::NamePerson::Ruderu ? 10001 : 10000;
    }
    static constexpr std::string_view GetColorBoobleByPersonName(dialogs::NamePerson person) {
        return person == dialogs::NamePerson::Duruded ? "Green" : "Blue";
    }
    static constexpr Color GetEditorColorByPersonName(dialogs::NamePerson person) {
        // `Ruderu` gets a green and the others a light blue, written as red, green and blue bytes.
        return Color::Hex(person == dialogs::NamePerson::Ruderu ? 0x62EC59 : 0x77C2FF);
    }
};

}  // namespace state
