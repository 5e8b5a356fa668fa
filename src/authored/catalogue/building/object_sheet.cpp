#include "authored/catalogue/building/object_sheet.h"

#include "game/saves/models/model_provider.h"
#include "game/saves/models/stable_ids.h"

namespace plonx {

ObjectDataContainerPtr MakeEntry(const ObjectSheet& sheet) {
    auto data = std::make_shared<ObjectData>();
    data->ObjectType = sheet.Type;
    data->Id = sheet.Id;
    data->Name = sheet.Name;
    data->Image = sheet.Picture.empty() ? nullptr : Sprite::Load(sheet.Picture);
    data->FunctionsPreset = sheet.Functions;
    data->ObjectImagesDataLibrary = sheet.Looks;
    auto entry = std::make_shared<ObjectDataContainer>(data);
    data->Prefab = MakeObjectTemplate(sheet, entry);
    return entry;
}

TemplatePtr MakeObjectTemplate(const ObjectSheet& sheet,
                               std::weak_ptr<const IObjectIdentificationParamsContainer> record) {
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
        ValidateObject(root);
        AssignStableIds(root, sheet.Id);
    });
}

}  // namespace plonx
