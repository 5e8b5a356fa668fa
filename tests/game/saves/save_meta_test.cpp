/*
 * Pins down the JSON of a save's record and shows that a damaged picture costs only the picture.
 * One test writes a full record, compares the text and reads it back, and the other feeds in
 * pictures whose stated size or bytes are of no use.
 */
#include <gtest/gtest.h>

#include "engine/render/textures/image_codec.h"
#include "engine/storage/base64.h"
#include "game/saves/format/json_constants.h"
#include "game/saves/format/mod_meta.h"
#include "game/saves/format/save_meta.h"

namespace plonx {
namespace {

constexpr const RecordFormat& Settings = JsonConstants::DefaultSettings;

// Marks one pixel in the second row, so the height must be at least 2.
TexturePtr Picture(int width, int height) {
    TexturePtr picture = Texture::Create(width, height);
    picture->SetPixel(0, 1, {200, 100, 50, 255});
    return picture;
}

TEST(SaveMeta, HasItsExactTextAndReadsBack) {
    const TexturePtr preview = Picture(3, 2);
    // The colour is stored in bytes: 0.5 * 255 = 127.5 becomes 128, 1.2 is cut to 255 and -1 to 0.
    SaveMeta meta("Town", preview, "meadow", {4.5f, {1, 2, -10}},
                  {.LocationLightData = LocationLightData{Color32::From({0.5f, 1.2f, -1, 1}), 1},
                   .WindData = saves::WindData{true, 0.1f, 90},
                   .RainData = PrecipitationData{true, 1, 0.5f},
                   .SnowData = PrecipitationData()});
    meta.LastModificationTime = DateTime({2031, 5, 4, 13, 2, 9}, DateTimeKind::Utc);

    const std::string text = ToJson(meta, Settings);

    // The "$id" numbers count the objects in the order in which they are written, from 1 for the
    // record to 10 for the camera's position, so an object that moves shifts them.
    EXPECT_EQ(
        text,
        R"({"$id":"1","Name":"Town","PreviewTexture":{"$id":"2","_textureWidth":3,"_textureHeight":2,)"
        R"("_previewImageBytes":")" +
            EncodeBase64(EncodePng(*preview)) +
            R"("},"LastModificationTime":"2031-05-04T13:02:09Z","LocationId":"meadow",)"
            R"("LocationParamsData":{"$id":"3","_decalsData":[],"LocationLightData":{"$id":"4",)"
            R"("Color":{"$id":"5","r":128,"g":255,"b":0,"a":255},"Intensity":1.0},"LocationViewId":"",)"
            R"("WindData":{"$id":"6","IsEnabled":true,"Force":0.1,"Angle":90.0},)"
            R"("RainData":{"$id":"7","IsEnabled":true,"IntensityMultiplier":1.0,"WindInfluenceMultiplier":0.5},)"
            R"("SnowData":{"$id":"8","IsEnabled":false,"IntensityMultiplier":0.0,"WindInfluenceMultiplier":0.0}},)"
            R"("CameraData":{"$id":"9","CurrentZoom":4.5,"CurrentPosition":{"$id":"10","x":1.0,"y":2.0,"z":-10.0}},)"
            R"("CustomDescription":"","IsPreset":false,"IsAutoSave":false})");
    auto read = FromJson<SaveMeta>(text, Settings);
    EXPECT_EQ(read.PreviewTexture->Texture->Pixel(0, 1), preview->Pixel(0, 1));
    // The custom description is empty, and the short date takes its place.
    EXPECT_EQ(read.Description(), meta.LastModificationTime.ToShortDateText());
    EXPECT_EQ(ToJson(read, Settings), text);
}

TEST(SaveMeta, DamagedOrMissingPicturesDoNotKeepARecordFromLoading) {
    const auto mod = FromJson<ModMeta>(
        R"({"Name":"Cart","PreviewTexture":{"_textureWidth":2000000000,"_textureHeight":-1,"_previewImageBytes":"AAAA"}})",
        Settings);
    // No picture comes out of these bytes, so the stated size is used within its bounds:
    // 2000000000 becomes MaxSide and -1 becomes 1.
    EXPECT_EQ(mod.PreviewImage()->PixelSize(), Vec2(SavableTexture2D::MaxSide, 1));
    EXPECT_EQ(mod.IconImage(), nullptr);

    // A readable picture brings its own size, 3 by 2, whatever size is stated.
    EXPECT_EQ(SavableTexture2D(50, 50, EncodePng(*Picture(3, 2))).Texture->Size(), Vec2(3, 2));
    // One pixel over the limit is enough to refuse the picture, and the stated 4 by 4 is used.
    const SavableTexture2D tooWide(4, 4, EncodePng(*Picture(SavableTexture2D::MaxSide + 1, 2)));
    EXPECT_EQ(tooWide.Texture->Size(), Vec2(4, 4));
}

}  // namespace
}  // namespace plonx
