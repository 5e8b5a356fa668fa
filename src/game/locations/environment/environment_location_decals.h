#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/common/prelude.h"
#include "game/saves/format/decal_data.h"

namespace plonx {

struct EnvironmentViewData;
class ObjectDecalsController;

/// The decoration that goes with one look of the ground.
struct DecalsViewData {
    TemplatePtr DecalPrefab;
    std::shared_ptr<plonx::EnvironmentViewData> EnvironmentViewData;
};

/// A surface of the location that collects decals.
struct SettingsDataForSabing {
    Ref<plonx::ObjectDecalsController> ObjectDecalsController;
    /// Written into saves, and unique within the location.
    std::string Id;
};

/// Shows the decoration of the current ground look, and saves and restores the stains on the location's surfaces.
class EnvironmentLocationDecals final : public Component {
public:
    Ref<Node> decalsSpawnParent;
    std::vector<DecalsViewData> decalsViewData;
    std::vector<SettingsDataForSabing> DataForSaving;

    /// A look that has no decoration leaves the ground bare.
    void ChangeActiveDecals(const std::shared_ptr<EnvironmentViewData>& environmentViewData);
    /// One record for each surface. Later stains do not reach it.
    std::vector<DecalsDataForSaving> CreateDataForSave() const;
    /// A surface without a record keeps its stains.
    void LoadDecals(const std::vector<DecalsDataForSaving>& savedDecalsData);

private:
    void Awake() override;

    Ref<Node> _currentDecoration;
};

}  // namespace plonx
