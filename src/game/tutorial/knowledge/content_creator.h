#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/pointer/pointer_event.h"
#include "game/common/prelude.h"
#include "game/tutorial/gif/bytes_gif_container.h"

namespace engine {
class AnimatedImage;
class UiText;
}  // namespace engine

namespace plonx {

class UITutorialTutorialFactory;

/// Turns a page of the knowledge base, as wiki-style HTML, into the text renderer's tags.
class TutorialPageConverter {
public:
    static constexpr int BaseSize = 600;
    static constexpr int LocationSize = 500;
    static constexpr std::string_view GifMarker = "Play gif animation";

    /// `separator` stands for a rule; `isKnownSprite` tells the page's own pictures from others.
    static std::string Convert(std::string_view content, const std::string& separator,
                               const std::function<bool(std::string_view)>& isKnownSprite);
    /// The size, in percent, of the page's pictures: the last picture decides.
    static int ImageSize(std::string_view content, const std::function<bool(std::string_view)>& isKnownSprite);
    /// The name of the picture of one `<img>` and where the tag ends, if the line holds one.
    struct ImageMatch {
        size_t Begin = 0;
        size_t End = 0;
        std::string Name;
    };
    static std::vector<ImageMatch> FindImages(std::string_view line);
    /// What a link leads to: the part after its last ":".
    static std::string LinkTarget(std::string_view id);
};

/// Shows the page in its text, with a player over each animation's marker line, and follows the page's links.
class ContentCreator final : public Component, public PointerHandler {
public:
    /// Takes hits, so that its links can be tapped.
    Ref<UiText> text;
    /// The names of the pictures that pages show inline.
    std::vector<std::string> spriteAsset;
    /// Has an `AnimatedImage` on its root.
    TemplatePtr animatedImage;
    BytesGifContainerPtr gifContainer;

    void Construct(Container& container) override;

    void SetRawContent(const std::string& content);
    /// Makes a player for each animation of the page, on its marker's line.
    void SetGif();

    const std::vector<Ref<AnimatedImage>>& GifElements() const { return _gifElements; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Start() override;
    void Update() override;
    const std::string& Separator();
    /// Puts each player on the line of its marker as the text is now laid out.
    void PlaceGifs();

    std::map<std::string, SpritePtr, std::less<>> _sprites;
    UITutorialTutorialFactory* _uiTutorialFactory = nullptr;
    std::vector<Ref<AnimatedImage>> _gifElements;
    int _lineSymbolCount = 0;
    std::string _separator;
    float _separatorWidth = 0;
    /// The page as it came, to set again at another width.
    std::string _rawContent;
    std::string _spacePattern = std::string(33, ' ');
    Vec2 _placedFor{-1, -1};
};

}  // namespace plonx
