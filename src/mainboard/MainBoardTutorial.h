#pragma once

#include <deque>

#include "frame/Vocabulary.h"
#include "ui/dialog/TypeDialog.h"

namespace mainboard {

/// Queues the main board's tutorials and shows one for each enabling and for each other dialog that closes.
class MainBoardTutorial final : public Object {
public:
    struct Lesson;

    void Init();
    void OnEnableBoard() { CheckNeedTutorial(); }
    void CheckNeedTutorial();
    /// Drops those that have stopped being due while they waited.
    void OpenNextTutorial(float delay);

private:
    void OnHideAllDialogs(ui::TypeDialog type);
    static void OpenTutorial(const Lesson& lesson, float delay);

    std::deque<const Lesson*> _tutorialData;
};

}  // namespace mainboard
