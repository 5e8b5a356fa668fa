/*
 * Turns a sheet into a template that assembles the object on a root node, and wraps that template
 * in a catalogue entry. The entry's plain data is filled in at once, while the parts are put
 * together when the template builds on a root. If the sheet brings no menu, the entry and its
 * template share one preset, empty at first, which a build of the object fills.
 */
#include "authored/catalogue/building/object_sheet.h"

#include "authored/catalogue/functions/function_presets.h"
#include "game/objects/decals/object_decals_controller.h"
#include "game/saves/models/model_provider.h"
#include "game/saves/models/stable_ids.h"

namespace plonx {
namespace {

/// A splatter stains the picture of every collider that it reaches, and each must be able to save that.
void KeepStains(Node& root) {
    root.ForEachNode([](Node& node) {
        if (node.GetComponent<Collider>() && node.GetComponent<SpriteRenderer>()) {
            node.EnsureComponent<ObjectDecalsController>();
        }
    });
}

MenuKind MenuOf(const ObjectSheet& sheet) {
    // A character gets the character menu even if its sheet names another.
    if (sheet.Type == ObjectType::Character) {
        return MenuKind::Character;
    }
    return sheet.Menu.value_or(sheet.Type == ObjectType::ObjectPart ? MenuKind::Piece : MenuKind::Prop);
}

/// The template, which also fills the menu from the first tree that it builds. Building every object just for that
/// would slow the start of the game.
TemplatePtr ComposingMenu(const TemplatePtr& object, MenuKind kind, FunctionsPresetPtr menu) {
    return MakeTemplate(object->Name(), [object, kind, menu = std::move(menu)](Node& root) {
        object->BuildOn(root);
        // The entry holds this same preset, so it sees the menu as soon as it is written. If the
        // composed menu has no functions, the next build composes it again.
        if (menu->ObjectFunctions.empty()) {
            *menu = ComposeMenu(kind, root);
        }
    });
}

}  // namespace

ObjectDataContainerPtr MakeEntry(const ObjectSheet& sheet) {
    auto data = std::make_shared<ObjectData>();
    data->ObjectType = sheet.Type;
    data->Id = sheet.Id;
    data->Name = sheet.Name;
    data->Image = sheet.Picture.empty() ? nullptr : Sprite::Load(sheet.Picture);
    data->FunctionsPreset = sheet.Functions;
    data->ObjectImagesDataLibrary = sheet.Looks;
    auto entry = std::make_shared<ObjectDataContainer>(data);
    // The template takes the entry as a weak pointer. The entry holds the data and the data holds
    // the template, so a shared pointer would close a ring that is never freed.
    data->Prefab = MakeObjectTemplate(sheet, entry);
    if (!sheet.Functions) {
        data->FunctionsPreset = std::make_shared<ObjectFunctionsPreset>();
        data->Prefab = ComposingMenu(data->Prefab, MenuOf(sheet), data->FunctionsPreset);
    }
    return entry;
}

TemplatePtr MakeObjectTemplate(const ObjectSheet& sheet,
                               std::weak_ptr<const IObjectIdentificationParamsContainer> record) {
    // The sheet is copied into the function, because the template outlives the caller's sheet.
    return MakeTemplate(sheet.Name, [sheet, record = std::move(record)](Node& root) {
        ObjectBuilder object(root);
        object.Add<BaseComponentsKeeper>();
        object.Add<ModelProvider>();
        sheet.Controller(root).defaultModelProvider = record;
        if (!sheet.IsBare) {
            object.StandardParts();
        }
        if (!sheet.IsBare && !sheet.Picture.empty()) {
            object.Sprite(sheet.Picture);
        }
        if (sheet.Build) {
            sheet.Build(object);
        }
        // Runs after the sheet's own build step, so that colliders and pictures added there are
        // found too.
        KeepStains(root);
        ValidateObject(root);
        AssignStableIds(root, sheet.Id);
    });
}

}  // namespace plonx
