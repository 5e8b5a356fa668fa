#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "authored/catalogue/building/object_builder.h"
#include "authored/catalogue/functions/menu_kind.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/object_controller.h"

namespace plonx {

template <class Controller>
ObjectController& AddController(Node& root) {
    return root.AddComponent<Controller>();
}

/// One object of the catalogue.
struct ObjectSheet {
    /// Saves hold it: never change it.
    std::string Id;
    std::string Name;
    /// In `assets/art`. The library shows it, and unless the object is bare its root starts with it as its picture.
    std::string Picture;
    std::function<void(ObjectBuilder&)> Build;

    ObjectType Type = ObjectType::Environment;
    /// Unless it is given, it follows from the type. The menu offers what the object has the parts for.
    std::optional<MenuKind> Menu;
    /// A menu of its own, in place of that.
    std::shared_ptr<ObjectFunctionsPreset> Functions;
    /// See `ObjectBuilder::HasLooks`.
    std::shared_ptr<ObjectImagesDataLibrary> Looks;
    /// For a class derived from the plain controller: `AddController<RagdollController>`.
    ObjectController& (*Controller)(Node&) = AddController<ObjectController>;
    /// The root starts with only a keeper, a model provider and the controller.
    bool IsBare = false;
};

using ObjectSheets = std::vector<ObjectSheet>;

/// The catalogue's entry for the sheet, with its template.
ObjectDataContainerPtr MakeEntry(const ObjectSheet& sheet);

/// The template alone, for an object whose record is of another kind, such as a tool's.
TemplatePtr MakeObjectTemplate(const ObjectSheet& sheet,
                               std::weak_ptr<const IObjectIdentificationParamsContainer> record);

}  // namespace plonx
