/*
 * Shows one fraction twice: 0.996 fills the bar to 0.996 but reads "99 %".
 */
#include "game/input_ui/controls/load_progress_bar.h"

namespace plonx {

void LoadProgressBar::SetProgress(float value) {
    Filler->FillAmount = value;
    Label->SetText(fmt::format("{0} %", FloorToInt(value * 100)));
}

}  // namespace plonx
