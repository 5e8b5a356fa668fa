/*
 * Fills the contents of menu cells from their view models. A function's cell takes its sprite and
 * text when its data context is set, and later notices only renew the selected mark. A folder's
 * cell keeps its model from the binding on, and turns its arrow when a list cell reports an
 * action.
 */
#include "game/hud/object_menu/object_menu_view_item.h"

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "game/hud/object_menu/object_menu_view_model.h"

namespace plonx {

namespace {

constexpr float EdgeOn = 90;
constexpr float FoldSeconds = 0.3f;

/// In the order of `FunctionDataType`.
constexpr std::array FolderNames{"More", "Layers", "Animate", "Save"};

}  // namespace

void ObjectMenuViewItem::OnDataContextChanged() {
    const auto entry = DataContextAs<ObjectMenuItemViewModel>();
    if (!entry) {
        return;
    }
    Image->Sprite = entry->Sprite();
    if (Text) {
        Text->SetText(entry->Text());
    }
    ShowMark();
}

void ObjectMenuViewItem::ShowMark() const {
    const auto toggle = DataContextAs<ObjectMenuToggleItemViewModel>();
    // The mark belongs to the surrounding list cell, not to this content. Without a toggle model
    // or such a cell, nothing is changed.
    auto* cell = HoverDataProviderOverride ? HoverDataProviderOverride->As<ListViewItem>() : nullptr;
    if (toggle && cell) {
        cell->SetSelected(toggle->IsActivated());
    }
}

FunctionDataType ObjectMenuButtonView::GetType() const {
    return _model ? _model->FunctionDataType : FunctionDataType::None;
}

void ObjectMenuButtonView::OnActionChanged(UIElement& sender) {
    const auto* cell = sender.As<ListViewItem>();
    if (cell && cell->DataContextAs<ObjectMenuButtonViewModel>()) {
        TweenTilt(UiRect::Of(ArrowImage->GetNode()), cell->IsSelected() ? EdgeOn : 0, FoldSeconds);
    }
}

void ObjectMenuButtonView::OnDataContextChanged() {
    if (auto folder = DataContextAs<ObjectMenuButtonViewModel>()) {
        _model = std::move(folder);
        MainUiSprite->Sprite = _model->Sprite;
        // `_model` has to be set by now, since `GetType` reads it. `at` throws for a type beyond
        // the names, so a new folder type needs its name in the array.
        Text->SetText(FolderNames.at(static_cast<std::size_t>(GetType())));
    }
}

}  // namespace plonx
