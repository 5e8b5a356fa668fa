/*
 * Builds the debug console: a button to open it and a full-screen panel with a line for each
 * option, sorted into columns and sections. BuildDebugConsole walks the options in order, lets
 * BuildLine make the controls that suit the kind of each, and collects the lines in the console,
 * whose Refresh comes at the end. Presses act directly on the option, by reference, so the options
 * must outlive the console and stay in place. The template for collider outlines is separate from
 * all this and does not depend on the debug setting.
 */
#include "authored/screens/debug/debug_console_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "authored/screens/kit/ui_builder.h"
#include "engine/core/per_run.h"
#include "engine/render/renderers/line_renderer.h"
#include "game/hud/debug/debug_console.h"
#include "game/services/debug/app_global_settings.h"
#include "game/services/debug/debug_console_options.h"

namespace plonx {
namespace {

/// Over the game and its windows, under nothing.
constexpr int SortingOrder = 900;
constexpr float LineHeight = 48;
constexpr float ColumnWidth = 450;
// A value alone is as wide as the value and both steps together, 68 + 2 * 52 = 172, not counting
// the gaps in the row.
constexpr float StepWidth = 52;
constexpr float ValueWidth = 68;
constexpr float NameText = 18;
constexpr float ShrunkText = 14;
/// The categories that begin the second and the third column.
constexpr std::array<std::string_view, 2> ColumnStarts{"Ui", "Analytic"};

void BuildColliderLine(Node& root) {
    constexpr float StartWidth = 0.01f;
    constexpr float EndWidth = 0.06f;
    auto& line = root.AddComponent<LineRenderer>();
    line.Width = StartWidth;
    // The taper is a ratio and not a width: 0.06 / 0.01 makes the line six times as wide at its
    // end as at its start.
    line.Taper = EndWidth / StartWidth;
    line.Loop = true;
    // A colour that nothing in the game is drawn in.
    line.StartColor = line.EndColor = Color::FromHex(0xFF4FD8);
    // Unlit keeps the colour the same whatever the lighting of the scene.
    line.Material = Material::Unlit();
    line.SortingLayer = SortingLayer::Overlay;
}

// The line keeps a pointer to the option and the handlers capture it by reference, so pass an
// element of the lasting list and never a temporary or a copy.
DebugConsole::Line BuildLine(const UiBuilder& column, const DebugConsoleOption& option) {
    DebugConsole::Line line{.Option = &option};
    const UiBuilder row = column.Child(option.Name + "Line").Height(LineHeight).Row(8);
    if (option.Kind == DebugOptionKind::Button) {
        const UiBuilder button = row.Button(option.Name, option.Name).Height(LineHeight).Flex();
        button.Get<UiButton>().OnClick.Subscribe(&button.Get<UiButton>(), [&option] { option.Press(); });
        // A button has no state to show, so its line carries the option alone, with neither a
        // Toggle nor a Value. Code that goes through the lines must allow for that.
        return line;
    }
    // A long name shrinks to stay on one line.
    TextStyle& name =
        row.Label(option.Name, NameText).Height(LineHeight).Aligned(Align::Left).Flex().Get<UiText>().Style;
    name.MinSize = ShrunkText;
    name.Wrap = false;
    switch (option.Kind) {
        case DebugOptionKind::Switch:
            // No handler is attached here; the console reaches the switch through the line.
            line.Toggle = row.Switch(option.Name).Get<UiToggle>();
            break;
        case DebugOptionKind::Text:
            line.Value = row.Label("", theme::SmallText)
                             .Size(ValueWidth + (2 * StepWidth), LineHeight)
                             .Named(option.Name + "Value");
            break;
        case DebugOptionKind::Choice: {
            const UiBuilder button = row.Button(option.Name, "").Size(ValueWidth + (2 * StepWidth), LineHeight);
            // The button's own label serves as the value. It starts empty, and a long choice
            // shrinks on one line as the names do.
            line.Value = button.Find("Label").Get<UiText>();
            line.Value->Style.MinSize = ShrunkText;
            line.Value->Style.Wrap = false;
            // Moves in one direction only and checks no bounds: from 2 it passes 3, even if 2 is
            // the last choice. What happens past the end is up to Change.
            button.Get<UiButton>().OnClick.Subscribe(&button.Get<UiButton>(),
                                                     [&option] { option.Change(option.Get() + 1); });
            break;
        }
        // The kinds not named above are stepped values. With a value of 20 and a step of 5, the
        // buttons pass 15 and 25, again without a check of the range here.
        default: {
            const UiBuilder down = row.Button(option.Name + "Down", "-").Size(StepWidth, LineHeight);
            line.Value = row.Label("", theme::SmallText).Size(ValueWidth, LineHeight).Named(option.Name + "Value");
            const UiBuilder up = row.Button(option.Name + "Up", "+").Size(StepWidth, LineHeight);
            down.Get<UiButton>().OnClick.Subscribe(&down.Get<UiButton>(),
                                                   [&option] { option.Change(option.Get() - option.Step); });
            up.Get<UiButton>().OnClick.Subscribe(&up.Get<UiButton>(),
                                                 [&option] { option.Change(option.Get() + option.Step); });
            break;
        }
    }
    return line;
}

}  // namespace

void BuildDebugConsole(Node& root) {
    // Leaves before any node is added, so without debugging the scene has neither the button nor
    // the console component.
    if (!AppGlobalSettings::HasDebug()) {
        return;
    }
    const UiBuilder screen = UiBuilder::Screen(root.AddChild("DebugConsole"), SortingOrder);
    auto& console = screen.Add<DebugConsole>();
    console.OpenButton = screen.Button("DebugConsoleButton", "Debug")
                             .Size(DebugButtonWidth, 56)
                             .At(Align::BottomLeft, {theme::Gap, DebugButtonBottom})
                             .Get<UiButton>();

    const UiBuilder panel = screen.Panel("DebugConsolePanel").Fill();
    panel.Backdrop();
    console.Panel = panel;
    // The card fits its content both ways, so a further column widens it and a longer one makes it
    // taller.
    const UiBuilder card = panel.Panel("Card").Tint(theme::Ink).FitWidth().FitHeight().Column(theme::Gap, theme::Gap);
    const UiBuilder header = card.Child("Header").Height(56).Row();
    header.Title("Debug options").Aligned(Align::Left).Flex();
    console.CloseButton = header.Button("DebugConsoleClose", "Close").Size(160, 56).Get<UiButton>();
    const UiBuilder columns = card.Child("Columns").Row(theme::Margin).Aligned(Align::Top).FitWidth().FitHeight();

    const auto& options = DebugConsoleOptions();
    auto addColumn = [&columns](std::size_t number) {
        return columns.Child(fmt::format("Column{}", number)).Width(ColumnWidth).Column(6).FitHeight();
    };
    std::size_t columnCount = 1;
    UiBuilder column = addColumn(columnCount);
    // Empty at first, so leading options without a category match it and go straight into the
    // first column, with no section.
    std::string category;
    UiBuilder section = column;
    for (const DebugConsoleOption& option : options) {
        // Compares only with the option before, so options of one category must stand together; a
        // category that came back later would get a second section of the same name. For the
        // categories "A", "A", "Ui" this makes section "A" in Column1 with two lines, then Column2
        // with section "Ui".
        if (option.Category != category) {
            if (std::ranges::find(ColumnStarts, option.Category) != ColumnStarts.end()) {
                // Must come before the section is made, so that the section lands in the new
                // column. If a starting category came first of all, Column1 would stay empty.
                column = addColumn(++columnCount);
            }
            category = option.Category;
            section = category.empty() ? column : column.Section(category + "Section", category);
        }
        console.Lines.push_back(BuildLine(section, option));
    }
    // Comes after the last line is added, because the values were built with empty texts.
    console.Refresh();
}

TemplatePtr ColliderLineTemplate() {
    return Once([] { return MakeTemplate("ColliderLine", BuildColliderLine); });
}

}  // namespace plonx
