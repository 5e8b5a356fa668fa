/*
 * Gives a hovered area its focus and hover calls through a command in the hover data, and hands a
 * control's data context on to its content.
 */
#include "game/input_ui/widgets/pointer_area.h"

namespace plonx {

namespace {

class PointerAreaHoverCommand final : public ICommand {
public:
    explicit PointerAreaHoverCommand(PointerArea& area) : _area(area) {}

    void Do() override {
        // The hover data may outlast the area, so the reference is tested on each call.
        if (_area) {
            _area->Focus();
            _area->OnHoverIn();
        }
    }

    void Undo() override {
        if (_area) {
            _area->OnHoverOut();
        }
    }

private:
    Ref<PointerArea> _area;
};

}  // namespace

HoverDataPtr PointerArea::GetHoverData() {
    HoverDataPtr data = HoverDataProviderOverride ? HoverDataProviderOverride->GetHoverData() : nullptr;
    // The default data is shared and must stay empty, so the command goes into a new object
    // instead.
    if (!data || data == DefaultHoverData()) {
        data = std::make_shared<HoverData>();
    }
    data->AddCommand(std::make_unique<PointerAreaHoverCommand>(*this));
    return data;
}

void ContentControl::OnDataContextChanged() {
    if (ContentTemplate) {
        ContentTemplate->SetDataContext(DataContext());
    }
}

}  // namespace plonx
