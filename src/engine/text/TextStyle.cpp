/*
 * Reads named text styles from a JSON file and answers lookups by name. The file is read on the
 * first lookup, and again on the first one after the resource folders change. Every entry becomes
 * an element whose fields are laid over a copy of its base style, through the same `Describe` that
 * is open to other callers.
 */
#include "engine/text/TextStyle.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {

const std::string StylesFile = "Data/TextStyles.json";

/// A style has the fields of a text in a template, and may build on an earlier one with "from".
class Styles : public Object {
public:
    static Styles& Get() {
        static Styles styles;
        return styles;
    }

    const TextStyle* Find(std::string_view name) {
        // The flag is set before loading, because `Add` comes back here for base styles and must
        // not start another load. A pointer handed out earlier does not survive a reload, which
        // clears the map.
        if (!std::exchange(_loaded, true)) Load();
        const auto found = _byName.find(name);
        return found == _byName.end() ? nullptr : &found->second;
    }

private:
    Styles() {
        Resources::OnFoldersChanged.Subscribe(this, [this] { _loaded = false; });
    }

    void Load() {
        _byName.clear();
        const std::string text = Resources::Read(StylesFile).value_or("");
        // The ordered variant keeps the file's order, on which "from" depends. Bad JSON does not
        // throw here; it gives a value that fails the next check, and the map stays empty.
        const auto styles = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!styles.is_object()) return Logger::Error(StylesFile + ": not an object of styles");
        for (const auto& [name, values] : styles.items()) {
            const std::string_view before = std::string_view(text).substr(0, text.find('"' + name + "\":"));
            Element element{.tag = name, .origin = {&StylesFile, 1 + int(std::ranges::count(before, '\n'))}};
            for (const auto& [key, value] : values.items()) {
                // Elements hold text, so a string goes in without its quotes and the number 40 as
                // "40".
                element.Set({key, value.is_string() ? value.get<std::string>() : value.dump(), element.origin});
            }
            Add(element);
        }
    }

    void Add(const Element& element) {
        Fields fields(element);
        std::string from;
        fields("from", from);
        const TextStyle* base = Find(from);
        // A style that names itself is reported too, as it is not in the map yet. It then starts
        // from the defaults.
        if (!base && !from.empty()) fields.Report("builds on a style that is not above it");
        TextStyle style = base ? *base : TextStyle();
        fields("color", style.color);
        style.Describe(fields);
        _byName[element.tag] = style;
    }

    std::map<std::string, TextStyle, std::less<>> _byName;
    bool _loaded = false;
};

}  // namespace

const TextStyle* TextStyle::Find(std::string_view name) {
    return Styles::Get().Find(name);
}

void TextStyle::Describe(Fields& fields) {
    fields("fontSize", fontSize);
    // Read and clamped before the pixel conversions below, which divide by it.
    fontSize = std::max(fontSize, 1.f);
    fields("minFontSize", minFontSize);
    fields("lineSpacing", lineSpacing);
    fields("align", align);
    fields("wrap", wrap);
    fields("bestFit", bestFit);
    fields("bold", bold);
    // A shadow that is the outline's lip changes colour with it.
    const bool shadowFollows = shadowColor == outlineColor;
    fields("outlineColor", outlineColor);
    // Whether the two matched had to be settled before the outline's colour was read. An explicit
    // shadow colour, read next, still wins.
    if (shadowFollows) shadowColor = outlineColor;
    fields("shadowColor", shadowColor);

    // Offers the value in pixels and stores it back in ems. An outline of 4 at size 40 is kept as
    // 0.1; a style built on it with size 60 and no outline of its own gets 6.
    const auto inPixels = [&](std::string_view name, auto& ems) {
        auto pixels = ems * fontSize;
        fields(name, pixels);
        ems = pixels / fontSize;
    };
    inPixels("outline", outline);
    inPixels("shadow", shadow);
}

}  // namespace engine
