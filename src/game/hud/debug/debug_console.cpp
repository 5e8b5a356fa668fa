/*
 * Opens and closes the options panel and keeps its lines in step with the options. Values flow
 * both ways: a toggle writes to its option, and `Refresh` reads the options back in every frame
 * while the panel is open. Button, panel and line parts may be missing, but a line with a text or
 * toggle needs its `Option`.
 */
#include "game/hud/debug/debug_console.h"

#include "engine/input/input.h"
#include "game/services/debug/debug_console_options.h"
#include "game/services/debug/debug_options.h"

namespace plonx {

void DebugConsole::Start() {
    if (OpenButton) {
        OpenButton->OnClick.Subscribe(this, [this] { SetOpen(!IsOpen()); });
    }
    if (CloseButton) {
        CloseButton->OnClick.Subscribe(this, [this] { SetOpen(false); });
    }
    if (Panel) {
        const float scale = DebugOptions::Current().InterfaceScale;
        Panel->SetLocalScale({scale, scale, 1});
    }
    for (const Line& line : Lines) {
        if (line.Toggle) {
            const DebugConsoleOption* option = line.Option;
            line.Toggle->OnValueChanged.Subscribe(this, [option](bool on) { option->Change(on ? 1.0f : 0.0f); });
        }
    }
    SetOpen(false);
}

void DebugConsole::Update() {
    if (engine::Input::WasKeyPressed(engine::Key::F1)) {
        SetOpen(!IsOpen());
    }
    if (IsOpen()) {
        Refresh();
    }
}

void DebugConsole::SetOpen(bool open) {
    if (Panel) {
        Panel->SetActive(open);
    }
    if (open) {
        Refresh();
    }
}

void DebugConsole::Refresh() {
    for (const Line& line : Lines) {
        if (line.Value) {
            line.Value->SetText(line.Option->ValueText());
        }
        if (line.Toggle) {
            // Set silently so that the handler from `Start` does not write back: an option at 0.5
            // shows as on, and would otherwise become 1.
            line.Toggle->SetOnSilently(line.Option->Get() != 0);
        }
    }
}

}  // namespace plonx
