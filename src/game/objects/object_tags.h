#pragma once

/// The tags of nodes that the parts of an object treat specially.
namespace plonx::tags {

/// A stain. It is not measured with its object, and is hidden while the object is in the front layer.
inline constexpr const char* Decal = "Decal";
/// The outline of a selected object. It is not measured either.
inline constexpr const char* ObjectOutline = "ObjectOutline";
/// A collider by which enemy detectors find a character.
inline constexpr const char* CharacterTeamMarker = "CharacterTeamMarker";

}  // namespace plonx::tags
