#pragma once

#include <deque>
#include <string>

#include "engine/core/Logger.h"
#include "engine/text/Text.h"
#include "frame/Vocabulary.h"

namespace devtools {

/// Shows the newest lines of the log over the game, and lets taps through. Fields: `label`, `countLines`.
class LogConsole final : public Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/DevTools/LogConsole";

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void AddLine(LogLevel level, std::string_view line);
    void LateUpdate() override;

    Ref<Text> _label;
    int _countLines = 16;
    std::deque<std::string> _lines;
    bool _isChanged = false;
};

}  // namespace devtools
