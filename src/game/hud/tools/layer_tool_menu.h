#pragma once

#include "game/common/signals.h"
#include "game/functions_tools/functions/abstract_function_data.h"
#include "game/hud/panels/model_view.h"
#include "game/input_ui/lists/list_view.h"

namespace plonx {

class ObjectFunctionsExecutorService;

/// While the layer tool is active, lets the player move the selected object to another layer, and within its layer.
class LayerToolMenu final : public UIElement {
public:
    /// The distance between two rows of the first list, and from a row's top to the second list beside it.
    static constexpr float RowPitch = 150;
    static constexpr float SelectorInset = 25;

    /// Holds both lists.
    Ref<Node> Container;
    Ref<ListView> FirstView;
    Ref<ListView> SecondView;
    /// For the first list: the index of each is the number of its layer.
    FunctionDataList LayersFunctions;
    /// For the second list.
    FunctionDataList ObjectFunctions;

    LayerToolMenu();

    void SetStateContainer(bool isActive) const { Container->SetActive(isActive); }

private:
    void Construct(engine::Container& container) override;

    void GetSignalLayerTool(const ObjectToolsSignals::ActiveLayerToolSignal& signal);
    void OnInteractableObjectPressHandler(const ObjectSelectedSignal& signal);
    void DisableSelectedObject();
    void SelectedObject() const;

    void OnSelectionChanged(UIElement& sender, SelectionChangedEventArgs& e);
    /// Returns whether the list has a function selected.
    bool RunSelected(const ListView& list) const;
    void MoveSelectorToLayerButton(bool instant) const;

    ObjectFunctionsExecutorService* _functionsExecutorService = nullptr;
    DataRef _layers;
    DataRef _orders;
    Ref<InteractableObject> _target;
    bool _isLayerToolActive = false;
};

/// The content of a cell of the layer menu.
class LayerContentView final : public ModelView<AbstractFunctionData> {
public:
    Ref<UiText> Text;

private:
    void Show(const AbstractFunctionData& function) override;
};

}  // namespace plonx
