#pragma once

#include <string>
#include <vector>

#include "dialogs/persons/EmotionsPerson.h"
#include "dialogs/persons/NamePerson.h"
#include "frame/Vocabulary.h"

namespace dialogs {

struct TutorialPhrase {
    EmotionsPerson _emotionPerson = EmotionsPerson::normal;
    int _textId = 0;
};

/// What a tutorial says and where, from Data/Tutorials/<name>.json.
struct TutorialData {
    /// In lower case. It selects the tutorial's script and is the profile flag that marks it as seen.
    const std::string& GetName() const { return Name; }

    std::string Name;
    dialogs::NamePerson NamePerson = dialogs::NamePerson::None;
    /// The flag is set when the tutorial closes rather than when it opens.
    bool MarkForViewingAfterClosing = false;
    Vec2 AnchoredPosition;
    std::vector<TutorialPhrase> TutorialPhrases;
};

}  // namespace dialogs
