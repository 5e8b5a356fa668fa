/*
 * Resolves tint and opacity separately: a default alpha of 0.5 under an override of 0.4 gives 0.2.
 */
#include "game/objects/colors/color_data.h"

namespace plonx {

Color ColorData::GetColor() const {
    const Color tint = _colors.HasElements() ? _colors.GetValue() : _defaultColor;
    return tint.WithAlpha(_defaultColor.A * (_alphas.HasElements() ? _alphas.GetValue() : 1));
}

void ColorData::Reset(ChangeColorInvokerType invokerType) {
    ResetColor(invokerType);
    ResetAlpha(invokerType);
}

}  // namespace plonx
