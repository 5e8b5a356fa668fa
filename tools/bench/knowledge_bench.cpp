/*
 * Times the conversion of the longest Russian knowledge page, joined to itself in one string;
 * running it with one copy and with ten shows how the cost grows with the length of the text.
 */
#include <algorithm>

#include <benchmark/benchmark.h>

#include "authored/tutorial/knowledge_pages.h"
#include "bench_game.h"
#include "game/tutorial/knowledge/content_creator.h"

namespace plonx {
namespace {

/// Converts the knowledge base's longest page, as a page is opened, N times over in one text.
void KnowledgePage(benchmark::State& state) {
    const auto& pages = tutorial::KnowledgePages()->tutorialAssetContainers.at(LanguageTutorial::Russian).Content;
    // Length here is the size of the raw text; among equals the first page wins, and the list must
    // not be empty, since the result is dereferenced.
    const auto longest = std::ranges::max_element(pages, {}, [](const auto& page) { return page.RowContent.size(); });
    std::string page;
    for (int i = 0; i < state.range(0); ++i) {
        page += longest->RowContent;
    }
    const std::string separator(3 * 40, '-');
    const auto known = [](std::string_view name) { return name == "icons/function_equipment"; };
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(TutorialPageConverter::Convert(page, separator, known));
    }
    state.counters["page_kb"] = static_cast<double>(page.size()) / 1024;
    state.SetLabel(longest->Name);
}
BENCHMARK(KnowledgePage)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plonx
