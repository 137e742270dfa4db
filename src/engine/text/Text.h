#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/render/Graphic.h"
#include "engine/render/Mesh.h"

namespace engine {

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

    const std::string& GetText() const;
    /// The same text again costs nothing.
    void SetText(std::string text);
    float FontSize() const;
    void SetFontSize(float size);
    void SetBestFit(bool bestFit);
    /// Stops or resumes sizing the node's width to the text.
    void SetFitWidth(bool fit);

    Color OutlineColor() const;
    void SetOutlineColor(Color color);
    Color ShadowColor() const;
    void SetShadowColor(Color color);

    /// On one line per paragraph.
    float PreferredWidth() const;
    /// Wrapped to the node's width.
    float PreferredHeight() const;
    /// Whether it sticks out of its rectangle, even after best fit.
    bool Overflows() const;
    /// Makes the mesh effect run again before the next drawing.
    void SetVerticesDirty();
};

}  // namespace engine
