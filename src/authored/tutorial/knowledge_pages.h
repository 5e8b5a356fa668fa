#pragma once

#include <string>
#include <vector>

#include "game/tutorial/knowledge/tutorial_content.h"

namespace plonx::tutorial {

/// The knowledge base in English, Polish and Russian: the same pages in the same order.
TutorialContentsPtr KnowledgePages();
/// The pictures that its pages show inline.
const std::vector<std::string>& KnowledgeSprites();

inline constexpr const char* HowtoPage = "P.L.O.N.X._Knowledge_Base";
inline constexpr const char* ShootingPage = "Shooting";

}  // namespace plonx::tutorial
