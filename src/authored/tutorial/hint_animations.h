#pragma once

#include "game/tutorial/gif/bytes_gif_container.h"

namespace plonx::tutorial {

/// The short animations of the hints and of the hub. The knowledge base's pages name them "01.gif" to "04.gif".
BytesGifContainerPtr HintAnimations();

inline constexpr const char* DragAnimation = "01.gif";
inline constexpr const char* MenuAnimation = "02.gif";
inline constexpr const char* ShotAnimation = "03.gif";
inline constexpr const char* RopeAnimation = "04.gif";

}  // namespace plonx::tutorial
