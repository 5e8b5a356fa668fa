#pragma once

namespace plonx {

/// Which functions the menu of an object may hold.
enum class MenuKind {
    Prop,
    /// A prop of 1 by 1 that can be built up from copies of itself.
    Block,
    /// What is left of something that broke.
    Piece,
    Character,
};

}  // namespace plonx
