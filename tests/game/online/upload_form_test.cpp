/*
 * Tests the publishing form of a mod: framing and cutting its picture, taking a picture from a
 * folder, and checking the texts. The picture tests build the screen by hand and use two-coloured
 * textures, so that one pixel tells which part of the source a cut came from. A picture enters
 * through the picker, the scaler turns its scale into a count of source pixels, and the cutter
 * copies that block out at the size asked for. Size fitting and validation run from tables without
 * a screen.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "authored/screens/kit/ui_builder.h"
#include "engine/render/textures/image_codec.h"
#include "engine/storage/storage.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/online/mods/mod_data.h"
#include "game/online/publishing/window/add_mode_screen.h"
#include "game/online/publishing/window/picture_editing.h"
#include "harness/finish.h"
#include "harness/ui_test.h"

namespace plonx {
namespace {

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};

/// Red on the left half, blue on the right.
TexturePtr HalvedPicture(int width, int height) {
    TexturePtr texture = Texture::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            texture->SetPixel(x, y, x < width / 2 ? Red : Blue);
        }
    }
    return texture;
}

// Wires picker, scaler and cutter to one picture node, so a texture given to the picker is the one
// the cutter reads. A test calls Show before it cuts, because the constructor leaves the picture
// without a texture.
class PictureFrame : public UiTest {
protected:
    PictureFrame() {
        const UiBuilder screen(Root);
        // The frame is 553 units wide because a 512 pixel cut at the largest scale, 1.08, covers
        // 512 * 1.08 = 552.96 units. The scales in the tests are built on the same factor.
        const UiBuilder viewport = screen.Child("Viewport").Size(553, 553);
        auto& pan = viewport.Add<ScrollView>();
        const UiBuilder picture = viewport.Picture("Picture");
        pan.Viewport = viewport;
        pan.Content = picture;
        Scaler = picture.Add<PictureScaler>();
        Scaler->_scrollMove = pan;
        Scaler->_rectTransform = picture;
        Scaler->_scrollLocker = screen.Button("Locker", "");
        Cutter = viewport.Add<PictureCutter>();
        Cutter->_pictureScaler = Scaler;
        Cutter->_image = picture;
        Picker = screen.Add<ImagePicker>();
        Picker->_image = picture;
        Picker->_pickImageButton = screen.Button("Pick", "");
        Picker->_selectStyle = {.Color = Color{1, 1, 0, 1}, .Text = "FROM GALLERY"};
        Picker->_deleteStyle = {.Color = Color{1, 0, 0, 1}, .Text = "USE THE PREVIEW"};
        Run.RunFrame();
    }

    void Show(const TexturePtr& texture, float scale, Vec2 anchored = {}) {
        // Init comes first, so the scale and position set below are the ones in force when the
        // test cuts.
        Picker->Init(Sprite::FromTexture(texture));
        Node& picture = Cutter->_image->GetNode();
        picture.SetLocalScale({scale, scale, 1});
        UiRect::Of(picture).SetAnchoredPosition(anchored);
    }

    Ref<PictureScaler> Scaler;
    Ref<PictureCutter> Cutter;
    Ref<ImagePicker> Picker;
};

TEST_F(PictureFrame, TheCutIsAlwaysTheSideAskedForAndStaysOnThePicture) {
    // A square picture at its smallest scale is framed whole, and still goes up at 512.
    const TexturePtr square = HalvedPicture(1000, 1000);
    // The scale is 0.55296, at which 1000 pixels span 552.96 units and just fill the frame. The
    // cut therefore shrinks the whole picture: its columns 10 and 500 come from about 20 and 977,
    // on either side of the colour change at 500.
    Show(square, 512.0f / 1000 * 1.08f);
    EXPECT_EQ(Scaler->GetScaledSize({512, 512}), Vec2(1000, 1000));
    TexturePtr cut = Cutter->CutTexture({512, 512});
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Size(), Vec2(512, 512));
    EXPECT_EQ(cut->Pixel(10, 10), Red);
    EXPECT_EQ(cut->Pixel(500, 10), Blue);

    // At the largest scale the frame holds 512 of its pixels, from the middle.
    Show(square, 1.08f);
    EXPECT_EQ(Scaler->GetScaledSize({512, 512}), Vec2(512, 512));
    cut = Cutter->CutTexture({512, 512});
    // The block starts at (1000 - 512) / 2 = 244, so columns 10 and 500 of the cut are columns 254
    // and 744 of the picture.
    EXPECT_EQ(cut->Pixel(10, 10), Red);
    EXPECT_EQ(cut->Pixel(500, 10), Blue);

    // Panned past either edge, the frame stops at it instead of reading past the picture.
    Show(square, 1.08f, {2000, -2000});
    cut = Cutter->CutTexture({512, 512});
    EXPECT_EQ(cut->Pixel(0, 0), Red);
    EXPECT_EQ(cut->Pixel(0, 511), Red);
    // The start of the block is held between 0 and 1000 - 512 = 488. A positive pan runs into 0
    // and a negative one into 488, on each axis by itself.
    EXPECT_EQ(PictureCutter::Block(*square, {512, 512}, {2000, -2000}, {1.08f, 1.08f}, {1000, 1000}),
              (PixelRect{0, 488, 512, 512}));
    EXPECT_EQ(PictureCutter::Block(*square, {512, 512}, {-2000, 0}, {1.08f, 1.08f}, {1000, 1000}).X, 488);

    // The reset button brings the picture back to the middle at its largest scale.
    Show(square, 0.6f, {120, -40});
    Scaler->ResetScale();
    EXPECT_EQ(UiRect::Of(Cutter->_image->GetNode()).AnchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(Scaler->GetScaledSize({512, 512}), Vec2(512, 512));
    EXPECT_EQ(Cutter->CutTexture({512, 512})->Pixel(10, 10), Red);
}

// Both sides grow by the same factor, taken from the smaller one: 300x600 is multiplied by 512 /
// 300 and becomes 512x1024. A picture with both sides at 512 or more keeps its size. A result of
// 4096 still passes, while 300x4000 would need about 6827 and gives no size.
TEST(GalleryPicture, ASmallSideGrowsTo512UnlessThePictureWouldOutgrowAnyTexture) {
    struct Case {
        int Width;
        int Height;
        std::optional<Vec2> Shown;
    };
    const Case cases[] = {
        {300, 600, Vec2(512, 1024)},  {1000, 800, Vec2(1000, 800)}, {512, 512, Vec2(512, 512)},
        {300, 2400, Vec2(512, 4096)}, {300, 4000, std::nullopt},    {4000, 100, std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ImagePicker::FittedSize(test.Width, test.Height, 512), test.Shown)
            << test.Width << "x" << test.Height;
    }
}

TEST_F(PictureFrame, AGalleryPictureIsShownAtItsFittedSizeAndAnUnreadableOneChangesNothing) {
    const std::filesystem::path folder = Storage::DataFolder() / "Pictures";
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // on disk before its path is returned.
    const auto write = [&folder](const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return (folder / name).string();
    };
    const std::string tall = write("tall.png", EncodePng(*HalvedPicture(300, 600)));
    const std::string narrow = write("narrow.png", EncodePng(*HalvedPicture(300, 4000)));
    const std::string broken = write("broken.jpg", {1, 2, 3});

    const SpritePtr preview = Sprite::FromTexture(HalvedPicture(320, 240));
    Picker->Init(preview);
    const LogCapture log;
    // The three fail for different reasons: one decodes but cannot be fitted, one holds no image,
    // and one does not exist. Each has to leave the preview sprite in place and log one error.
    for (const std::string& path : {narrow, broken, (folder / "missing.png").string()}) {
        Finish(Run, Picker->LoadPicked(path));
        EXPECT_EQ(Picker->_image->Sprite, preview) << path;
    }
    EXPECT_EQ(log.Count("Image loading error: "), 3);

    Finish(Run, Picker->LoadPicked(tall));
    ASSERT_NE(Picker->_image->Sprite, preview);
    EXPECT_EQ(Picker->_image->Sprite->SourceTexture()->Size(), Vec2(512, 1024));
    EXPECT_EQ(UiRect::Of(Picker->_image->GetNode()).Size(), Vec2(512, 1024));
    // The listing counts the narrow and the broken file too, so it does not depend on whether a
    // picture can be used. The count also needs the folder to hold nothing but the three files
    // written above.
    EXPECT_EQ(GalleryPopup::PicturesIn(folder.string()).size(), 3u);
    EXPECT_TRUE(GalleryPopup::PicturesIn((folder / "none").string()).empty());
}

// Which text is required depends on the status: an active mod needs an update note, a rejected one
// an unblock reason, and a created or pending one neither. The lengths 0, 256 and 257 mark the
// limits, of which only 256 passes.
TEST(UploadForm, TheFormIsCheckedAsTheStateOfTheModAsks) {
    struct Case {
        const char* Name;
        const char* Description;
        EntityStatus Status;
        std::size_t NoteLength;
        std::size_t MessageLength;
        const char* Reason;
    };
    const Case cases[] = {
        {"Ab", "", EntityStatus::Created, 0, 0, "Incorrect length. The name length can be from 3 to 32 characters."},
        {"My Tower", "Tall; very", EntityStatus::Created, 0, 0,
         "Prohibited character. The description can only Latin characters, numbers, dash, comma, dot and !?."},
        {"My Tower", "Tall, very!", EntityStatus::Created, 0, 0, ""},
        {"My Tower", "", EntityStatus::Active, 257, 0,
         "What's new should be between 0 and 256 symbols count and not be white space"},
        {"My Tower", "", EntityStatus::Active, 0, 0,
         "What's new should be between 0 and 256 symbols count and not be white space"},
        {"My Tower", "", EntityStatus::Active, 256, 0, ""},
        {"My Tower", "", EntityStatus::Rejected, 10, 0,
         "Unblock reason should be between 0 and 256 symbols count and not be white space"},
        {"My Tower", "", EntityStatus::Rejected, 10, 10, ""},
        {"My Tower", "", EntityStatus::PendingApproval, 0, 0, ""},
    };
    for (const Case& test : cases) {
        ModData mod;
        mod.Name = test.Name;
        mod.Description = test.Description;
        mod.Status = test.Status;
        mod.UpdateDescription = std::string(test.NoteLength, 'n');
        mod.UnblockDescription = std::string(test.MessageLength, 'm');
        // Starts with leftover text, so a valid form passes only if the validator clears the
        // reason itself.
        std::string reason = "stale";
        EXPECT_EQ(ModInfoValidator::ValidateMod(mod, reason), std::string_view(test.Reason).empty()) << test.Name;
        EXPECT_EQ(reason, test.Reason) << test.Name << " " << static_cast<int>(test.Status);
    }
}

}  // namespace
}  // namespace plonx
