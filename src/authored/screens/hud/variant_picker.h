#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// The most looks that an object may have: the row of swatches is just wide enough for them.
inline constexpr int MaxLooks = 12;

/// A `SpritesChangerButtonManager` to lay over a library cell. Its button stands beyond the cell's right end, and its
/// swatches slide out beyond that.
TemplatePtr VariantPickerTemplate();

}  // namespace plonx
