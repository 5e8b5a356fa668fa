/*
 * Records at start where each container rests. Each logo press then hides the categories after the
 * first, flips the state of "ButtonsContainer" and slides it to the logo or back to its recorded
 * place. The record must be taken before the first slide, because the way back is read from it.
 */
#include "game/hud/menu/panels/category_management.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/ui/controls/ui_button.h"
#include "game/common/presentation/custom_tween.h"

namespace plonx {

void CategoryManagement::SetAlignmentPoints() {
    for (Category& category : _categories) {
        category.StartAlignmentPoint = category.Container->LocalPosition();
    }
}

void CategoryManagement::Init() {
    _logoButton->OnClick.Resubscribe(this, &CategoryManagement::OnLogoClicked);
}

void CategoryManagement::InitAnimatedCategory(Category& category) {
    // The earlier move is cancelled before the token for the new one is taken, so that two moves
    // never pull at the same container.
    cancelTokenSource.Cancel();
    category.IsActive = !category.IsActive;
    // Only x comes from the logo: with the logo at x = -300, a container at (0, 40) goes to (-300,
    // 40).
    const Vec2 atLogo{_logoButton->GetNode().LocalPosition().x, category.Container->LocalPosition().y};
    CustomTween::DoInterpolate(category.Container, category.IsActive ? atLogo : category.StartAlignmentPoint,
                               _animationTime, cancelTokenSource.Token());
}

Category* CategoryManagement::GetCategoryByName(std::string_view categoryName) {
    const auto match = std::ranges::find(_categories, categoryName, &Category::Name);
    return match != _categories.end() ? &*match : nullptr;
}

void CategoryManagement::DeactivateContainers(std::string_view buttonName) {
    // The first entry is never hidden, so "ButtonsContainer" has to be listed first to stay
    // visible when the logo passes "None".
    for (const Category& category : _categories | std::views::drop(1)) {
        if (category.Name != buttonName) {
            category.Container->SetActive(false);
        }
    }
}

void CategoryManagement::Start() {
    SetAlignmentPoints();
    Init();
}

void CategoryManagement::OnLogoClicked() {
    DeactivateContainers("None");
    Category* buttons = GetCategoryByName("ButtonsContainer");
    if (!buttons) {
        throw std::logic_error(GetNode().Path() + " has no category for its logo to move");
    }
    InitAnimatedCategory(*buttons);
    TabGroup->DisableActiveTab();
}

}  // namespace plonx
