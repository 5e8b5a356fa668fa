/*
 * Opens the picker of looks for an object, taps its swatches and checks what the choice writes to
 * the object's library, to its followers and to the picker itself. Open and TapSwatch both run the
 * game on for a moment, so the checks see the picker once it has settled.
 */
#include "authored/catalogue/building/looks.h"
#include "authored/screens/hud/variant_picker.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/variants/sprites_changer_button_manager.h"
#include "harness/ui_test.h"

namespace plonx {
namespace {

class VariantPickerTest : public UiTest {
protected:
    VariantPickerTest() { UiRect::Of(Picker.GetNode()).SetAnchoredPosition({-600, 0}); }

    // Needs at least two looks, since the second is replaced. That one is blue and given no
    // colour, and the rest are red with a colour. Each call makes a new library, so followers and
    // the last choice do not carry over.
    void Open(std::size_t lookCount) {
        std::vector<Look> looks(lookCount, {{"playroom/block_red"}, colors::Red});
        looks[1] = {{"playroom/block_blue"}};
        Item.ObjectImagesDataLibrary = MakeLooks(looks);
        Picker.SetupButtons(Item);
        Run.RunFor(0.4f);
    }

    void TapSwatch(std::size_t index) {
        Tap(UiRect::Of(Picker.SpriteChangerButtons().at(index)->GetNode()).WorldCenter());
        Run.RunFor(0.4f);
    }

    ObjectData Item;
    SpritesChangerButtonManager& Picker =
        Instantiate(VariantPickerTemplate(), Root).RequireComponent<SpritesChangerButtonManager>();
};

TEST_F(VariantPickerTest, TapChoosesTheLookForTheObjectAndItsFollowersAndCloses) {
    Open(3);
    const auto follower = std::make_shared<ObjectImagesDataLibrary>();
    // Added after the picker is open, so the followers must be read when the swatch is tapped.
    Item.ObjectImagesDataLibrary->Childrens = {follower};
    TapSwatch(2);
    EXPECT_EQ(Item.ObjectImagesDataLibrary->LastUsedId, 2);
    EXPECT_EQ(follower->LastUsedId, 2);
    EXPECT_EQ(Picker.Image->Color, colors::Red);
    EXPECT_TRUE(Picker._checkmark->IsActiveSelf());
    EXPECT_FALSE(Picker.IsOpened());
    EXPECT_EQ(Picker.CanvasGroup->Alpha, 0);
    EXPECT_TRUE(Picker._initContainer->Children().empty());

    Open(3);
    TapSwatch(1);
    EXPECT_EQ(Picker.Image->ShownSprite()->Name(), "playroom/block_blue");
    EXPECT_FALSE(Picker._checkmark->IsActiveSelf());
}

TEST_F(VariantPickerTest, ShortRowFitsItsSwatchesAndALongOneScrolls) {
    const Node& arrow = *Picker.GetNode().FindDescendant("Right");
    // Read before the first opening, because a short row makes the content narrower.
    const float authoredWidth = Picker._content->Width();
    Open(10);
    EXPECT_LT(Picker._content->Width(), authoredWidth);
    EXPECT_FALSE(arrow.IsActiveSelf());

    Picker.CloseButtons();
    // Ten swatches fit and eleven do not. The second opening also has to bring back the full width
    // that the first one reduced.
    Open(11);
    EXPECT_EQ(Picker._content->Width(), authoredWidth);
    EXPECT_TRUE(arrow.IsActiveSelf());
    Picker.CloseButtons();
    EXPECT_FALSE(arrow.IsActiveSelf());
}

}  // namespace
}  // namespace plonx
