#pragma once

#include <string>

#include "game/common/prelude.h"

namespace plonx {

class ConfirmationPopup;
class RewardedAdView;

/// Tells the player why a rewarded advertisement could not be shown: one "Ad is absent" popup at a time.
class AdAbsentController final : public Component {
public:
    static constexpr const char* Title = "Ad is absent";
    static constexpr const char* ButtonText = "Got it";

    /// Where the popup is made; the component's own node when empty.
    Ref<Node> _root;
    TemplatePtr _popupTemplate;

    void ShowRewardFailed(const std::string& reason);

private:
    void Construct(Container& container) override;

    RewardedAdView* _rewardView = nullptr;
    Ref<ConfirmationPopup> _cachedPopup;
};

/// The same message, made from a template under a node. `cached` keeps it while it is on screen.
void ShowAdAbsentPopup(const TemplatePtr& popupTemplate, Node& within, const std::string& reason,
                       Ref<ConfirmationPopup>& cached);

}  // namespace plonx
