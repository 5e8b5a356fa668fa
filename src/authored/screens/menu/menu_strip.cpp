/*
 * Builds the column of toggles at the left of the main menu, the one sub-menu they share, and the
 * separate chat button in the corner. StripBuilder adds a cell for each toggle, registers it with
 * MainWindow and hands the toggle its list of entries. The entry buttons exist once and belong to
 * the sub-menu, so a toggle carries only data for them. Which toggles and entries appear is
 * settled at build time, from the configured links, the server address and the windows the facade
 * has.
 */
#include "authored/screens/menu/menu_strip.h"

#include "authored/screens/menu/menu_layout.h"
#include "authored/screens/saves/confirmation_dialog.h"
#include "game/hud/menu/panels/community_links.h"
#include "game/hud/menu/panels/discord_button.h"
#include "game/hud/menu/toggles/online_toggles.h"
#include "game/hud/menu/toggles/play_toggle.h"
#include "game/hud/menu/toggles/reward_toggle.h"
#include "game/hud/menu/windows/main_window.h"
#include "game/hud/menu/windows/windows_facade.h"
#include "game/online/requests/network_consts.h"

namespace plonx {

namespace {

constexpr float ToggleSize = 132;
/// How far a toggle reaches past its icon while it still has its label.
constexpr float LabelReach = 296;
constexpr float ToggleRadius = 28;
constexpr float ToggleRim = 6;

// The sub-menu has this many buttons for all toggles together. The longest lists here, those of
// Play and of Community with its links, use all four, so a fifth entry needs a higher count.
constexpr int SubMenuButtonCount = 4;
constexpr float SubMenuWidth = 432;
constexpr float EntryGap = 12;

MainMenuToggleData Entry(const std::string& icon, std::string text) {
    return {Sprite::Load("icons/" + icon), std::move(text)};
}

SubMenuButton& AddEntryButton(const UiBuilder& panel, int index) {
    // With the gap of 12 below it, a button of 120 takes up 132, the height of a toggle.
    const UiBuilder cell = panel.Child(fmt::format("Entry{}", index)).Height(ToggleSize - EntryGap);
    cell.Background(theme::Cell).Clickable().Row(theme::Margin, theme::Margin);
    auto& entry = cell.Add<SubMenuButton>();
    entry._button = cell;
    // Picture and text start blank, because the button serves whichever toggle is open.
    entry._image = cell.Icon("", 64, theme::Accent);
    entry._text = cell.Label("", 36).Aligned(Align::Left).Flex();
    return entry;
}

/// It slides out from behind the edge of the collapsed strip.
SubMainMenuButtonsManager& AddSubMenu(const UiBuilder& window) {
    // The slot begins where the collapsed strip ends and clips its content. The panel starts 432
    // to the left of it, exactly its own width, and so is wholly cut off.
    const UiBuilder slot = window.Child("SubMenuSlot").Fill({.Left = MainWindow::VIEWPORT_WIDTH}).Pivot({0, 0.5f});
    const UiBuilder panel =
        slot.Clipped().Panel("SubMenu").Tint(theme::Ink).Width(SubMenuWidth).At(Align::TopLeft, {-SubMenuWidth, 0});
    // At an opacity of 0 the panel would still catch clicks, so its input is switched off as well.
    panel.Column(EntryGap, EntryGap).FitHeight().Fading(0).Get<FadeGroup>().SetTakesInput(false);

    auto& subMenu = panel.Add<SubMainMenuButtonsManager>();
    subMenu.CanvasGroup = panel;
    for (int i = 0; i < SubMenuButtonCount; ++i) {
        subMenu._subMenuButtons.emplace_back(AddEntryButton(panel, i));
    }
    return subMenu;
}

/// Adds the toggles from the top down.
class StripBuilder {
public:
    // Members are set up in the order of their declaration, so MainWindow is on the root before
    // the column and the sub-menu are made.
    StripBuilder(const UiBuilder& root, WindowsFacade& facade)
        : _window(root.Add<MainWindow>()),
          _facade(facade),
          _column(root.Child("Viewport").Dock(Align::Left, MainWindow::VIEWPORT_WIDTH + LabelReach)),
          _subMenu(AddSubMenu(root)) {
        _column.Column().StretchChildren(false).Aligned(Align::BottomLeft);
        // The lowest toggle stands 32 + 12 = 44 above the bottom. The toggle group has to be on
        // the column before the first AddCell, which looks it up there.
        _column.Padded({.Left = theme::Gap, .Bottom = menu_layout::BottomMargin + EntryGap}).Add<ToggleGroup>();
        _window._viewport = _column;
    }

    template <class Toggle>
    Toggle& Add(const std::string& name, std::string_view icon, Color color, std::vector<MainMenuToggleData> entries) {
        const UiBuilder cell = AddCell(name, icon, color);
        auto& toggle = cell.Add<Toggle>();
        toggle._windowsFacade = _facade;
        toggle._toggle = cell;
        toggle._buttonsManager = _subMenu;
        // An entry is as high as a toggle, so the sub-menu ends where its toggle does.
        toggle.buttonsOffsetMult = (2 * static_cast<int>(entries.size())) - 1;
        // The move comes last because the size is read just before it. Four entries give a
        // multiplier of 7, one gives 1 and an empty list gives -1.
        toggle._list = std::move(entries);
        return toggle;
    }

private:
    UiBuilder AddCell(const std::string& name, std::string_view icon, Color color) {
        // A negative inset lets border and background stick out 296 to the right of the cell, 428
        // wide in all, while the column still counts the cell as 132.
        const Padding reach{.Right = -LabelReach};
        const UiBuilder cell = _column.Child(name + "Toggle").Size(ToggleSize, ToggleSize);
        const UiBuilder border = cell.Child("Border").Fill(reach).Background(theme::Ink, ToggleRadius);
        const UiBuilder background = cell.Child("Background").Fill(reach);
        // The face is inset by the rim of 6 and its corners are rounded by 28 - 6 = 22, which
        // keeps the rim equally thick around the bends.
        const UiBuilder face = background.Child("Face").Fill(ToggleRim).Background(color, ToggleRadius - ToggleRim);
        const UiBuilder picture = cell.Icon(icon, 80);
        const UiBuilder label = cell.Label(name, theme::TitleText).Aligned(Align::Left);
        // Both anchors are on the cell's right edge, so the label lies entirely in the part that
        // sticks out.
        label.Between({1, 0}, {1, 1}, {.Right = theme::Gap - LabelReach});

        auto& toggle = cell.Selectable(false, &_column.Get<ToggleGroup>()).Get<UiToggle>();
        toggle.SelectionTints = {{face, color, theme::Accent}, {picture, theme::Paper, theme::Ink}};
        // Both lists grow by one for each cell, so the same index means the same toggle in either.
        _window._toggleGroup.emplace_back(toggle);
        _window._menuIcons.push_back({._background = background, ._border = border, ._text = label});
        return cell;
    }

    MainWindow& _window;
    WindowsFacade& _facade;
    UiBuilder _column;
    SubMainMenuButtonsManager& _subMenu;
};

}  // namespace

MainWindow& BuildMenuStrip(UiBuilder screen, WindowsFacade& facade, RewardScroller& rewardScroller) {
    const UiBuilder root = screen.Child("MainWindow").Fill();
    StripBuilder strip(root, facade);
    // The knowledge base is there without the community's links.
    std::vector<MainMenuToggleData> community;
    if (CommunityLinks::AreAllSet()) {
        community = {Entry("community", "Join the chat"), Entry("play", "Videos"), Entry("record", "Short videos")};
    }
    // This entry is fourth when the links are set and first when they are not, so its index is no
    // fixed number.
    community.push_back(Entry("info", "Knowledge base"));
    strip.Add<CommunityToggle>("Community", "community", theme::Blue, std::move(community));
    strip.Add<PlayToggle>("Play", "play", theme::Teal,
                          {Entry("plus", "New scene"), Entry("presets", "Preset scenes"), Entry("load", "Saved scenes"),
                           Entry("star", "Scenarios")});
    // The store and the account need the game server.
    if (!NetworkConsts::ServerRoot().empty()) {
        std::vector<MainMenuToggleData> mods{Entry("mods", "Mod store"), Entry("arrow_down", "Downloaded")};
        // The facade is asked only now, so its windows must be known before the strip is built.
        if (facade.HasWindow(WindowType::Publishing)) {
            mods.push_back(Entry("arrow_up", "Publishing"));
        }
        strip.Add<ModsToggle>("Mods", "mods", theme::Wood, std::move(mods))._confirmationPopup =
            ConfirmationPopupTemplate();
        if (facade.HasWindow(WindowType::Authorisation)) {
            strip.Add<ProfileToggle>("Profile", "profile", theme::Blue, {Entry("profile", "Profile")});
        }
    }
    // Its label counts down to the next daily reward, or calls the player to collect it.
    auto& reward = strip.Add<RewardToggle>("Reward", "gift", theme::Wood, {});
    reward._rewardScroller = rewardScroller;
    // A badge across the foot of the toggle, which stays when the strip folds its labels away.
    const UiBuilder badge = UiBuilder(reward.GetNode()).Child("TimerBadge").Size(ToggleSize - 8, 40);
    // The badge lies over the toggle and lets clicks through to it.
    badge.At(Align::Bottom, {0, 4}).Background(theme::Ink, 20).TakesHits(false);
    reward._timer._timerText = badge.Label("", theme::SmallText).Named("Timer").Fill(2).TakesHits(false).Get<UiText>();
    // This is the icon that AddCell made, found by its name.
    reward._timer._targetImage = reward.GetNode().Find("Icon")->GetComponent<Graphic>();
    reward._timer._colorCollect = theme::Accent;
    reward._timer._colorTimer = theme::Paper;
    return root.Get<MainWindow>();
}

void BuildCommunityButton(UiBuilder screen, const MainWindow& strip) {
    // The invitation alone is enough here, while the Community toggle wants the full set of links
    // before it shows any.
    if (!CommunityLinks::IsSet(CommunityLinks::Invite)) {
        return;
    }
    const UiBuilder button = screen.IconButton("DiscordButton", "community", theme::Blue)
                                 .Size(ToggleSize, ToggleSize)
                                 .At(Align::TopRight, {-theme::Margin, -theme::Margin});
    auto& part = button.Add<DiscordButton>();
    part._button = button;
    // The group sits on the strip's column, below the MainWindow node, so BuildMenuStrip has to
    // run first.
    part._toggleGroup = strip.GetNode().GetComponentInChildren<ToggleGroup>();
}

}  // namespace plonx
