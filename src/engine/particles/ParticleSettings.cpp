/*
 * Binds the settings of a particle effect to their names in assets, checks them once they are
 * read, and works out a particle's tint at a given point of its life.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/scene/Fields.h"

namespace engine {

void TintOverLife::Describe(Fields& fields) {
    fields("colorOverLife", colorOverLife);
    fields("alphaOverLife", alphaOverLife);
}

Color TintOverLife::At(float life) const {
    const Color color = OverLife(colorOverLife, life, Color());
    // The alpha list scales the colour's own alpha. With alphas 1 1 1 0, a life of 5/6 falls at
    // place 2.5, halfway between the last two, and gives 0.5.
    return color.WithAlpha(color.a * OverLife(alphaOverLife, life, 1.f));
}

void ParticleSettings::Describe(Fields& fields) {
    fields("sprites", sprites);
    fields("colors", colors);
    fields("playOnEnable", playOnEnable);
    fields("loop", loop);
    fields("prewarm", prewarm);
    fields("worldSpace", worldSpace);
    fields("delay", delay);
    fields("duration", duration);
    fields("burst", burst);
    fields("rate", rate);
    fields("spacing", spacing);
    fields("maxParticles", maxParticles);
    fields("shape", shape);
    fields("shapeSize", shapeSize);
    fields("direction", direction);
    fields("spread", spread);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("startSize", startSize);
    fields("startRotation", startRotation);
    fields("spin", spin);
    fields("flutter", flutter);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("sizeOverLife", sizeOverLife);
    // The tint's fields lie flat among the others, not in a group of their own.
    tint.Describe(fields);

    if (sprites.empty()) fields.Report("needs sprites");
    if (duration <= 0) {
        fields.Report("needs a duration above 0");
        // `EmitFor` divides by the duration to count cycles, so it must not stay at zero.
        duration = 1;
    }
}

}  // namespace engine
