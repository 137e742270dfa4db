/*
 * Turns a string and its style into glyph quads, and measures it by the same steps. Read makes a
 * fresh layout, Arrange picks the font size and leaves the layout wrapped for it, and BuildMesh
 * places the letters, lets mesh effects move them and stacks shadow, outline and faces. Setters
 * that can alter the size go through Changed, which also refits the node; colour setters only ask
 * for new vertices.
 */
#include "engine/text/Text.h"

#include <limits>

#include "engine/core/Logger.h"
#include "engine/scene/Fields.h"
#include "engine/text/TextLayout.h"

namespace engine {

REGISTER_COMPONENT(Text);

namespace {

// Endless room turns off wrapping and makes any length fit.
constexpr float Endless = std::numeric_limits<float>::infinity();
/// In ems: how far bold strokes swell on each side, and the extra room that letters then need.
constexpr float Boldness = 0.025f, BoldTracking = 0.02f;
/// In units: the room that a glyph's smoothed edge needs in a small window.
constexpr float EdgeRoom = 2;
/// A quad's corners as two triangles.
constexpr int TriangleCorners[] = {0, 1, 2, 2, 3, 0};

/// One glyph in place: a quad over its whole distance field.
struct Letter {
    const Glyph* glyph;
    Quad quad;
};

std::vector<Letter> PlaceLetters(const TextLayout& layout, const TextStyle& style, const Rect& rect, float fontSize) {
    const Vec2 align = style.align.point;
    const float height = layout.Size(style.lineSpacing).y * fontSize;
    // The Lerp gives the top of the text block, and the ascent leads down to the first baseline.
    // In a rect from 0 to 100 with text 40 high, the top is at 40, 70 or 100 for an `align.y` of
    // 0, 0.5 or 1.
    Vec2 pen(0, Lerp(rect.min.y + height, rect.max.y, align.y) - Font::Main().Ascent() * fontSize);
    std::vector<Letter> letters;
    for (const TextLayout::Line& line : layout.Lines()) {
        pen.x = Lerp(rect.min.x, rect.max.x - line.width * fontSize, align.x);
        for (size_t i = line.begin; i < line.end; ++i) {
            const auto& [code, glyph, color] = layout.Characters()[i];
            if (glyph->HasInk()) {
                Quad quad = Quad::Over({pen + glyph->field.min * fontSize, pen + glyph->field.max * fontSize}, *glyph);
                quad.keepsColor = color.has_value();
                for (Vertex& corner : quad.corners) corner.color = color.value_or(Color());
                letters.push_back({glyph, quad});
            }
            // Characters without ink get no quad but still move the pen, which is how spaces take
            // up room.
            pen.x += layout.Advance(i) * fontSize;
        }
        pen.y -= Font::Main().LineHeight() * style.lineSpacing * fontSize;
    }
    return letters;
}

// Hands the letters to the effect as a plain list of triangles, six vertices each, and reads them
// back by position. An effect must therefore keep their number and order. Corners 0 and 2 occur
// twice, and the later copy is the one kept.
void ApplyEffect(MeshEffect& effect, std::vector<Letter>& letters) {
    std::vector<Vertex> vertices;
    vertices.reserve(letters.size() * std::size(TriangleCorners));
    for (const Letter& letter : letters) {
        for (const int corner : TriangleCorners) vertices.push_back(letter.quad.corners[corner]);
    }
    effect.ModifyMesh(vertices);
    auto vertex = vertices.begin();
    for (Letter& letter : letters) {
        for (const int corner : TriangleCorners) letter.quad.corners[corner] = *vertex++;
    }
}

/// The letter swollen by `swell` ems, on no more of its quad than that takes.
Quad Swollen(const Letter& letter, float swell, float fontSize) {
    // Held a little below the reach, since the field has no distances beyond it.
    swell = std::min(swell, 0.9f * Font::Reach);
    const Rect &field = letter.glyph->field, &ink = letter.glyph->bounds;
    // The edge room is in units, so it is divided by the font size to get ems: 2 units at size 20
    // are 0.1 ems.
    const float margin = swell + EdgeRoom / fontSize;
    // From here on places are fractions of the field, 0 to 1, cut off at its borders.
    const Vec2 low = glm::max((ink.min - margin - field.min) / field.Size(), 0.f);
    const Vec2 high = glm::min((ink.max + margin - field.min) / field.Size(), 1.f);
    const Vec2 parts[] = {low, {high.x, low.y}, high, {low.x, high.y}};

    Quad quad = letter.quad;
    const auto& whole = letter.quad.corners;
    for (int i = 0; i < 4; ++i) {
        // Positions are interpolated between the quad's actual corners, so a letter that an effect
        // has turned or bent keeps its shape.
        quad.corners[i].position = Lerp(Lerp(whole[0].position, whole[1].position, parts[i].x),
                                        Lerp(whole[3].position, whole[2].position, parts[i].x), parts[i].y);
        // The field's first row is its top while `parts` counts upwards, so v is turned over.
        quad.corners[i].uv = {parts[i].x, 1 - parts[i].y};
    }
    // The field value at which the shape now ends. No swell gives 0.5, the true edge; 0.025 ems
    // give 0.45, and the greatest swell of 0.225 gives 0.05, still above zero.
    quad.edge = 0.5f - swell / (2 * Font::Reach);
    return quad;
}

}  // namespace

void Text::Describe(Fields& fields) {
    std::string style;
    fields("style", style);
    // The named style is laid down first, so that the fields read after it can replace single
    // values.
    if (const TextStyle* found = style.empty() ? nullptr : TextStyle::Find(style)) {
        _style = *found;
        SetColor(_style.color);
    } else if (!style.empty()) {
        fields.Report("has the unknown style '" + style + "'");
    }
    Graphic::Describe(fields);
    _style.Describe(fields);
    fields("text", _text);
    fields("fitWidth", _fitWidth);
    fields("fitHeight", _fitHeight);
}

void Text::SetText(std::string text) {
    // Setting the same text again costs neither a new mesh nor a new fit.
    if (text == _text) return;
    _text = std::move(text);
    Changed();
}

void Text::SetBestFit(bool bestFit) {
    if (std::exchange(_style.bestFit, bestFit) != bestFit) Changed();
}

void Text::SetFitWidth(bool fit) {
    if (std::exchange(_fitWidth, fit) != fit) Changed();
}

void Text::SetOutlineColor(Color color) {
    if (std::exchange(_style.outlineColor, color) != color) SetVerticesDirty();
}

void Text::SetShadowColor(Color color) {
    if (std::exchange(_style.shadowColor, color) != color) SetVerticesDirty();
}

// The width on unbroken lines at the full font size; best fit is left out.
float Text::PreferredWidth() const {
    TextLayout layout = Read();
    layout.Wrap(Endless);
    return layout.Size(_style.lineSpacing).x * _style.fontSize;
}

float Text::PreferredHeight() const {
    TextLayout layout = Read();
    // Called for its wrapping, which the height depends on; the answer is not needed.
    Fits(layout, _style.fontSize);
    return layout.Size(_style.lineSpacing).y * _style.fontSize;
}

bool Text::Overflows() const {
    TextLayout layout = Read();
    // Arrange runs first, as it supplies the argument. With best fit on, the text overflows only
    // if even the size chosen there is too large.
    return !Fits(layout, Arrange(layout));
}

float Text::DrawnFontSize() const {
    TextLayout layout = Read();
    return Arrange(layout);
}

Rect Text::DrawnRect() const {
    TextLayout layout = Read();
    const float fontSize = Arrange(layout);
    const Vec2 size = layout.Size(_style.lineSpacing) * fontSize;
    const Rect rect = GetNode().LocalRect();
    // The alignment shares out the spare room: text 40 wide, centred in 100, starts 30 from the
    // left. Text larger than the rect sticks out by the same rule.
    const Vec2 corner = rect.min + (rect.Size() - size) * _style.align.point;
    return {corner, corner + size};
}

void Text::BuildMesh(Mesh& mesh) {
    TextLayout layout = Read();
    const float fontSize = Arrange(layout);
    if (_style.align.point.x == 0.5f) layout.Balance();
    std::vector<Letter> letters = PlaceLetters(layout, _style, GetNode().LocalRect(), fontSize);
    // Effects run before the backings are made, so shadow and outline follow the changed letters.
    // Each effect works on the result of the one before.
    for (const auto& component : GetNode().Components()) {
        auto* effect = dynamic_cast<MeshEffect*>(component.get());
        if (effect && component->IsRunning()) ApplyEffect(*effect, letters);
    }

    // Layer by layer, so that no outline covers the letter before it.
    const float weight = _style.bold ? Boldness : 0;
    // The offset is in ems, so 0.05 at font size 40 moves by 2 units. Multiplying by the corner's
    // alpha makes the backing fade along with its letter.
    const auto addBacking = [&](Color color, Vec2 offset) {
        for (const Letter& letter : letters) {
            Quad& quad = mesh.quads.emplace_back(Swollen(letter, weight + _style.outline, fontSize));
            quad.keepsColor = true;
            for (Vertex& corner : quad.corners) {
                corner.position += offset * fontSize;
                corner.color = color.WithAlpha(color.a * corner.color.a);
            }
        }
    };
    // Later quads lie on top, hence shadow, outline, faces. The shadow swells by the outline's
    // width as well, so that it matches the outlined shape.
    if (_style.shadow != Vec2() && _style.shadowColor.a > 0) addBacking(_style.shadowColor, _style.shadow);
    if (_style.outline > 0 && _style.outlineColor.a > 0) addBacking(_style.outlineColor, {});
    for (const Letter& letter : letters) mesh.quads.push_back(Swollen(letter, weight, fontSize));
}

void Text::Changed() {
    SetVerticesDirty();
    FitNode();
}

void Text::FitNode() {
    Node& node = GetNode();
    // Resizing comes back here, so it must stop once the size is as good as right.
    const auto fit = [&node](int axis, float length) {
        // The size is read anew for each axis, so that fitting the height keeps the width just
        // set.
        Vec2 size = node.Size();
        if (std::abs(std::exchange(size[axis], length) - length) > 0.01f) node.SetSize(size);
    };
    if (_fitWidth) fit(0, PreferredWidth());
    if (_fitHeight) fit(1, PreferredHeight());
}

TextLayout Text::Read() const {
    return {_text, _style.bold ? BoldTracking : 0};
}

// An axis that the text itself sizes, or that has no positive size, sets no limit. Otherwise a
// fitted node would hold its text to the old size.
Vec2 Text::Room() const {
    const Vec2 size = GetNode().Size();
    return {_fitWidth || size.x <= 0 ? Endless : size.x, _fitHeight || size.y <= 0 ? Endless : size.y};
}

// Leaves the layout wrapped for `fontSize`, which callers rely on. The layout measures in ems, so
// a room of 300 units at size 30 is 10 ems wide. Half a unit too much still fits, but a word cut
// in two does not.
bool Text::Fits(TextLayout& layout, float fontSize) const {
    constexpr float Tolerance = 0.5f;
    const Vec2 room = Room();
    layout.Wrap(_style.wrap ? room.x / fontSize : Endless);
    const Vec2 spare = room - layout.Size(_style.lineSpacing) * fontSize;
    return spare.x > -Tolerance && spare.y > -Tolerance && !layout.CutAWord();
}

float Text::Arrange(TextLayout& layout) const {
    float high = _style.fontSize;
    if (Fits(layout, high) || !_style.bestFit) return high;
    float low = _style.minFontSize > 0 ? std::min(_style.minFontSize, high) : high / 2;
    // Halves the range until it is at most half a unit: from 20 to 40 this takes six tries. A
    // minimum at or above the full size leaves nothing to search.
    while (high - low > 0.5f) {
        const float middle = (low + high) / 2;
        (Fits(layout, middle) ? low : high) = middle;
    }
    // The last try may have wrapped the layout for a larger size, so it is wrapped again for the
    // one returned. That size is the answer even when the text does not fit at the minimum.
    Fits(layout, low);
    return low;
}

}  // namespace engine
