/*
 * Runs the equipment window for one ragdoll at a time. ShowAsync stores the ragdoll, opens the
 * window and fills the list of groups and the list of worn things; Init must have run before, as
 * it creates the models of the size buttons. Selections in the lists arrive at OnSelectionChanged,
 * which opens a group, puts an item on or takes one off. After each change the worn list or the
 * cells are brought in line by shrinking and growing them. SwitchState is the one place that opens
 * and closes, and it reverses everything it did to the camera, the outlines and the main
 * interface.
 */
#include "game/ragdolls/equipment/window/equipment_gui.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/ads/dependencies/locked_objects_dependencies_popup.h"
#include "game/common/signals.h"
#include "game/functions_tools/handlers/change_equipment_function_handler.h"
#include "game/functions_tools/handlers/joystick_function_handler.h"
#include "game/functions_tools/outlines/outline_object_service.h"
#include "game/hud/panels/animation_ui_service.h"
#include "game/hud/panels/size_button_view_model.h"
#include "game/input_ui/buttons/button.h"
#include "game/input_ui/lists/list_view.h"
#include "game/input_ui/lists/scroll_border.h"
#include "game/input_ui/selection/selection_service.h"
#include "game/input_ui/sizing/synchropanel.h"
#include "game/input_ui/windows/on_scene_windows_controller.h"
#include "game/input_ui/windows/supreme_windows_controller.h"
#include "game/locations/camera/camera_follow_controller.h"
#include "game/locations/camera/camera_target_follower.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/ragdolls/balance/ragdoll_balancer_controller.h"
#include "game/ragdolls/equipment/items/ragdoll_weapon.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/equipment/window/equip_view_item.h"
#include "game/ragdolls/equipment/window/equipment_lists.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/ragdoll_scale.h"
#include "game/services/debug/debug_options.h"

namespace plonx {
namespace {

constexpr std::string_view EquipmentPlacement = "Ragdoll Equipment Popup";
constexpr std::string_view SuitSubtitle = "THIS SUIT CONTAINS ITEMS YOU CAN'T USE YET";

constexpr float TimeAnimation = 0.3f;
constexpr float FadeSeconds = 1;
// A factor of the screen's width, not a percentage: 1.5 makes the square half as wide again as the
// screen.
constexpr float FadeImageOffsetPercent = 1.5f;
constexpr std::string_view InventoryTitle = "Inventory";

/// The view is centred this far above the hip of an unscaled ragdoll, so that it holds the feet and the hat.
constexpr float ViewLift = 0.1f;
constexpr float ViewSizeFactor = 0.1f;
constexpr float FollowingSpeed = 6;

// Only for cells whose template carries an EquipViewItem, as those of the items and of the worn
// things do. The groups are shown by another kind of view.
EquipViewItem& ViewOf(const Ref<ListViewItem>& cell) {
    return cell->ContentTemplate->GetNode().RequireComponent<EquipViewItem>();
}

// The first match in list order, or null. The cell belongs to the list.
template <class Predicate>
ListViewItem* FindCell(const ListView& list, Predicate shows) {
    const auto found = std::ranges::find_if(list.List(), [&](const auto& cell) { return shows(cell->DataContext()); });
    return found != list.List().end() ? found->Get() : nullptr;
}

/// Returns the new width.
float ToggleWidth(SizeButtonViewModel& model, const Button& button) {
    model.SetIsFullSize(!model.IsFullSize());
    const float width = model.IsFullSize() ? EquipmentGUI::FullWidth : EquipmentGUI::ShortWidth;
    TweenSizeDelta(button.ContentTemplate->RectTransform(), {width, EquipViewItem::CellSize.y}, TimeAnimation);
    return width;
}

// The height is the layout's to decide.
void TweenContentWidth(const ListView& list, float width) {
    TweenSizeDelta(UiRect::Of(*list.ContentContainer), {width, 0}, TimeAnimation);
}

}  // namespace

EquipmentGUI::EquipmentGUI() {
    // The strings are the keys by which events find the methods, so renaming a method does not
    // rename its key.
    Handles("OnSelectionChanged", &EquipmentGUI::OnSelectionChanged);
    Handles("OnEquipmentSizeButtonClicked", &EquipmentGUI::OnEquipmentSizeButtonClicked);
    Handles("OnInventorySizeButtonClicked", &EquipmentGUI::OnInventorySizeButtonClicked);
    Handles("OnCloseButtonQuipmentMenuClicked", &EquipmentGUI::OnCloseButtonQuipmentMenuClicked);
}

void EquipmentGUI::Construct(Container& container) {
    container.Fill(_cameraFollowController, _signalBus, _outlineService, _panelAnimation, _selectionService,
                   _objectsSpawner);
    // These two may be missing. Without a consumables manager TryConsumeGarments lets every
    // garment through.
    _consumableObjectsManager = container.TryResolve<ConsumableObjectsManager>();
    _windowsController = container.TryResolve<OnSceneWindowsController>();
    container.Resolve<ChangeEquipmentFunctionHandler>().SetEquipmentGUI(*this);
    container.Resolve<JoystickFunctionHandler>().SetEquipmentGUI(*this);
}

void EquipmentGUI::Init() {
    // The division turns pixels into units of the scaled canvas: at a width of 1920 and a scale
    // factor of 2 the side is 1.5 * 1920 / 2 = 1440.
    const float side = FadeImageOffsetPercent * Screen::Size().x / SupremeWindowsController::OriginScaleFactor();
    UiRect::Of(FaderImage->GetNode()).SetSize({side, side});

    // Each list has a model of its own, so that one can be wide while the other is narrow.
    _equipmentSizeButtonViewModel =
        std::make_shared<SizeButtonViewModel>(LibraryFullSizeSprite, LibraryShortSizeSprite);
    _inventorySizeButtonViewModel =
        std::make_shared<SizeButtonViewModel>(LibraryFullSizeSprite, LibraryShortSizeSprite);
    _inventorySizeButtonViewModel->SetText(InventoryTitle);
    EquipmentSizeButton->SetDataContext(_equipmentSizeButtonViewModel);
    InventorySizeButton->SetDataContext(_inventorySizeButtonViewModel);
}

Task<> EquipmentGUI::ShowAsync(ShowParamsPtr showParams) {
    const auto params = std::dynamic_pointer_cast<const EquipmentGUIShowParams>(showParams);
    // An open window ignores the call, so it has to be hidden before it can show another ragdoll.
    if (_state || !params || !params->BalancerController) {
        co_return;
    }
    // Must be set before SwitchState, which starts the camera on this ragdoll.
    _ragdollController = params->BalancerController;
    SwitchState();
    SetItemList();
    CreateWornItems();
    // Comes last, because the cells to select from exist only after SetItemList.
    FirstLevelMenu->SetSelectedIndex(0);
}

Task<> EquipmentGUI::HideAsync() {
    // SwitchState is a toggle, so without this test hiding a closed window would open it.
    if (_state) {
        SwitchState();
    }
    co_return;
}

void EquipmentGUI::SwitchState() {
    _state = !_state;
    const float alpha = _state ? 1 : 0;
    // A fade from the opposite switch may still be running and would pull the alpha the other way.
    _fade.Kill();
    OnIsEnabledStateChanged.Fire(_state);
    // Set at once rather than with the fade, so a closing window stops catching touches while it
    // is still visible.
    CanvasGroup->BlocksRays = _state;
    _cameraFollowController->SetHasGlobalBlock(_state);
    _fade = TweenAlpha(*CanvasGroup, alpha, FadeSeconds);
    _signalBus->Fire(UiSignals::HideMainGUI{.HidingType = !_state});
    TweenAlpha(*FaderImage, alpha, FadeSeconds);
    _outlineService->ChangeOutlineEnabledState(!_state, _selectionService->GetSelectedObject());
    if (_state) {
        FollowRagdoll();
        return;
    }
    // A ChangeGroup that is still waiting would otherwise go on in a closed window whose menus
    // have been emptied.
    _groupChange.Stop();
    SecondLevelMenu->SetDataContext(nullptr);
    FirstLevelMenu->SetDataContext(nullptr);
    _cameraFollowController->CameraTargetFollower().TryStopFollowingTarget();
}

void EquipmentGUI::FollowRagdoll() const {
    // The glide moves with the physics steps. In a pause it makes only its first move, so that must go all the way.
    const float speed = Time::Scale() > 0 ? FollowingSpeed : 1 / Time::DefaultFixedStep;
    // Lift and size grow with the ragdoll. At a scale of 2 the view is centred 0.2 above the
    // follow point and is twice as large as at 1.
    const float scale = ScaleOf(_ragdollController->GetScaleController()).y;
    const float size = DebugOptions::Current().CameraScaleSize * ViewSizeFactor * scale;
    _cameraFollowController->CameraTargetFollower().FollowCameraToTarget(_ragdollController->GetFollowPoint(),
                                                                         {0, ViewLift * scale, 0}, speed, size);
}

void EquipmentGUI::SetItemList() const {
    FirstLevelMenu->SetDataContext(GroupsOf(*_ragdollController->EquipmentController));
}

void EquipmentGUI::CreateWornItems() const {
    EquippedListMenu->SetDataContext(InventoryOf(*_ragdollController->EquipmentController));
    PlaceSynchropanel();
}

void EquipmentGUI::PlaceSynchropanel() const {
    // Reads the model and not the button's width, which is still being tweened after a toggle.
    synchropanel->usualRect->SetAnchoredPosition(_equipmentSizeButtonViewModel->IsFullSize() ? SynchropanelStartPos
                                                                                             : SynchropanelShortPos);
}

void EquipmentGUI::OnSelectionChanged(UIElement& /*sender*/, SelectionChangedEventArgs& args) {
    auto* list = dynamic_cast<ListView*>(args.Source.Get());
    // While the group is locked, selections among the groups are dropped, but those in the other
    // lists still count.
    if (!list || (FirstLevelMenu == list && _isLockedGroup)) {
        return;
    }
    PlaceSynchropanel();
    if (FirstLevelMenu == list) {
        OnGroupSelected();
        return;
    }
    // ShrinkSelectedItem clears the selection of the list it worked on; a change that leaves
    // nothing selected has nothing to put on or take off.
    if (!list->SelectedItem() || !_ragdollController) {
        return;
    }
    if (EquippedListMenu == list) {
        OnInventoryMenuItemClicked();
        ShrinkSelectedItem(*list);
    } else if (OnEquipMenuItemClicked()) {
        CreateWornItems();
        for (const Ref<ListViewItem>& cell : EquippedListMenu->List()) {
            // Only the last cell grows from nothing. Of three worn things, the first two go to
            // full size from whatever size they have.
            ViewOf(cell).ShowButton(cell == EquippedListMenu->List().back());
        }
        ShrinkSelectedItem(*list);
    }
}

void EquipmentGUI::OnGroupSelected() {
    // The last selection wins: if another group is chosen during the wait, the earlier change is
    // dropped and the wait begins anew.
    _groupChange.Stop();
    const ListViewItem* selected = FirstLevelMenu->SelectedItem();
    if (!selected) {
        CloseItems();
    } else if (_openItem == selected) {
        OpenSelectedGroup();
    } else {
        _groupChange = ChangeGroup();
    }
}

Routine EquipmentGUI::ChangeGroup() {
    CloseItems();
    // Gives the closing animation its time before the contents are replaced. Real time is used so
    // that a paused game does not hold up the menu.
    co_await RealSeconds(TimeAnimation);
    OpenSelectedGroup();
}

void EquipmentGUI::OpenSelectedGroup() {
    // Read after the wait and not before it, so the selection may be gone by now; _openItem is
    // then empty and nothing opens.
    _openItem = FirstLevelMenu->SelectedItem();
    if (!_openItem) {
        return;
    }
    _panelAnimation->OpenAnimation(SecondLevelMenu->GetNode(), *CanvasGroupForItems, true);
    SetItem(_openItem->DataContext());
    // The name comes from the view in the cell rather than from the data. The reference does not
    // own that view and is meant for this call only.
    _equipmentSizeButtonViewModel->SetText(
        EquipmentItemsCreateExtensions::GetItemDisplayName(DataRef::Unowned(*_openItem->ContentTemplate)));
}

void EquipmentGUI::CloseItems() const {
    _panelAnimation->CloseAnimation(SecondLevelMenu->GetNode(), *CanvasGroupForItems, true);
}

void EquipmentGUI::SetItem(const DataRef& group) const {
    // The cells must be built for the new group before they can be checked. Things already worn
    // are shrunk at once, so they are not seen disappearing.
    SecondLevelMenu->SetDataContext(group);
    for (const Ref<ListViewItem>& cell : SecondLevelMenu->List()) {
        if (_ragdollController && IsWornOrHeld(cell->DataContext(), *_ragdollController->EquipmentController)) {
            ViewOf(cell).HideButton(true);
        }
    }
}

// Returns whether the item was put on. Garments are paid for before they are equipped, so a
// refusal leaves the ragdoll as it was. The caller has checked that there is a ragdoll.
bool EquipmentGUI::OnEquipMenuItemClicked() const {
    RagdollEquipmentController& equipment = *_ragdollController->EquipmentController;
    const DataRef element = SecondLevelMenu->SelectedValue();
    if (const auto outfit = AsOutfit(element)) {
        if (!TryConsumeGarments(outfit->BoneSpriteDatas)) {
            return false;
        }
        equipment.TryEquipAll(*outfit);
        return true;
    }
    if (const auto piece = element.As<BoneSpriteData>()) {
        if (!TryConsumeGarments({piece})) {
            return false;
        }
        equipment.TryEquipClothingPart(piece);
        return true;
    }
    const auto weapon = element.As<RagdollWeaponContainer>();
    return weapon && TryEquipWeapon(weapon);
}

// All or nothing: the first pass only looks, and uses are taken in the last loop once no piece is
// spent. With 2, 0 and 5 uses left, an outfit of three is refused and none of the three numbers
// changes.
bool EquipmentGUI::TryConsumeGarments(const std::vector<BoneSpriteDataPtr>& pieces) const {
    if (!_consumableObjectsManager) {
        return true;
    }
    std::vector<std::shared_ptr<ObjectData>> spent;
    for (const BoneSpriteDataPtr& piece : pieces) {
        const auto& object = piece && piece->objectDataContainer ? piece->objectDataContainer->ObjectData : nullptr;
        const ConsumableObjectData* stock =
            object ? _consumableObjectsManager->GetConsumableObjectData(object->Id) : nullptr;
        // An object without a stock entry is not limited and cannot be spent.
        if (stock && stock->CurrentAmount <= 0) {
            spent.push_back(object);
        }
    }
    if (!spent.empty()) {
        // The popup is given all the pieces that have object data, not just the spent ones.
        std::vector<std::shared_ptr<ObjectData>> concerned;
        for (const BoneSpriteDataPtr& piece : pieces) {
            if (piece && piece->objectDataContainer && piece->objectDataContainer->ObjectData) {
                concerned.push_back(piece->objectDataContainer->ObjectData);
            }
        }
        ShowLockedDependencies(RunOwner(), _windowsController, std::move(concerned), std::string(SuitSubtitle));
        return false;
    }
    for (const BoneSpriteDataPtr& piece : pieces) {
        if (piece && piece->objectDataContainer && piece->objectDataContainer->ObjectData) {
            _consumableObjectsManager->ConsumeObject(piece->objectDataContainer->ObjectData->Id, 1, true,
                                                     EquipmentPlacement);
        }
    }
    return true;
}

// A weapon is a scene object, so the spawner both creates it and takes the use, where garments go
// through TryConsumeGarments. The container must have its SpawnableObjectData set.
bool EquipmentGUI::TryEquipWeapon(const RagdollWeaponContainerPtr& container) const {
    const auto& object = container->SpawnableObjectData->ObjectData;
    const ObjectController* spawned = _objectsSpawner->TryToSpawnByObjectData(
        object, {.ConsumeObject = true, .AnalyticsPlacement = std::string(EquipmentPlacement)});
    if (!spawned) {
        ShowLockedDependencies(RunOwner(), _windowsController, {object}, std::string(SuitSubtitle));
        return false;
    }
    RagdollEquipmentController& equipment = *_ragdollController->EquipmentController;
    equipment.TakeWeapon(spawned->GetNode().RequireComponent<RagdollWeapon>(), container, true);
    // A weapon in a hand leaves the clothes alone. On any other bone it takes the place of each
    // worn garment that has a sprite for that bone.
    if (RagdollBalancerController::IsHand(container->BoneToAttach)) {
        return true;
    }
    // Loops over a copy, because taking a garment off may change the controller's own list during
    // the loop.
    for (const BoneSpriteDataPtr& piece : std::vector(equipment.CurrentEquippedClothesData())) {
        if (piece->TryGetBoneSprite(container->BoneToAttach)) {
            equipment.TryUnequipSuitPart(piece, false);
        }
    }
    return true;
}

void EquipmentGUI::OnInventoryMenuItemClicked() const {
    RagdollEquipmentController& equipment = *_ragdollController->EquipmentController;
    // An entry of the worn list is itself a list, so one tap can take off several things. Weapons
    // are removed by the bone they are attached to, and anything else is treated as a garment.
    for (const DataRef& element : EquippedListMenu->SelectedValue().As<DataList>()->Items) {
        if (const auto weapon = element.As<RagdollWeaponContainer>()) {
            equipment.TryRemoveCachedWeapon(weapon->BoneToAttach);
        } else {
            equipment.TryUnequipSuitPart(element.As<BoneSpriteData>(), false);
        }
    }
}

void EquipmentGUI::ShrinkSelectedItem(ListView& list) const {
    // Kept before the selection is cleared, since the list could not name the cell afterwards.
    const Ref<ListViewItem> selected = list.SelectedItem();
    list.SetSelectedItem(nullptr);
    // The order matters: the selected cell may be in this list, and growing them all after
    // shrinking it would bring it back.
    for (const Ref<ListViewItem>& cell : SecondLevelMenu->List()) {
        ViewOf(cell).ShowButton(false);
    }
    ViewOf(selected).HideButton(false);
}

void EquipmentGUI::OnEquipmentSizeButtonClicked(UIElement& /*sender*/) {
    using enum plonx::ScrollBorder::CollapseType;
    // The toggle changes the model first; the synchropanel and the border below both depend on the
    // new state.
    TweenContentWidth(*SecondLevelMenu, ToggleWidth(*_equipmentSizeButtonViewModel, *EquipmentSizeButton));
    PlaceSynchropanel();
    ScrollBorder->CollapseBorder(_equipmentSizeButtonViewModel->IsFullSize() ? FullVision : HalfVision);
}

void EquipmentGUI::OnInventorySizeButtonClicked(UIElement& /*sender*/) {
    // The content is wider than its button by ShortWidth, and a narrow list is shifted by its
    // whole width. If the widths were 100 and 400, the full list would be 500 wide at 0 and the
    // short one 200 wide at 200.
    const float width = ToggleWidth(*_inventorySizeButtonViewModel, *InventorySizeButton) + ShortWidth;
    TweenContentWidth(*EquippedListMenu, width);
    TweenLocalX(EquippedListMenu->GetNode(), _inventorySizeButtonViewModel->IsFullSize() ? 0 : width, TimeAnimation);
}

void EquipmentGUI::OnCloseButtonQuipmentMenuClicked(UIElement& /*sender*/) {
    // A locked group also keeps the window from being closed by its button; HideAsync itself does
    // not check the lock.
    if (!_isLockedGroup) {
        HideAsync();
    }
}

ListViewItem* EquipmentGUI::GetWeaponsButton() const {
    // A group is recognised by its first element. The result is null if the ragdoll has no such
    // group.
    return FindCell(*FirstLevelMenu,
                    [](const DataRef& group) { return FirstElementOf(group).As<RagdollWeaponContainer>() != nullptr; });
}

ListViewItem* EquipmentGUI::GetDressButton() const {
    return FindCell(*FirstLevelMenu, [](const DataRef& group) { return AsOutfit(FirstElementOf(group)) != nullptr; });
}

ListViewItem* EquipmentGUI::GetObjectButton(const DataRef& data) const {
    // Searches only the group that is open now, so an item of another group gives null.
    return FindCell(*SecondLevelMenu, [&data](const DataRef& element) { return element == data; });
}

void EquipmentGUI::IgnoreExcept(const ListViewItem* button) const {
    for (const Ref<ListViewItem>& cell : FirstLevelMenu->List()) {
        // With a null button no cell matches and all the groups are disabled.
        cell->SetEnabled(cell == button);
    }
}

void EquipmentGUI::RemoveIgnore() const {
    for (const Ref<ListViewItem>& cell : FirstLevelMenu->List()) {
        // Enables every group without regard to its state before IgnoreExcept.
        cell->SetEnabled(true);
    }
}

}  // namespace plonx
