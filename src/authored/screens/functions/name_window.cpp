/*
 * Builds a dialog with a text field and two answers, and hands its nodes to
 * SetObjectNameInputPanel. That component sits on the window's root, while the hidden part is the
 * content below it, so hiding the dialog does not switch the component off.
 */
#include "authored/screens/functions/name_window.h"

#include "authored/screens/kit/widget_kit.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/ui_button.h"
#include "game/functions_tools/names/set_object_name_input_panel.h"

namespace plonx {

namespace {

/// Over the HUD.
constexpr int SortingOrder = 150;
constexpr std::size_t MaxNameLength = 24;

}  // namespace

void BuildNameWindow(UiBuilder windows) {
    const UiBuilder root = widgets::AddWindow<SetObjectNameInputPanel>(windows, "NameWindow");
    const UiBuilder content = root.Child("Content").Fill().OnTop(SortingOrder).Hidden();
    content.Backdrop();
    // In the upper half, which an on-screen keyboard leaves free.
    const UiBuilder panel =
        content.Panel("Panel").Width(720).At(Align::Top, {0, -144}).Column(theme::Margin, 40).FitHeight();
    panel.Title("Name");

    auto& window = root.Get<SetObjectNameInputPanel>();
    window.container = content;
    window.addingNameField = panel.Field("ObjectNameField", "Type a name", MaxNameLength);
    // Presses within the panel, such as on the answers, leave the field its focus. The field has
    // to be assigned first, because this line goes through the pointer.
    window.addingNameField->KeepsFocusWithin = {panel.GetNode()};
    const UiBuilder answers = panel.Child("Answers").Height(theme::TouchSize).Row(theme::Margin);
    window.close = answers.Button("CancelNameButton", "Cancel").Flex();
    window.save = answers.Button("SaveNameButton", "Save", theme::Accent).Flex();
}

}  // namespace plonx
