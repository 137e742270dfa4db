#pragma once

#include <string>
#include <vector>

#include "dialogs/persons/EmotionsPerson.h"
#include "dialogs/persons/NamePerson.h"
#include "frame/Vocabulary.h"

namespace dialogs {

enum class TypeContent { Message, Object };

/// A speech bubble, or a picture from the template `_pathToObjectDialog`.
struct PersonPhrase {
    TypeContent _typeContent = TypeContent::Message;
    NamePerson _personName = NamePerson::None;
    EmotionsPerson _emotionPerson = EmotionsPerson::normal;
    int _textId = 0;
    std::string _pathToObjectDialog;
};

/// A conversation, from Data/PersonsDialogs/<name>.json.
struct PersonsDialogContent {
    /// A missing file is logged and gives a conversation without entries.
    static PersonsDialogContent Load(std::string_view name);

    /// In lower case. It is also the profile flag that marks the conversation as shown.
    const std::string& GetName() const { return Name; }

    std::string Name;
    std::vector<PersonPhrase> PersonPhrases;
};

}  // namespace dialogs
