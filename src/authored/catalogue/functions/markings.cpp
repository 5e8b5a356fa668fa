/*
 * Makes the templates for the two marks that objects can carry, a silhouette behind a selected one
 * and a name above one, and sorts them outside the range of an object's own pictures.
 */
#include "authored/catalogue/functions/markings.h"

#include "authored/screens/kit/theme.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/text/world_text.h"
#include "game/functions_tools/names/object_name_panel.h"
#include "game/functions_tools/outlines/object_outline.h"
#include "game/objects/colors/override_object_color_controller.h"
#include "game/objects/object_tags.h"

namespace plonx {

namespace {

/// More than the orders within any one object span.
constexpr int PastEveryPicture = 2000;

void BuildOutline(Node& root) {
    root.SetTag(tags::ObjectOutline);
    // Keeps a colour override on the object from tinting the silhouette, which should stay in the
    // accent colour.
    root.AddComponent<IgnoreOverrideObjectCollorTag>();
    // No sprite is set, so whoever places the template has to supply one.
    auto& silhouette = root.AddComponent<SpriteRenderer>();
    silhouette.Material = Material::Silhouette();
    silhouette.Color = theme::Accent;
}

void BuildNamePanel(Node& root) {
    auto& text = root.AddChild("Text", {0, 0.12f}).AddComponent<WorldText>();
    text.Style.Size = 0.14f;
    text.Color = theme::Paper;
    text.OutlineColor = theme::Ink;
    text.Material = Material::Unlit();
    text.SortingLayer = SortingLayer::Middle;
    // The outline uses the same number negated, so the name is drawn in front of the object's
    // pictures and the outline behind them.
    text.SortingOrder = PastEveryPicture;
    root.AddComponent<ObjectNamePanel>().NameText = text;
}

}  // namespace

std::shared_ptr<ObjectOutlineSettingsData> OutlineSettings() {
    auto settings = std::make_shared<ObjectOutlineSettingsData>();
    settings->OutlineObjectPrefab = MakeTemplate("OutlinePrefab", BuildOutline);
    settings->OutlineScale = 0.05f;
    // Behind all of the object, or the outline of an arm would cross the chest.
    settings->SpriteSortOrderOffset = -PastEveryPicture;
    return settings;
}

TemplatePtr NamePanelPrefab() {
    return MakeTemplate("NamePanelPrefab", BuildNamePanel);
}

}  // namespace plonx
