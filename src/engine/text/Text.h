#pragma once

#include <span>
#include <string>

#include "engine/render/Graphic.h"
#include "engine/render/Mesh.h"
#include "engine/text/TextStyle.h"

namespace engine {

class TextLayout;

/// Rewrites a text's vertices whenever its mesh is rebuilt. Inherit it beside `Component`, on the text's node.
class MeshEffect {
public:
    /// Six vertices for each drawn character, in reading order; blanks draw none.
    virtual void ModifyMesh(std::span<Vertex> vertices) = 0;

protected:
    ~MeshEffect() = default;
};

/// UTF-8 text in its node's rectangle, with <color=#RRGGBBAA> tags.
/// Fields: `style` (from Data/TextStyles.json; the others override it), `text`, `fontSize`, `align` (centre by
/// default), `wrap`, `bestFit` and `minFontSize` (shrink until it fits), `fitWidth` and `fitHeight` (size the node to
/// the text), `lineSpacing`, `bold`, `outline`, `outlineColor`, `shadow` (offset), `shadowColor`.
class Text final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { FitNode(); }
    void OnRectChanged() override { FitNode(); }

    const std::string& GetText() const { return _text; }
    /// The same text again costs nothing.
    void SetText(std::string text);
    void SetBestFit(bool bestFit);
    /// Stops or resumes sizing the node's width to the text.
    void SetFitWidth(bool fit);

    Color OutlineColor() const { return _style.outlineColor; }
    void SetOutlineColor(Color color);
    Color ShadowColor() const { return _style.shadowColor; }
    void SetShadowColor(Color color);

    /// On one line per paragraph.
    float PreferredWidth() const;
    /// Wrapped to the node's width.
    float PreferredHeight() const;
    /// Whether it sticks out of its rectangle, even after best fit.
    bool Overflows() const;
    /// What best fit has left of the font size.
    float DrawnFontSize() const;
    /// The part of the node's rectangle that the lines take.
    Rect DrawnRect() const;

private:
    void BuildMesh(Mesh& mesh) override;

    void Changed();
    void FitNode();
    TextLayout Read() const;
    /// The node's size; endless along a side that is zero or follows the text.
    Vec2 Room() const;
    /// Wraps for a font size and tells whether the text then fits.
    bool Fits(TextLayout& layout, float fontSize) const;
    /// Answers the font size to draw at, and leaves the layout wrapped for it.
    float Arrange(TextLayout& layout) const;

    std::string _text;
    TextStyle _style;
    bool _fitWidth = false, _fitHeight = false;
};

}  // namespace engine
