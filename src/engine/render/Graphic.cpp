#include "engine/render/Graphic.h"

#include "engine/scene/Fields.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
    Placed::Describe(fields);
    fields("color", _color);
    fields("alpha", _color.a);
    fields("additive", _additive);
}

}  // namespace engine
