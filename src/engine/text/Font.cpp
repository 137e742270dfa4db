/*
 * Reads one TrueType font with FreeType and turns its outlines into distance fields. GlyphOf
 * measures a character once and keeps the result; the pixels are made separately, when
 * Glyph::Pixels asks DistanceField for them. There the outline becomes straight segments, which
 * lower the distances of nearby texels and note where the winding number changes, and a sweep
 * along the rows then gives each distance its sign. FreeType has one glyph slot per face, so a
 * loaded outline must be used before the next Load overwrites it.
 */
#include "engine/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/core/Logger.h"
#include "engine/resources/Resources.h"
#include "platform/AssetFolders.h"

namespace engine {

namespace {

constexpr const char* FontFile = "Fonts/Comfortaa-Bold.ttf";
constexpr float TexelsPerEm = 48;
// 0.25 ems at 48 texels each make 12 texels.
constexpr float ReachInTexels = Font::Reach * TexelsPerEm;

struct Segment {
    Vec2 from, to;
};

/// Turns an outline into short straight segments, in texels from the top left of the glyph's field.
class Flattener {
public:
    static std::vector<Segment> Flatten(FT_Outline& outline, float emsPerUnit, const Rect& field) {
        using Point = const FT_Vector*;
        // FreeType goes on while a callback returns 0 and stops at anything else, which is why
        // each one ends in a comma and a number.
        static constexpr FT_Outline_Funcs Steps{
            .move_to = [](Point to, void* self) { return Of(self)._pen = Of(self).Map(to), 0; },
            .line_to = [](Point to, void* self) { return Of(self).LineTo(Of(self).Map(to)), 0; },
            .conic_to = [](Point control, Point to, void* self) { return Of(self).CurveTo(control, to), 0; },
            // TrueType has no cubic curves.
            .cubic_to = [](Point, Point, Point, void*) { return 1; },
        };
        Flattener flattener;
        // Scales font units to texels, turns y to point down and moves the field's top left corner
        // to zero. With `field.min.x` at -0.25 and `field.max.y` at 1, the pen's origin lands on
        // texel (12, 48).
        flattener._toTexels = {{emsPerUnit * TexelsPerEm, 0},
                               {0, -emsPerUnit * TexelsPerEm},
                               Vec2(-field.min.x, field.max.y) * TexelsPerEm};
        FT_Outline_Decompose(&outline, &Steps, &flattener);
        // A member is not moved out by a plain return, so the move is spelled out to spare a copy.
        return std::move(flattener._segments);
    }

private:
    static Flattener& Of(void* self) { return *static_cast<Flattener*>(self); }
    Vec2 Map(const FT_Vector* point) const { return _toTexels * Vec2(point->x, point->y); }

    void LineTo(Vec2 to) {
        // Segments without length are dropped, because NoteDistances divides by the squared
        // length.
        if (to != _pen) _segments.push_back({_pen, to});
        _pen = to;
    }

    void CurveTo(const FT_Vector* controlPoint, const FT_Vector* endPoint) {
        constexpr float Tolerance = 0.08f;
        const Vec2 from = _pen, control = Map(controlPoint), to = Map(endPoint);
        // A quadratic curve cut into n equal steps strays from its chords by at most this length /
        // (4 n²). A length of 5 gives 1 + int(3.95) = 4 steps and an error of about 0.078 texels,
        // within the tolerance. A straight, even curve takes one step.
        const int steps = 1 + int(std::sqrt(glm::length(from - 2.f * control + to) / (4 * Tolerance)));
        for (int i = 1; i < steps; ++i) {
            const float t = float(i) / steps;
            LineTo(Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
        }
        // The last point is the exact end and not a computed one, so that contours close without a
        // gap.
        LineTo(to);
    }

    Affine _toTexels;
    Vec2 _pen;
    std::vector<Segment> _segments;
};

/// Lowers the squared distances of the texels within reach of a segment.
void NoteDistances(const Segment& segment, int width, int height, float* squared) {
    // The dot product with `projector` gives the position along the segment, 0 at its start and 1
    // at its end. Clamped below, it yields the nearest point of the segment.
    const Vec2 along = segment.to - segment.from, projector = along / glm::dot(along, along);
    const Vec2 low = glm::max(glm::min(segment.from, segment.to) - ReachInTexels, 0.f);
    const Vec2 high = glm::min(glm::max(segment.from, segment.to) + ReachInTexels, Vec2(width - 1, height - 1));
    for (int y = int(low.y); y <= int(high.y); ++y) {
        const float dy = y + 0.5f - segment.from.y;
        for (int x = int(low.x); x <= int(high.x); ++x) {
            const float dx = x + 0.5f - segment.from.x;
            const float t = std::min(std::max(dx * projector.x + dy * projector.y, 0.f), 1.f);
            const float ex = dx - t * along.x, ey = dy - t * along.y;
            // Keeping the minimum makes the order of the segments irrelevant.
            squared[y * width + x] = std::min(squared[y * width + x], ex * ex + ey * ey);
        }
    }
}

/// Notes, in each row that a segment crosses, how the winding number changes at the first texel to its right.
void NoteCrossings(const Segment& segment, int width, std::vector<int>& changes) {
    const auto [top, bottom] = std::minmax(segment.from.y, segment.to.y);
    // A row counts when its centre lies from `top` up to but not including `bottom`. A segment
    // from y 2.5 to 4.5 takes rows 2 and 3, and one that goes on from 4.5 starts with row 4, so a
    // shared corner is counted once. Level segments count in no row.
    for (int y = int(std::ceil(top - 0.5f)); y + 0.5f < bottom; ++y) {
        const float x = Lerp(segment.from.x, segment.to.x, InverseLerp(segment.from.y, segment.to.y, y + 0.5f));
        // The first texel whose centre is not left of the crossing: x = 7.2 gives 7, and x = 7.8
        // gives 8. The margin around the ink keeps this inside the row.
        changes[y * width + int(std::ceil(x - 0.5f))] += segment.to.y > segment.from.y ? 1 : -1;
    }
}

}  // namespace

struct Font::Face {
    Face() {
        // A test that swaps the asset folders still has the font that came with the program.
        std::filesystem::path file = Resources::Locate(FontFile).value_or(platform::AssetFolders().back() / FontFile);
        // Either call returns nonzero on failure, and without a library no face is tried. `face`
        // then stays null, which Load and the constructor of Font check.
        if (FT_Init_FreeType(&library) || FT_New_Face(library, file.c_str(), 0, &face)) {
            Logger::Error(std::string(FontFile) + ": the font cannot be read");
        }
    }
    // This also frees the faces that belong to the library.
    ~Face() { FT_Done_FreeType(library); }

    float EmsPerUnit() const { return 1.f / face->units_per_EM; }
    // Without scaling, all measures come in font units, which EmsPerUnit converts. Null when there
    // is no face or the glyph cannot be loaded.
    FT_GlyphSlot Load(unsigned index) const {
        return face && FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0 ? face->glyph : nullptr;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font& Font::Main() {
    static Font font;
    return font;
}

Font::Font() : _face(std::make_unique<Face>()) {
    // Without a face the default ascent and line height stay, so that layout still has usable
    // numbers.
    if (!_face->face) return;
    _ascent = _face->face->ascender * _face->EmsPerUnit();
    _lineHeight = _face->face->height * _face->EmsPerUnit();
}

Font::~Font() = default;

const Glyph& Font::GlyphOf(char32_t character) {
    // The map keeps its elements in place as it grows, which is what lets callers hold the
    // reference. The entry is made before loading, so a glyph that fails stays empty and is not
    // tried again.
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    const bool isBlank = character == U'\t' || character == U'\u00a0' || character == U'\u202f';
    glyph.index = FT_Get_Char_Index(_face->face, isBlank ? U' ' : character);
    const FT_GlyphSlot slot = _face->Load(glyph.index);
    if (!slot) return glyph;
    FT_BBox box;
    // The control box also takes in the curves' control points. It can be larger than the ink but
    // does not cut it.
    FT_Outline_Get_CBox(&slot->outline, &box);
    const float unit = _face->EmsPerUnit();
    glyph.advance = slot->metrics.horiAdvance * unit;
    glyph.bounds = {Vec2(box.xMin, box.yMin) * unit, Vec2(box.xMax, box.yMax) * unit};
    // Rounded outwards to whole texels, so that the width and height below are whole numbers: ink
    // starting at 0.05 ems gives -0.2 * 48 = -9.6, hence -10 texels.
    glyph.field = {glm::floor((glyph.bounds.min - Reach) * TexelsPerEm) / TexelsPerEm,
                   glm::ceil((glyph.bounds.max + Reach) * TexelsPerEm) / TexelsPerEm};
    glyph.width = int(std::round(glyph.field.Size().x * TexelsPerEm));
    glyph.height = int(std::round(glyph.field.Size().y * TexelsPerEm));
    glyph.fieldRange = 2 * ReachInTexels;
    return glyph;
}

// The level plays no part: the same field is returned for each.
Bitmap Glyph::Pixels(int) const {
    return Font::Main().DistanceField(*this);
}

Bitmap Font::DistanceField(const Glyph& glyph) {
    const FT_GlyphSlot slot = _face->Load(glyph.index);
    if (!slot) return {1, 1};
    Bitmap field(glyph.width, glyph.height);
    // Starting at the squared reach caps the distances, so the scaled value stays between -1 and
    // 1.
    std::vector<float> squared(field.pixels.size(), ReachInTexels * ReachInTexels);
    std::vector<int> windingChanges(field.pixels.size());
    for (const Segment& segment : Flattener::Flatten(slot->outline, _face->EmsPerUnit(), glyph.field)) {
        NoteDistances(segment, field.width, field.height, squared.data());
        NoteCrossings(segment, field.width, windingChanges);
    }
    int winding = 0;  // Contours are closed, so it is back at zero when a row ends.
    for (size_t i = 0; i < squared.size(); ++i) {
        winding += windingChanges[i];
        // Any winding but zero is inside, so the outline's direction does not matter. On the edge
        // the byte is 128, 6 texels outside it is int(127.5 * 0.5 + 0.5) = 64, and the
        // multiplication copies it into all four channels.
        const float distance = std::sqrt(squared[i]) / ReachInTexels * (winding ? 1 : -1);
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call per texel.
        field.pixels[i] = uint32_t(127.5f * (1 + distance) + 0.5f) * 0x01010101;
    }
    return field;
}

}  // namespace engine
