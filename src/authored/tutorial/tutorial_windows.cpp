/*
 * Builds the tutorial's four windows: the knowledge base, the popup and the smaller hint that play
 * an animation, and the hub of pages with tabs. Each builder starts from Overlay, lays out a panel
 * and then wires the window's component to the nodes it switches, fills or listens to. Rows, pages
 * and tabs whose number depends on content are passed to the component as templates.
 * TutorialWindows registers the four builders under their window ids, which is the only way in
 * from outside.
 */
#include "authored/tutorial/tutorial_windows.h"

#include "authored/screens/kit/ui_builder.h"
#include "authored/tutorial/hint_animations.h"
#include "authored/tutorial/knowledge_pages.h"
#include "engine/ui/graphics/animated_image.h"
#include "game/input_ui/popups/link_toggle.h"
#include "game/tutorial/gif/auto_size_text.h"
#include "game/tutorial/gif/gif_popup.h"
#include "game/tutorial/hub/tutorial_hub.h"
#include "game/tutorial/knowledge/content_creator.h"
#include "game/tutorial/knowledge/open_buttons.h"
#include "game/tutorial/knowledge/tutorial_window.h"

namespace plonx::tutorial {
namespace {

/// Over the HUD and the guide, under the save screens' questions.
constexpr int WindowOrder = 170;
// Size of an animation in the popups and in the knowledge pages; the hub enlarges it.
constexpr Vec2 AnimationSize{480, 300};
// Width of the topic list and of its rows alike, so that a row fills the list exactly.
constexpr float ListWidth = 480;
/// Every window fits a screen of 4:3.
constexpr Vec2 WindowSize{1376, 920};
// Width of a page, of the view that shows it and of the hub's paging step. The three must stay
// equal, or pages come to rest off centre. It leaves (1376 - 1140) / 2 = 118 on each side for the
// arrows and borders.
constexpr float HubPageWidth = 1140;

// Names the window's root, stretches it over the screen and puts it in the windows' layer.
UiBuilder Overlay(Node& root, std::string name) {
    return UiBuilder(root).Named(std::move(name)).Fill().Floating().OnTop(WindowOrder);
}

/// What a window switches on and off: its panel and the shade behind it, which keeps touches off the game.
UiBuilder Shade(UiBuilder screen) {
    // Callers build the panel as a child of this node and set it as mainPanel, so hiding it hides
    // panel and backdrop together.
    const UiBuilder shade = screen.Child("Shade").Fill();
    shade.Backdrop();
    return shade;
}

/// The panel of the knowledge base and of the hub.
UiBuilder LargePanel(UiBuilder screen) {
    const UiBuilder panel = screen.Panel("MainPanel").Tint(theme::Ink).Size(WindowSize.x, WindowSize.y);
    panel.Outline(theme::Cell, theme::PanelRadius);
    return panel;
}

// Floating keeps the button in the corner even where the panel arranges its children in a column,
// as in BuildRoadSign.
UiBuilder CloseButton(UiBuilder panel) {
    return panel.IconButton("CloseButton", "close")
        .Size(theme::TouchSize, theme::TouchSize)
        .Floating()
        .At(Align::TopRight, {-theme::Gap, -theme::Gap});
}

// The animation that the knowledge base places among a page's text. It has no frame, unlike what
// AddPlayer makes, since it is not part of a popup.
TemplatePtr PlayerTemplate() {
    return Once([] {
        return MakeTemplate("AnimationPlayer", [](Node& root) {
            const UiBuilder player = UiBuilder(root).Size(AnimationSize.x, AnimationSize.y);
            player.Add<UiImage>().PreserveAspect = true;
            player.Add<AnimatedImage>();
        });
    });
}

// Sets the three fields through which a GifPopup plays its animation: the player, the frame round
// it and the collection it plays from. The player fills the frame, so a caller can resize the
// returned frame and the picture follows, as HubPageTemplate does.
UiBuilder AddPlayer(UiBuilder parent, GifPopup& popup) {
    const UiBuilder frame = parent.Child("Animation").Size(AnimationSize.x, AnimationSize.y).Fading();
    const UiBuilder player = frame.Child("Player").Fill();
    player.Add<UiImage>().PreserveAspect = true;
    popup.animatedImage = &player.Add<AnimatedImage>();
    popup._gifImage = frame;
    popup._gifContainer = HintAnimations();
    return frame;
}

// The name keeps 88 clear on the right for the arrow. The arrow's centred pivot lets it turn on
// the spot.
TemplatePtr FolderTemplate() {
    return Once([] {
        return MakeTemplate("KnowledgeFolder", [](Node& root) {
            const UiBuilder cell = UiBuilder(root).Size(ListWidth, 88).Background(theme::Cell).Clickable();
            auto& folder = cell.Add<TutorialFolderButton>();
            folder._button = cell;
            folder._name = cell.Label("", theme::BodyText).Fill({32, 88, 0, 0}).Aligned(Align::Left);
            folder._arrow = cell.Icon("chevron_left", 40, theme::Accent).At(Align::Right, {-32, 0}).Pivot({0.5f, 0.5f});
        });
    });
}

// An item's name starts at 56 where a folder's starts at 32, which shows that it belongs to the
// folder above. The row has the panel's own colour, and clipping holds its contents inside if its
// height changes.
TemplatePtr ItemTemplate() {
    return Once([] {
        return MakeTemplate("KnowledgeItem", [](Node& root) {
            const UiBuilder cell = UiBuilder(root).Size(ListWidth, 75).Background(theme::Ink).Clickable().Clipped();
            auto& item = cell.Add<ItemButton>();
            item._button = cell;
            item._name = cell.Label("", theme::SmallText).Fill({56, 72, 0, 0}).Aligned(Align::Left);
            item._arrow = cell.Icon("chevron_right", 32, theme::Accent).At(Align::Right, {-32, 0}).Pivot({0.5f, 0.5f});
        });
    });
}

// Header above, topics on the left, page on the right. The component receives the contents and the
// two row templates, and the list is left empty here for it to fill.
void BuildKnowledgeBase(Node& root) {
    const UiBuilder screen = Overlay(root, "TutorialWindow");
    auto& window = screen.Add<TutorialWindow>();
    const UiBuilder shade = Shade(screen);
    const UiBuilder panel = LargePanel(shade);
    window.mainPanel = shade;
    window.TutorialContents = KnowledgePages();
    window.folderFolderButton = FolderTemplate();
    window._itemButton = ItemTemplate();
    window.closeButton = CloseButton(panel);

    const UiBuilder header = panel.Child("Header").Dock(Align::Top, theme::TouchSize, 24);
    // The 144 on the right keeps the title out from under the close button, which floats over the
    // same corner.
    header.Row(theme::Gap).Padded({32, 144, 0, 0});
    window._homeButton = header.IconButton("HomeButton", "back").Size(theme::TouchSize, theme::TouchSize);
    header.Label("KNOWLEDGE BASE", theme::TitleText, theme::Accent).Named("Heading").Width(480).Aligned(Align::Left);
    window.Arrow = header.Icon("chevron_right", 40, theme::Muted);
    window.Title = header.Label("", theme::BodyText).Named("Title").Flex().Aligned(Align::Left);
    // One button for each language of the knowledge pages. The caption serves twice, as the
    // button's label and in its node name, for example "LanguageEN". Only the first entry spells
    // out std::pair; the others take their type from it.
    for (const auto& [language, caption] : {std::pair{LanguageTutorial::English, "EN"},
                                            {LanguageTutorial::Poland, "PL"},
                                            {LanguageTutorial::Russian, "RU"}}) {
        const UiBuilder button = header.Child(std::string("Language") + caption).Size(88, theme::TouchSize).Clickable();
        auto& switcher = button.Add<LanguageSwitchButton>();
        switcher._button = button;
        switcher._name = button.Label(caption, theme::BodyText).Fill().Tagged();
        switcher._language = language;
        switcher._tutorialWindow = &window;
    }

    // The top inset is the header's margin and height plus another 24 below it, so the body moves
    // down if TouchSize grows.
    const UiBuilder body = panel.Child("Body").Fill({32, 40, 24 + theme::TouchSize + 24, 32});
    // Across, 1376 less the insets of 32 and 40 leaves 1304. The list takes 480 and the gap 48, so
    // the page gets 776.
    body.Row(48).StretchChildren();
    const UiBuilder list = body.Scroller("Topics").Width(ListWidth);
    list.Content().Column(8).FitHeight();
    window._listContent = list.Content();

    const UiBuilder page = body.Scroller("Page").Flex();
    page.Content().Column(0, 24).FitHeight();
    const UiBuilder text = page.Content().Paragraph("", 28).Named("PageText").Tagged().TakesHits();
    // The creator sits on the text node itself and turns a page into text, pictures and players.
    // Its pictures come from KnowledgeSprites and must include those that KnowledgePages refers
    // to.
    auto& creator = text.Add<ContentCreator>();
    creator.text = text.Get<UiText>();
    creator.spriteAsset = KnowledgeSprites();
    creator.animatedImage = PlayerTemplate();
    creator.gifContainer = HintAnimations();
    window.content = creator;
    window.ScrollRect = page;
}

// Differs from the other windows in having no Shade: the backdrop is on the screen node, whose
// canvas group fades it together with the panel, while mainPanel is the panel alone.
void BuildRoadSign(Node& root) {
    const UiBuilder screen = Overlay(root, "PopupRoadSign").Fading();
    auto& popup = screen.Add<PopupRoadSign>();
    popup._canvasGroup = screen;
    screen.Backdrop();
    const UiBuilder panel = screen.Panel("MainPanel").Tint(theme::Ink).Width(880);
    panel.Column(24, 40).FitHeight();
    panel.Outline(theme::Accent, theme::PanelRadius);
    popup.mainPanel = panel;
    popup._title = panel.Label("", theme::TitleText, theme::Accent).Named("Title").Height(64);
    // The column stacks children in the order they are made, so this call has to stay between the
    // title and the description.
    AddPlayer(panel, popup);
    const UiBuilder description = panel.Label("", theme::BodyText).Named("Description");
    // The resizing component and the popup share one text: the popup writes the words and the
    // other fits them.
    auto& autoSize = description.Add<AutoSizeText>();
    autoSize.text = description.Get<UiText>();
    popup._description = description.Get<UiText>();
    const UiBuilder buttons = panel.Child("Buttons").Height(theme::TouchSize + 16).Row(theme::Gap);
    buttons.Aligned(Align::Center);
    const UiBuilder learn = buttons.Button("LearnMore", "Learn more").Width(300);
    auto& learnButton = learn.Add<BaseOpenTutorialButton>();
    learnButton._button = learn.Get<UiButton>();
    learnButton.tutorialType = TutorialType::Howto;
    popup.tutorialButton = learnButton;
    popup.actionButton = buttons.Button("GotIt", "Got it", theme::Accent).Width(300).Get<UiButton>();
    popup.closeButton = CloseButton(panel).Get<UiButton>();
}

// The short form of BuildRoadSign, with an animation and a button but no title or description. The
// popup's fields for those are left unset.
void BuildMicroHint(Node& root) {
    const UiBuilder screen = Overlay(root, "MicroHint");
    auto& hint = screen.Add<RoadSignGifAnimation>();
    const UiBuilder shade = Shade(screen);
    // The panel is wider than the animation by its own padding: 480 + 80 = 560, less 40 on each
    // side, leaves exactly 480.
    const UiBuilder panel = shade.Panel("MainPanel").Tint(theme::Ink).Width(AnimationSize.x + 80);
    panel.Column(theme::Gap, 40).FitHeight();
    panel.Outline(theme::Accent, theme::PanelRadius);
    hint.mainPanel = shade;
    AddPlayer(panel, hint);
    hint.closeButton = panel.Button("CloseHint", "Close").Height(theme::TouchSize).Get<UiButton>();
}

// One page of the hub, with its animation a fifth larger than elsewhere: 576 by 360. At 640 high
// it fits the 660 of the scrolling view.
TemplatePtr HubPageTemplate() {
    return Once([] {
        return MakeTemplate("HubPage", [](Node& root) {
            const UiBuilder page = UiBuilder(root).Size(HubPageWidth, 640).Column(theme::Gap, 24);
            auto& popup = page.Add<GifPopup>();
            popup._title = page.Label("", theme::TitleText, theme::Accent).Named("Title").Height(64);
            AddPlayer(page, popup).Size(AnimationSize.x * 1.2f, AnimationSize.y * 1.2f);
            popup._description =
                page.Paragraph("", theme::BodyText).Named("Description").Aligned(Align::Center).Get<UiText>();
        });
    });
}

// Takes the place of an ordinary page, so it must have the same size as HubPageTemplate's or the
// paging would drift. It has a button where the others have an animation.
TemplatePtr VideoPageTemplate() {
    return Once([] {
        return MakeTemplate("HubVideoPage", [](Node& root) {
            const UiBuilder page = UiBuilder(root).Size(HubPageWidth, 640).Column(32, 120);
            auto& popup = page.Add<ImitateGifPopup>();
            popup._title = page.Label("MORE VIDEOS", theme::TitleText, theme::Accent).Named("Title").Height(64);
            page.Paragraph("Watch longer videos of what you can build and break.", theme::BodyText)
                .Aligned(Align::Center);
            popup._button = page.Button("WatchVideos", "Watch videos", theme::Accent).Width(400).Get<UiButton>();
        });
    });
}

// A square with a number. The toggle has no colours of its own here; the handler below paints the
// tab.
TemplatePtr TabTemplate() {
    return Once([] {
        return MakeTemplate("HubTab", [](Node& root) {
            const UiBuilder tab = UiBuilder(root).Size(theme::TouchSize, theme::TouchSize).Background(theme::Cell);
            auto& toggle = tab.Add<TutorialHubToggle>();
            toggle._numberPage = tab.Label("", theme::BodyText).Fill().Get<UiText>();
            auto& background = tab.Get<UiImage>();
            // The handler holds the image by reference, which works because image and toggle are
            // on the same node and go together. The tab is built in the colour for off, so it
            // looks right before the first change arrives.
            toggle.OnValueChanged.Subscribe(
                &toggle, [&background](bool on) { background.Color = on ? theme::Accent : theme::Cell; });
        });
    });
}

// Lays out an empty frame: the component adds the pages to the scrolling row and the tabs to the
// strip below, from the templates set at the end.
void BuildHub(Node& root) {
    const UiBuilder screen = Overlay(root, "TutorialHub");
    auto& hub = screen.Add<TutorialHub>();
    const UiBuilder shade = Shade(screen);
    const UiBuilder panel = LargePanel(shade);
    hub.mainPanel = shade;
    hub.closeButton = CloseButton(panel).Get<UiButton>();
    const UiBuilder pages = panel.Scroller("Pages", Axis::Horizontal).Size(HubPageWidth, 660).At(Align::Top, {0, -104});
    // The arrows and tabs do the paging, so the bar goes: the view first lets go of it, and then
    // its node is hidden.
    pages.Get<ScrollView>().HorizontalBar = nullptr;
    pages.Find("Scrollbar").Hidden();
    hub._scroll = pages;
    // No space between pages, so that page n begins at n times the page width: the third, n = 2,
    // at 2280. A gap here would have to be added to the paging step as well.
    hub._horizontalLayoutGroup = &pages.Content().Row(0).Get<StackLayout>();
    hub._leftButton = panel.IconButton("PreviousPage", "chevron_left")
                          .At(Align::Left, {8, 40})
                          .Size(theme::TouchSize - 16, 160)
                          .Get<UiButton>();
    hub._rightButton = panel.IconButton("NextPage", "chevron_right")
                           .At(Align::Right, {-8, 40})
                           .Size(theme::TouchSize - 16, 160)
                           .Get<UiButton>();
    hub._leftBorder = panel.Child("LeftBorder")
                          .Size(4, 600)
                          .At(Align::Left, {(WindowSize.x - HubPageWidth) / 2 - 8, 40})
                          .Background(theme::Cell, 2);
    hub._rightBorder = panel.Child("RightBorder")
                           .Size(4, 600)
                           .At(Align::Right, {-(WindowSize.x - HubPageWidth) / 2 + 8, 40})
                           .Background(theme::Cell, 2);
    // The strip is as wide as its tabs and is anchored at the bottom middle, so any number of them
    // stays centred.
    const UiBuilder tabs =
        panel.Child("Tabs").Height(theme::TouchSize).At(Align::Bottom, {0, 32}).Row(theme::Gap).FitWidth();
    hub._buttonsParent = tabs;
    // The group sits on the tabs' parent so that one tab can be on at a time.
    hub._toggleGroup = &tabs.Add<ToggleGroup>();
    // The tab of the video page uses the same template, so it looks like the rest.
    hub._tutorialHubToggle = TabTemplate();
    hub._youtubeToggle = TabTemplate();
    hub._gifPopup = HubPageTemplate();
    hub._youtubePanel = VideoPageTemplate();
    hub._bytesGifContainer = HintAnimations();
    hub._widthGifPanel = HubPageWidth;
}

}  // namespace

// Each call returns a new table, while the templates inside are wrapped in Once. The name given to
// MakeTemplate repeats the one that the builder passes to Overlay; keep the two alike.
std::shared_ptr<WindowStaticData> TutorialWindows() {
    auto data = std::make_shared<WindowStaticData>();
    data->Windows.Add(WindowId::TutorialWindow,
                      Once([] { return MakeTemplate("TutorialWindow", BuildKnowledgeBase); }));
    data->Windows.Add(WindowId::RoadSignTutorialPopup,
                      Once([] { return MakeTemplate("PopupRoadSign", BuildRoadSign); }));
    data->Windows.Add(WindowId::RoadSignTutorialMicroHint,
                      Once([] { return MakeTemplate("MicroHint", BuildMicroHint); }));
    data->Windows.Add(WindowId::GifHub, Once([] { return MakeTemplate("TutorialHub", BuildHub); }));
    return data;
}

}  // namespace plonx::tutorial
