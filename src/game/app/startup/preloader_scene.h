#pragma once

#include <optional>
#include <string>

#include "game/input_ui/windows/window.h"

namespace plonx {

/// A window that unpacks an archive into the data folder when its host wakes, one file in each frame.
class PreloaderScene final : public Window, public IInit {
public:
    /// The bytes of a ZIP archive.
    std::optional<std::string> _text;

    void Init() override { ProcessZipFile(); }

private:
    Routine ProcessZipFile();
};

}  // namespace plonx
