#pragma once

#include "game/common/prelude.h"

namespace plonx {

class ObjectController;

/// Instantiates object templates that are in no catalogue.
class ObjectsFactory {
public:
    explicit ObjectsFactory(Container& container) : _container(container) {}

    /// Nothing is registered or initialized.
    ObjectController& Create(const TemplatePtr& objectPrefab);

private:
    Container& _container;
};

}  // namespace plonx
