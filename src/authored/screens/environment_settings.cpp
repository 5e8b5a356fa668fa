/*
 * Builds two sections of a settings column and wires their widgets to the game's components, which
 * do the work at run time. The scenery section holds a template for a view's button, the row meant
 * for the copies, and a tab component that ties the builder of the buttons to the library of
 * views. The weather section holds a strip of tab buttons and one hidden panel per tab, joined by
 * a TabGroup. AddTab finds the strip and the group through the section, so both have to exist
 * before the first tab is added.
 */
#include "authored/screens/environment_settings.h"

#include "authored/locations/scenery.h"
#include "game/hud/menu/picker/preset_locker.h"
#include "game/input_ui/controls/tab_group.h"
#include "game/locations/settings/parallax_button.h"
#include "game/locations/settings/scene_view_select_tab.h"
#include "game/locations/settings/weather_tab_settings.h"

namespace plonx {

namespace {

constexpr float ViewButtonHeight = 112;
constexpr float ViewFrame = 8;
constexpr float TickSize = 40;
constexpr float SliderWidth = 400;

void BuildViewButton(Node& root) {
    const UiBuilder cell = UiBuilder(root).Height(ViewButtonHeight).Flex().Background(theme::Cell).Clickable();
    const UiBuilder picture = cell.Child("Window").Fill(ViewFrame).Clipped().Picture("Picture");
    constexpr float PictureHeight = ViewButtonHeight + 2 * ViewFrame;
    // The picture is taller than the window that clips it: 112 + 2 * 8 = 128 against 112 - 2 * 8 =
    // 96, which leaves 32 units of it out of sight. Its width follows at 16:9, about 228.
    picture.Size(PictureHeight * 16 / 9, PictureHeight);

    const UiBuilder marker = cell.Child("Marker").Fill().Hidden();
    marker.Outline();
    marker.Disc("Tick", TickSize, theme::Accent)
        .At(Align::TopRight, {-4, -4})
        .Icon("check", TickSize * 0.7f, theme::Ink);

    auto& button = cell.Add<ParallaxButton>();
    button._parallaxButton = cell;
    button._parallaxIconView = picture;
    button._clickChecker = marker;

    // A press on a locked view reaches its lock, which lies over it.
    const UiBuilder adsLock = cell.Child("AdsLock").Fill().Clipped().Background(theme::Ink.WithAlpha(0.6f));
    adsLock.Clickable().Hidden();
    auto& locker = adsLock.Add<PresetLocker>();
    locker._button = adsLock;
    locker._lock = adsLock.Icon("lock", 56, theme::Accent).At(Align::Center, {0, 8});
    const UiBuilder bait = adsLock.Child("Bait").Dock(Align::Bottom, 28);
    bait.Background(theme::Accent, 0).Icon("play", 24, theme::Ink);
    locker._bait = bait;
    button._lockAdsButton = locker;

    // Unlike the lock above, this one has no component of its own: ParallaxButton gets the bare
    // node.
    const UiBuilder dailyLock = cell.Child("DailyLock").Fill().Background(theme::Ink.WithAlpha(0.6f));
    dailyLock.Clickable().Hidden();
    dailyLock.Icon("gift", 56, theme::Teal);
    button._lockDailyButton = dailyLock;
}

void AddViewPicker(const UiBuilder& column) {
    const UiBuilder section = column.Section("SceneViews", "Scenery");
    auto& buttons = section.Add<ParallaxButtonBuilder>();
    // Only the recipe is stored here. No view button stands in the row until the template is
    // instantiated.
    buttons._locationBtnPrefab = MakeTemplate("ViewButton", BuildViewButton);
    buttons._initContainer = section.Child("Views").Height(ViewButtonHeight).Row();

    auto& tab = section.Add<SceneViewSelectTab>();
    tab._buttonBuilder = buttons;
    tab._sceneViewDataLibrary = SceneViewLibrary();
    tab._window = section;
}

/// Adds a tab to the strip, and returns the panel that it shows.
UiBuilder AddTab(const UiBuilder& section, const std::string& name, std::string_view icon) {
    const UiBuilder button = section.Find("Tabs").Child(name + "Tab").Height(theme::TouchSize).Flex();
    button.Background(theme::Cell).Clickable().Row().Aligned(Align::Center);
    button.Icon(icon);
    button.Label(name).FitWidth();
    const UiBuilder marker = button.Outline().Floating().Hidden();
    const UiBuilder panel = section.Child(name + "Panel").Column(0).FitHeight().Hidden();

    auto& tab = button.Add<Tab>();
    tab.TabButton = button;
    tab.TabWindow = panel;
    // The marker starts hidden and then follows the tab's state. It is captured by value, because
    // the handler runs after this local is gone.
    tab.OnActiveStateChanging.Subscribe(&marker.GetNode(), [marker](bool isOn) { marker.GetNode().SetActive(isOn); });
    section.Get<TabGroup>().AddTab(tab);
    return panel;
}

// The range is 0 to `max`, so 0 to 1 unless a caller asks for more.
UiBuilder AddSlider(const UiBuilder& panel, std::string_view caption, std::string name, float max = 1) {
    return panel.Setting(caption).Slider(std::move(name), 0, max).Width(SliderWidth);
}

void AddWindTab(const UiBuilder& section) {
    const UiBuilder panel = AddTab(section, "Wind", "wind");
    auto& settings = panel.Add<WindTabSettings>();
    settings._enabledToggle = panel.Setting("Wind").Switch("WindSwitch");
    settings._forceSlider = AddSlider(panel, "Force", "WindForce");
    settings._directionSlider = AddSlider(panel, "Direction", "WindDirection");
}

// Rain and snow differ only in the type of their settings, which needs the three fields filled in
// here. The name also prefixes the names of the controls: "Rain" gives RainSwitch, RainIntensity
// and RainWindInfluence, so the two panels do not share one.
template <class Settings>
void AddPrecipitationTab(const UiBuilder& section, const std::string& name, std::string_view icon) {
    constexpr float GreatestWindInfluence = 2;
    const UiBuilder panel = AddTab(section, name, icon);
    auto& settings = panel.Add<Settings>();
    settings._enabledToggle = panel.Setting(name).Switch(name + "Switch");
    settings._intensitySlider = AddSlider(panel, "Intensity", name + "Intensity");
    settings._windInfluenceSlider = AddSlider(panel, "Wind influence", name + "WindInfluence", GreatestWindInfluence);
}

void AddWeatherTabs(const UiBuilder& column) {
    const UiBuilder section = column.Section("Weather", "Weather");
    section.Child("Tabs").Height(theme::TouchSize).Row();
    auto& tabs = section.Add<TabGroup>();
    AddWindTab(section);
    AddPrecipitationTab<RainTabSettings>(section, "Rain", "rain");
    AddPrecipitationTab<SnowTabSettings>(section, "Snow", "snow");
    // front() needs a group with at least one tab, so the default is chosen after the tabs are
    // added.
    tabs.DefaultTab = tabs.Tabs.front();
}

}  // namespace

void BuildEnvironmentSettings(const UiBuilder& column) {
    AddViewPicker(column);
    AddWeatherTabs(column);
}

}  // namespace plonx
