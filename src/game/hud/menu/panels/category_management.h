#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/input_ui/controls/tab_group.h"

namespace plonx {

/// A named group of buttons that moves as one.
struct Category {
    std::string Name;
    /// Whether the container has been sent to the logo.
    bool IsActive = false;
    Ref<Node> Container;
    /// The local position at which the container rests.
    Vec2 StartAlignmentPoint{};
};

/// Lets a logo button slide the category "ButtonsContainer" under itself and back, and put everything else away.
class CategoryManagement final : public Component {
public:
    Ref<plonx::TabGroup> TabGroup;
    Ref<UiButton> _logoButton;
    std::vector<Category> _categories;

    /// Takes the containers' present positions as their places of rest.
    void SetAlignmentPoints();
    void Init();
    /// Sends the category to the logo, or back, in place of any move under way.
    void InitAnimatedCategory(Category& category);
    /// The first of that name, or null.
    Category* GetCategoryByName(std::string_view categoryName);
    /// Hides every category but the first and those of this name.
    void DeactivateContainers(std::string_view buttonName);

private:
    static constexpr float _animationTime = 0.2f;

    void Start() override;
    void OnLogoClicked();

    CancellationSource cancelTokenSource;
};

}  // namespace plonx
