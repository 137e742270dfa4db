/*
 * Listens to the logger and shows the newest lines in one label. Incoming lines are shortened,
 * cleaned of markup, coloured by level and queued, and the label is rebuilt at most once per late
 * update, however many lines came in.
 */
#include "devtools/panel/LogConsole.h"

#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "frame/Log.h"

namespace devtools {

REGISTER_COMPONENT(LogConsole);

namespace {

/// More than fits across the screen.
constexpr std::size_t MaxLineLength = 160;

}  // namespace

void LogConsole::Describe(Fields& fields) {
    fields("label", _label);
    fields("countLines", _countLines);
}

void LogConsole::OnCreate() {
    Logger::OnLine.Subscribe(this, &LogConsole::AddLine);
    frame::Log::Message("[LogConsole] Listening");
}

void LogConsole::AddLine(LogLevel level, std::string_view line) {
    const char* color = level == LogLevel::Error ? "#FF8A7A" : level == LogLevel::Warning ? "#FFD75E" : "#E6F4E0";
    std::string plain(line.substr(0, MaxLineLength));
    // A closing tag inside the line would end the colour put around it, and a line break would
    // make one entry take several rows.
    for (const char* markup : {"<color=green>", "</color>", "\n"}) plain = ReplaceAll(std::move(plain), markup, "");
    _lines.push_back(fmt::format("<color={}>{}</color>", color, plain));
    // Each call adds one line, so dropping one is enough: with 16 allowed, the 17th pushes out the
    // oldest.
    if (std::ssize(_lines) > _countLines) _lines.pop_front();
    _isChanged = true;
}

void LogConsole::LateUpdate() {
    if (!std::exchange(_isChanged, false)) return;
    std::string text;
    for (const std::string& line : _lines) text += (text.empty() ? "" : "\n") + line;
    _label->SetText(std::move(text));
}

}  // namespace devtools
