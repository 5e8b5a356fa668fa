#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <utility>

#include "game/common/prelude.h"

namespace plonx {

/// Constants that several folders share.
struct Consts {
    /// The usual buttons of a confirmation popup.
    struct ConfirmationPopupButton {
        static constexpr const char* ConfirmText = "Yes";
        static constexpr Color ConfirmColor = Color::FromHex(0x3BB125);
        static constexpr const char* RevertText = "No";
        static constexpr Color RevertColor = Color::FromHex(0xB52429);
        static constexpr const char* OkText = "Ok";
        static constexpr Color OkColor = Color::FromHex(0xFFC32F);
    };

    struct Profile {
        static std::filesystem::path ProfilePath();
    };

    struct Analytics {
        /// The event that is sent when this many interstitial advertisements have been shown.
        static constexpr std::array<std::pair<int, std::string_view>, 4> InterstitionalKeys{{
            {1, "interstitials ads viewing event 1st time"},
            {3, "interstitials ads viewing event 3rd time"},
            {5, "interstitials ads viewing event 5th time"},
            {10, "interstitials ads viewing event 10th time"},
        }};
    };
};

}  // namespace plonx
