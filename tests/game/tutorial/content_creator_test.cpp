/*
 * Tests the converter that turns wiki HTML into the text renderer's tags, and then the authored
 * knowledge pages themselves. The converter tests feed short fragments through Convert and compare
 * the exact text, line ends included. The page tests compare the languages with each other, gather
 * the paths that menus, tools and onboarding steps open, and look each one up among the English
 * pages.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/tools/tool_catalogue.h"
#include "authored/tutorial/knowledge_pages.h"
#include "authored/tutorial/onboarding.h"
#include "game/functions_tools/tools/object_tools_libraries_container.h"
#include "game/hud/tools/tool_tips.h"
#include "game/objects/catalogue/objects_data_libraries.h"
#include "game/tutorial/knowledge/content_creator.h"

namespace plonx {
namespace {

// Only icons/star counts as an existing picture, so icons/moon serves as the unknown one.
const auto Known = [](std::string_view name) { return name == "icons/star"; };

std::string Convert(std::string_view page) {
    return TutorialPageConverter::Convert(page, "———", Known);
}

TEST(TutorialPageConverter, HeadingsRulesAndWikiLinksBecomeTheRenderersTags) {
    const std::string page =
        "<h1 class=\"sectionedit1\" id=\"tools\">Tools</h1>\n<div class=\"level1\">\n<p>\nSee "
        "<a href=\"/doku.php?id=kb:steel_rope\" class=\"wikilink1\" title=\"kb:steel_rope\" "
        "data-wiki-id=\"kb:steel_rope\">the rope</a>&#039;s page.<br/>\n</p>\n</div>\n<hr />\n";
    EXPECT_EQ(Convert(page),
              "<size=56><b>Tools</b></size>\n\n\nSee "
              "<link=kb:steel_rope><color=#FDD221><u>the rope</u></color></link>'s page.\n\n\n———\n");
}

TEST(TutorialPageConverter, AnAnimationParagraphBecomesAMarkerLineInAGap) {
    const std::string converted =
        Convert("<p>\n<img src=\"/_media/howto:07.gif\" class=\"media\" alt=\"\" />\n</p>\nEnd");
    // The marker carries the file name without its howto: prefix, and the indent of 33 spaces is
    // part of the exact text expected.
    const std::string marker = std::string(33, ' ') + "Play gif animation 07.gif";
    EXPECT_EQ(converted, "\n" + std::string(6, '\n') + marker + std::string(8, '\n') + "\nEnd");
}

TEST(TutorialPageConverter, PicturesTakeTheSizeThatTheLastOneAsks) {
    const std::string unknown = "<img src=\"/_media/kb:icons/moon.svg?w=64&amp;tok=1\" alt=\"\" />";
    const std::string known = "<img src=\"/_media/kb:icons/star.svg?w=64&amp;tok=1\" alt=\"\" />";
    struct Case {
        std::string Page;
        std::string Expected;
    };
    // The last picture sets the size for the whole page: a known one gives 500% and an unknown one
    // 600%, also to the pictures before it. An unknown picture still becomes a sprite tag. The kb:
    // prefix and the .svg ending are dropped from the name.
    for (const Case& test : {
             Case{unknown + "\n" + known,
                  "<size=500%><sprite name=\"icons/moon\"></size>\n<size=500%><sprite name=\"icons/star\"></size>"},
             Case{known + "\n" + unknown,
                  "<size=600%><sprite name=\"icons/star\"></size>\n<size=600%><sprite name=\"icons/moon\"></size>"},
             Case{"A " + known + " b", "A <size=500%><sprite name=\"icons/star\"></size> b"},
             // Without a query after the file name there is no picture to find.
             Case{"<img src=\"/_media/kb:icons/star.svg\" />", "<img src=\"/_media/kb:icons/star.svg\" />"},
         }) {
        SCOPED_TRACE(test.Page);
        EXPECT_EQ(Convert(test.Page), test.Expected);
    }
}

TEST(TutorialPageConverter, ALinkLeadsToThePartAfterItsLastColon) {
    EXPECT_EQ(TutorialPageConverter::LinkTarget("kb:tools:steel_rope"), "steel_rope");
    EXPECT_EQ(TutorialPageConverter::LinkTarget("howto:07.gif"), "07.gif");
    EXPECT_EQ(TutorialPageConverter::LinkTarget("plain"), "plain");
    // With nothing behind the last colon, the part before it is taken.
    EXPECT_EQ(TutorialPageConverter::LinkTarget("end:"), "end");
}

TEST(TutorialPageConverter, DisplayNamesAreCapitalsInEveryLanguage) {
    EXPECT_EQ(TutorialDisplayName("object_menu_overview"), "OBJECT MENU OVERVIEW");
    // Underscores become spaces, and capitals must work beyond ASCII, where changing single bytes
    // would damage the letters.
    EXPECT_EQ(TutorialDisplayName("zażółć_gęślą"), "ZAŻÓŁĆ GĘŚLĄ");
    EXPECT_EQ(TutorialDisplayName("съешь_ещё"), "СЪЕШЬ ЕЩЁ");
}

TEST(KnowledgePages, TheLanguagesListTheSamePagesAndEveryPageThatCodeOpensIsThere) {
    const auto& containers = tutorial::KnowledgePages()->tutorialAssetContainers;
    ASSERT_EQ(containers.size(), 3u);
    const auto& english = containers.at(LanguageTutorial::English).Content;
    std::set<int> types;
    std::set<std::string> paths;
    for (const auto& [language, container] : containers) {
        // Pages are compared by position, so each language needs the same order as well as the
        // same pages. The sizes are asserted first because the loop indexes every list by the
        // English count.
        ASSERT_EQ(container.Content.size(), english.size());
        for (size_t i = 0; i < english.size(); ++i) {
            EXPECT_EQ(container.Content[i].Type, english[i].Type) << english[i].Name;
            EXPECT_EQ(container.Content[i].Name, english[i].Name);
            EXPECT_FALSE(container.Content[i].RowContent.empty()) << english[i].Name;
        }
    }
    for (const TutorialAssetObject& page : english) {
        types.insert(static_cast<int>(page.Type));
        // Paths are compared as display names on both sides, so underscores and letter case make
        // no difference: save_and_quit finds a page named "Save and quit".
        paths.insert(TutorialDisplayName(page.Name));
    }
    EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5}));
    // A group's page names what is in it.
    const auto living = std::ranges::find(english, std::string("Living"), &TutorialAssetObject::Name);
    ASSERT_NE(living, english.end());
    EXPECT_NE(living->RowContent.find("Human"), std::string::npos);

    std::vector<std::string> wanted{"object_menu_overview", "location",         "graphics", "control", "sound", "save",
                                    "save_and_quit",        tutorial::HowtoPage};
    for (const auto& [group, library] : Catalogue().SpawnableLibrariesGroupDictionary()) {
        // A library left out of the spawn panel needs no page.
        if (library->ShowInSpawnPanel) {
            wanted.push_back(library->PathForTutorial);
        }
    }
    for (const ObjectToolsLibraryPtr& group : ToolCatalogue().DataLibrariesList) {
        wanted.push_back(group->PathForTutorial);
        // What the tool mode's help button opens.
        for (const ToolDataContainerPtr& entry : group->Tools) {
            // A null result means that the tool has no page to open, so nothing is looked up for
            // it.
            if (const std::string* path = ToolTips::TutorialPath(*entry->AbstractToolData())) {
                wanted.push_back(*path);
            }
        }
    }
    for (const TutorialSequencePtr& step : OnboardingScript()->TutorialSequences) {
        if (!step->TutorialPath.empty()) {
            wanted.push_back(step->TutorialPath);
        }
    }
    for (const std::string& path : wanted) {
        EXPECT_TRUE(paths.contains(TutorialDisplayName(path))) << path;
    }
}

TEST(KnowledgePages, TheLongestPageConvertsWhole) {
    const auto& english = tutorial::KnowledgePages()->tutorialAssetContainers.at(LanguageTutorial::English).Content;
    // Length is measured in bytes of the raw page, as that is what the patterns run over.
    const auto longest = std::ranges::max_element(english, {}, [](const auto& page) { return page.RowContent.size(); });
    // Many times over, so that a pattern that recurses for each character would show it.
    std::string page;
    for (int i = 0; i < 20; ++i) {
        page += longest->RowContent;
    }
    const std::string converted = Convert(page);
    EXPECT_EQ(converted.find("<p>"), std::string::npos);
    EXPECT_EQ(converted.find("<a href"), std::string::npos);
    // Finding a converted heading shows that the page came through, since empty output would pass
    // the two checks above.
    EXPECT_NE(converted.find("<size=56><b>"), std::string::npos);
}

}  // namespace
}  // namespace plonx
