/*
 * Clones, stores and reads a save's list of objects, keeping their order.
 */
#include "game/saves/format/save_data.h"

namespace plonx {

std::shared_ptr<SaveData> SaveData::Clone() const {
    auto copy = std::make_shared<SaveData>();
    copy->ObjectModels.reserve(ObjectModels.size());
    for (const ObjectModelPtr& model : ObjectModels) {
        copy->ObjectModels.push_back(model->Clone());
    }
    return copy;
}

void SaveData::Members(Archive& saved) {
    saved("ObjectModels", ObjectModels);
}

void SaveData::AfterRead() {
    // Clone calls through every entry unchecked, so nulls that came from a file must go first.
    std::erase(ObjectModels, nullptr);
}

}  // namespace plonx
