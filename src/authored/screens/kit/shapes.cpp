/*
 * Picks the nine-slice picture for a shape and scales its borders so that the corners get the
 * requested radius.
 */
#include "authored/screens/kit/shapes.h"

namespace plonx {
namespace {

// In the pictures' pixels.
constexpr float DrawnRadius = 32;
constexpr float Lip = 8;

SpritePtr SpriteOf(RoundedShape shape) {
    if (shape == RoundedShape::Raised) {
        return Sprite::Load("ui/raised", {.Border = {DrawnRadius, DrawnRadius + Lip, DrawnRadius, DrawnRadius}});
    }
    const char* name = shape == RoundedShape::Flat ? "ui/rounded" : "ui/rounded_outline";
    return Sprite::Load(name, {.Border = SpriteBorder::All(DrawnRadius)});
}

}  // namespace

void ShowRounded(UiImage& image, RoundedShape shape, float radius) {
    image.Sprite = radius > 0 ? SpriteOf(shape) : nullptr;
    // A radius of 16 gives a scale of 0.5. At zero or below there is no picture, which leaves
    // square corners.
    image.BorderScale = radius / DrawnRadius;
}

}  // namespace plonx
