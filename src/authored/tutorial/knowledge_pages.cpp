/*
 * Writes the pages of the in-game knowledge base as HTML, in English, Polish and Russian. Small
 * helpers make the headings, paragraphs, links and pictures, and page functions join them into
 * whole pages. Pages lists every page once, as a type, a name and a function that writes its body;
 * some come from the object and tool catalogues and the rest are written out here. KnowledgePages
 * then calls each body once per language and files the results by language. The order within Pages
 * matters, because a tool's own page is skipped when its name is already taken.
 */
#include "authored/tutorial/knowledge_pages.h"

#include <algorithm>
#include <array>

#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/tools/tool_catalogue.h"
#include "authored/tutorial/hint_animations.h"
#include "engine/core/per_run.h"
#include "fmt/format.h"
#include "game/functions_tools/joints/spawnable_tool_data.h"
#include "game/functions_tools/tools/object_tools_libraries_container.h"
#include "game/hud/tools/tool_tips.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/catalogue/objects_data_libraries.h"

namespace plonx::tutorial {
namespace {

using enum LanguageTutorial;
// KnowledgePages makes one container for each language in this list. A further language also needs
// a text in Words and a case in Words::In.
constexpr std::array Languages{English, Poland, Russian};

/// One text in the three languages.
struct Words {
    const char* En;
    const char* Pl;
    const char* Ru;

    std::string In(LanguageTutorial language) const {
        // Whatever is neither English nor Poland gets the Russian text, so there is no error for a
        // language without a case of its own.
        return language == English ? En : (language == Poland ? Pl : Ru);
    }
};

std::string Heading(const std::string& id, const std::string& title) {
    return fmt::format("<h1 class=\"sectionedit1\" id=\"{}\">{}</h1>\n", id, title);
}

/// A paragraph and the blank line after it.
std::string Paragraph(const std::string& text) {
    // The text goes in as it is, without escaping. Callers depend on that to put links and line
    // breaks inside a paragraph, so a plain text with "<" or "&" must be escaped before it gets
    // here.
    return fmt::format("<div class=\"level1\"><p>{}</p>\n</div>\n", text);
}

// `page` is a page's name without the "kb:" prefix, which is added here in all three places.
std::string Link(const std::string& page, const std::string& text) {
    return fmt::format(
        "<a href=\"/doku.php?id=kb:{0}\" class=\"wikilink1\" title=\"kb:{0}\" data-wiki-id=\"kb:{0}\">{1}</a>", page,
        text);
}

// `name` is one of the animation names from hint_animations.h, such as "01.gif", which is also the
// GifPath of that animation.
std::string Animation(const char* name) {
    return fmt::format("<p>\n<img src=\"/_media/howto:{}\" class=\"media\" alt=\"\" />\n</p>\n", name);
}

// `sprite` has neither prefix nor extension: "icons/function_equipment" becomes
// "kb:icons/function_equipment.svg".
std::string Picture(const std::string& sprite) {
    return fmt::format("<p><img src=\"/_media/kb:{}.svg?w=64&amp;tok=1\" class=\"media\" alt=\"\" /></p>\n", sprite);
}

std::string Rule() {
    return "<hr />\n\n";
}

const Words SeeAlso{"See also:", "Zobacz też:", "См. также:"};
const Words Home{"Back to the start of the knowledge base", "Wróć na początek bazy wiedzy",
                 "Назад к началу базы знаний"};

// Closes each page but the start page, which is the one that this link leads to.
std::string Footer(LanguageTutorial language) {
    return Rule() + Paragraph(SeeAlso.In(language) + " " + Link(HowtoPage, Home.In(language)));
}

// The name is the same in all languages; only the body differs. Body runs after Pages has
// returned, so it must hold its data by value and never refer to a local variable of Pages.
struct PageText {
    TutorialType Type;
    std::string Name;
    std::function<std::string(LanguageTutorial)> Body;
};

// Lists the names of the group's items in catalogue order, between an introduction and the drag
// animation.
std::string GroupPage(const ObjectsDataLibrary& group, LanguageTutorial language) {
    static const Words Intro{"Everything in this group can be dragged out of the Library. It holds:",
                             "Wszystko z tej grupy można wyciągnąć z Biblioteki. Znajdziesz tu:",
                             "Всё из этой группы можно вытащить из Библиотеки. В ней есть:"};
    static const Words How{"Press an item and slide it into the world. Watch how:",
                           "Naciśnij przedmiot i przesuń go do świata. Zobacz jak:",
                           "Нажмите на предмет и перетащите его в мир. Вот как:"};
    std::string names;
    for (const ObjectDataContainerPtr& item : group.Data) {
        // An item may come without ObjectData, and then the container's own name stands in.
        const std::string& name = item->ObjectData ? item->ObjectData->Name : item->Name;
        // Nameless items are left out, since they would leave two commas in a row.
        if (!name.empty()) {
            // The comma goes before each name but the first, so nothing has to be trimmed at the
            // end: "A", then "A, B".
            names += (names.empty() ? "" : ", ") + name;
        }
    }
    const std::string title(ToObjectGroupName(group.Group));
    return Heading(group.PathForTutorial, title) + Paragraph(Intro.In(language) + " " + names + ".") +
           Paragraph(How.In(language)) + Animation(DragAnimation) + Footer(language);
}

// Works like GroupPage, but takes each tool's name as it is and shows no animation. The group's
// PathForTutorial serves as both the heading's id and its text, in every language.
std::string ToolGroupPage(const ObjectToolsLibrary& group, LanguageTutorial language) {
    static const Words Intro{
        "Tap a tool of this group to switch to it. Tools:", "Stuknij narzędzie z tej grupy, aby je wybrać. Narzędzia:",
        "Коснитесь инструмента этой группы, чтобы выбрать его. Инструменты:"};
    std::string names;
    for (const ToolDataContainerPtr& tool : group.Tools) {
        names += (names.empty() ? "" : ", ") + tool->Name;
    }
    return Heading(group.PathForTutorial, group.PathForTutorial) + Paragraph(Intro.In(language) + " " + names + ".") +
           Footer(language);
}

/// The page that the help button of the tool mode opens while the tool is in use.
std::string ToolPage(const AbstractToolData& tool, const std::string& id, LanguageTutorial language) {
    static const Words Tapped{"Tap an object to fix it in place with this tool.",
                              "Stuknij obiekt, aby przymocować go tym narzędziem.",
                              "Коснитесь объекта, чтобы закрепить его этим инструментом."};
    static const Words Joined{
        "Hold a finger on one object, slide it to another and lift it: the tool joins the two.",
        "Przytrzymaj palec na jednym obiekcie, przesuń go na drugi i podnieś: narzędzie połączy oba.",
        "Удерживайте палец на одном объекте, проведите к другому и отпустите: инструмент соединит их."};
    static const Words Undo{"Every joint can be taken back with the undo list on the right.",
                            "Każde połączenie można cofnąć listą po prawej.",
                            "Любое соединение можно отменить списком справа."};
    // The pointer form of the cast gives null for other kinds of tool instead of throwing. The
    // result picks the general text and decides whether the rope animation is shown.
    const bool connecting = dynamic_cast<const SpawnableConnectingToolData*>(&tool) != nullptr;
    const std::string_view tip = ToolTips::For(tool).AttachTheBeginning;
    // The tool's own tip is used for English only. The other languages, and English when the tip
    // is empty, get the general text for joining or tapping. For example, a connecting tool with a
    // tip shows that tip in English and `Joined` in Polish.
    std::string text =
        language == English && !tip.empty() ? std::string(tip) : (connecting ? Joined : Tapped).In(language);
    std::string page = Heading(id, UpperCase(tool.Name)) + Paragraph(text) + Paragraph(Undo.In(language));
    if (connecting) {
        page += Animation(RopeAnimation);
    }
    return page + Footer(language);
}

// Covers pages with one title and one text. The picture goes above the text and the animation
// below it, and an empty `picture` or a null `animation` leaves that part out.
std::string Simple(const std::string& id, const Words& title, const Words& text, LanguageTutorial language,
                   const char* animation = nullptr, const std::string& picture = {}) {
    std::string page = Heading(id, title.In(language));
    if (!picture.empty()) {
        page += Picture(picture);
    }
    page += Paragraph(text.In(language));
    if (animation) {
        page += Animation(animation);
    }
    return page + Footer(language);
}

// Collects the pages without writing any of their text yet. The groups and tools are read from the
// catalogues when this runs, so those must be filled by then.
std::vector<PageText> Pages() {
    std::vector<PageText> pages;
    for (const auto& [group, library] : Catalogue().SpawnableLibrariesGroupDictionary()) {
        // Groups that are not shown in the spawn panel get no page, and neither do groups without
        // a path, since the path becomes the page's name.
        if (!library->ShowInSpawnPanel || library->PathForTutorial.empty()) {
            continue;
        }
        // Works on a copy, so the library keeps its path with the spaces: "big things" is filed as
        // "big_things".
        std::string name = library->PathForTutorial;
        std::ranges::replace(name, ' ', '_');
        // Captures `library` by copy, because the loop variable is gone when the body is written.
        pages.push_back(
            {TutorialType::Library, name, [library](LanguageTutorial l) { return GroupPage(*library, l); }});
    }
    pages.push_back({TutorialType::Locations, "location", [](LanguageTutorial l) {
                         return Simple("location", {"LOCATION", "LOKACJA", "ЛОКАЦИЯ"},
                                       {"Each location has its own ground, sky and weather. Pick another one in the "
                                        "settings; what you placed stays where it was.",
                                        "Każda lokacja ma własny grunt, niebo i pogodę. Wybierz inną w ustawieniach; "
                                        "to, co postawiłeś, zostaje na miejscu.",
                                        "У каждой локации своя земля, небо и погода. Выберите другую в настройках; "
                                        "всё, что вы поставили, останется на месте."},
                                       l);
                     }});
    // Put together by hand instead of with Simple, because a second paragraph with a link follows
    // the animation.
    pages.push_back(
        {TutorialType::ObjectMenu, "object_menu_overview", [](LanguageTutorial l) {
             static const Words Title{"OBJECT MENU OVERVIEW", "PRZEGLĄD MENU OBIEKTU", "ОБЗОР МЕНЮ ОБЪЕКТА"};
             static const Words Text{
                 "Tap anything you placed and its menu opens along the bottom of the screen. Each button "
                 "is a function: freeze, copy, equip, walk and more. Folders hold a few at once.",
                 "Stuknij dowolną postawioną rzecz, a na dole ekranu otworzy się jej menu. Każdy przycisk "
                 "to funkcja: zamroź, kopiuj, wyposaż, idź i inne. Foldery mieszczą kilka naraz.",
                 "Коснитесь любого предмета, и внизу экрана откроется его меню. Каждая кнопка — функция: "
                 "заморозить, копировать, снарядить, идти и другие. Папки содержат несколько сразу."};
             static const Words Hold{
                 "Hold a finger on a switch that is off to read its name. Or watch "
                 "the ",
                 "Przytrzymaj palec na wyłączonym przełączniku, aby przeczytać jego "
                 "nazwę. Albo obejrzyj ",
                 "Удерживайте палец на выключенном переключателе, чтобы прочитать его "
                 "название. Или посмотрите "};
             static const Words Short{"short hint", "krótką podpowiedź", "короткую подсказку"};
             // Link adds "kb:" to whatever it gets, so this one points to "kb:howto:02.gif", an
             // animation and not a page.
             return Heading("object_menu_overview", Title.In(l)) + Picture("icons/function_equipment") +
                    Paragraph(Text.In(l)) + Animation(MenuAnimation) + Rule() +
                    Paragraph(Hold.In(l) + Link(std::string("howto:") + MenuAnimation, Short.In(l)) + ".") + Footer(l);
         }});
    // Each entry is a page name with its title and its text. The names equal the icon names of the
    // rows in the settings popup, except for the location row, whose page is added above.
    const std::array<std::pair<std::string, std::pair<Words, Words>>, 5> settings{{
        {"graphics",
         {{"GRAPHICS", "GRAFIKA", "ГРАФИКА"},
          {"Choose how sharp and how busy the world looks. Lower settings keep the game smooth on older phones.",
           "Wybierz, jak ostry i bogaty jest świat. Niższe ustawienia pomagają starszym telefonom.",
           "Выберите, насколько чётким и насыщенным будет мир. Низкие настройки помогают старым телефонам."}}},
        {"control",
         {{"CONTROL", "STEROWANIE", "УПРАВЛЕНИЕ"},
          {"Set the size of the interface and how the camera follows your fingers.",
           "Ustaw rozmiar interfejsu i to, jak kamera podąża za palcami.",
           "Настройте размер интерфейса и то, как камера следует за пальцами."}}},
        {"sound",
         {{"SOUND", "DŹWIĘK", "ЗВУК"},
          {"Turn the music and the sounds of the world up or down.", "Podgłośnij lub wycisz muzykę i dźwięki świata.",
           "Сделайте музыку и звуки мира громче или тише."}}},
        {"save",
         {{"SAVE", "ZAPIS", "СОХРАНЕНИЕ"},
          {"Keep what you built under a name and open it again later from the main menu.",
           "Zachowaj to, co zbudowałeś, pod nazwą i otwórz później z menu głównego.",
           "Сохраните построенное под именем и откройте позже из главного меню."}}},
        {"save_and_quit",
         {{"SAVE AND QUIT", "ZAPISZ I WYJDŹ", "СОХРАНИТЬ И ВЫЙТИ"},
          {"Save the location and return to the main menu, or leave without saving.",
           "Zapisz lokację i wróć do menu głównego albo wyjdź bez zapisu.",
           "Сохраните локацию и вернитесь в главное меню или выйдите без сохранения."}}},
    }};
    for (const auto& [name, texts] : settings) {
        // `name` and `texts` are copied into the function because the array ends with this call.
        // The copied Words hold only pointers to string literals, which stay valid.
        pages.push_back({TutorialType::Settings, name,
                         [name, texts](LanguageTutorial l) { return Simple(name, texts.first, texts.second, l); }});
    }
    // The tool groups come before the single tools, so that the check for taken names below also
    // sees the groups' pages.
    for (const ObjectToolsLibraryPtr& group : ToolCatalogue().DataLibrariesList) {
        if (group->PathForTutorial.empty()) {
            continue;
        }
        std::string name = group->PathForTutorial;
        std::ranges::replace(name, ' ', '_');
        pages.push_back({TutorialType::Tools, name, [group](LanguageTutorial l) { return ToolGroupPage(*group, l); }});
    }
    // A second pass over the same groups, including those without a page of their own, whose tools
    // can still have one.
    for (const ObjectToolsLibraryPtr& group : ToolCatalogue().DataLibrariesList) {
        for (const ToolDataContainerPtr& entry : group->Tools) {
            const ToolDataPtr tool = entry->AbstractToolData();
            // Null when the entry has no tool data or the tool has no path. Both cases are skipped
            // below, together with an empty path.
            const std::string* path = tool ? ToolTips::TutorialPath(*tool) : nullptr;
            if (!path || path->empty() ||
                std::ranges::any_of(pages, [&](const PageText& p) { return p.Name == *path; })) {
                continue;
            }
            // The path is copied into `id`, so the function doesn't depend on the string that
            // `path` points to.
            pages.push_back({TutorialType::Tools, *path,
                             [tool, id = *path](LanguageTutorial l) { return ToolPage(*tool, id, l); }});
        }
    }
    // The two pages from here on are added after the check for taken names, so a tool's path is
    // not compared with theirs.
    pages.push_back(
        {TutorialType::Howto, HowtoPage, [](LanguageTutorial l) {
             static const Words Title{"P.L.O.N.X. KNOWLEDGE BASE", "BAZA WIEDZY P.L.O.N.X.", "БАЗА ЗНАНИЙ P.L.O.N.X."};
             static const Words Text{"Everything about the sandbox, topic by topic. Start with these:",
                                     "Wszystko o piaskownicy, temat po temacie. Zacznij od tych:",
                                     "Всё о песочнице, тема за темой. Начните с этих:"};
             static const Words Menu{"The object menu", "Menu obiektu", "Меню объекта"};
             static const Words Shoot{"Shooting", "Strzelanie", "Стрельба"};
             // Has no footer, because the footer's link would lead back to this same page.
             return Heading("kb", Title.In(l)) + Paragraph(Text.In(l)) +
                    Paragraph(Link("object_menu_overview", Menu.In(l)) + "<br/>\n" + Link(ShootingPage, Shoot.In(l))) +
                    Rule() + Animation(DragAnimation);
         }});
    // The start page links here by ShootingPage, so the link and this entry must go on using the
    // same constant.
    pages.push_back({TutorialType::Howto, ShootingPage, [](LanguageTutorial l) {
                         return Simple("shooting", {"SHOOTING", "STRZELANIE", "СТРЕЛЬБА"},
                                       {"Put a gun in a character's hand, hold the character with one finger and tap "
                                        "beside it with a second finger. On a keyboard, Space fires too.",
                                        "Włóż broń postaci do ręki, przytrzymaj postać jednym palcem i stuknij obok "
                                        "drugim. Na klawiaturze strzela też spacja.",
                                        "Дайте персонажу оружие, удерживайте его одним пальцем и коснитесь рядом "
                                        "вторым. На клавиатуре стреляет и пробел."},
                                       l, ShotAnimation);
                     }});
    return pages;
}

}  // namespace

// Built inside Once, so callers share one finished list. The set of pages is made a single time
// before the loop, which gives each language the same pages in the same order.
TutorialContentsPtr KnowledgePages() {
    return Once([] {
        auto list = std::make_shared<TutorialAssetContainerList>();
        const std::vector<PageText> pages = Pages();
        for (const LanguageTutorial language : Languages) {
            TutorialAssetContainer& container = list->tutorialAssetContainers[language];
            container.Language = language;
            for (const PageText& page : pages) {
                // This is where a page's text is really written: each Body runs three times, once
                // for each language.
                container.Content.push_back({language, page.Type, page.Name, page.Body(language)});
            }
        }
        return TutorialContentsPtr(std::move(list));
    });
}

// Holds the name that the object menu page passes to Picture, in the same spelling. It is the only
// picture in these pages, and a change to one of the two strings has to be made in the other.
const std::vector<std::string>& KnowledgeSprites() {
    return Once([] { return std::vector<std::string>{"icons/function_equipment"}; });
}

}  // namespace plonx::tutorial
