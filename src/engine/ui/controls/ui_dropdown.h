#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"

namespace engine {

class ScrollView;
class UiButton;
class UiText;

/// One of a list of options, picked from a list that opens under the control, or over it where there is no room.
class UiDropdown final : public Control {
public:
    /// Shows the chosen option.
    Ref<UiText> Caption;
    /// An inactive child with a canvas that overrides the order. It is as high as its items, up to the limit.
    Ref<UiRect> List;
    Ref<ScrollView> ListView;
    float MaxListHeight = 480;
    /// Builds the item for an option under the list's content, each time the list opens.
    std::function<UiButton&(Node& content, const std::string& option)> BuildItem;

    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    /// Closes the list and clamps the value, without notifying.
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option; 0 when there are none.
    int Value() const { return _value; }
    /// Clamps, and notifies at once and only on a change.
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return static_cast<bool>(_blocker); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void Pick(int index);
    void AddBlocker();
    void AddItems();
    void PlaceList();
    /// How far below the top of the list's content an item begins, in the content's units.
    float ItemTop(std::size_t index) const;
    float ItemHeight() const;

    std::vector<std::string> _options;
    int _value = 0;
    /// Covers the screen behind the open list, and closes it when pressed.
    Ref<Node> _blocker;
    std::vector<Ref<Node>> _items;
};

}  // namespace engine
