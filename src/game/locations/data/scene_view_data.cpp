/*
 * Replaces the view's id with a new GUID, so saves that hold the old id no longer match it.
 */
#include "game/locations/data/scene_view_data.h"

#include "engine/storage/guid.h"

namespace plonx {

void SceneViewData::UpdateId() {
    Id = NewGuid();
}

}  // namespace plonx
