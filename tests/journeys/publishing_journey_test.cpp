#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/platform/simulated_device.h"
#include "engine/render/textures/image_codec.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/objects/object_controller.h"
#include "game/online/account/authorisation_service.h"
#include "game/online/mods/bundle_loader.h"
#include "game/online/publishing/window/add_mode_screen.h"
#include "game/online/publishing/window/picture_editing.h"
#include "game/online/publishing/window/publishing_page.h"
#include "game/saves/files/save_file.h"
#include "game/saves/format/mod_meta.h"
#include "game/saves/format/save_data.h"
#include "game/saves/registers/mod_save_register.h"
#include "game/saves/service/save_service.h"
#include "harness/finish.h"
#include "harness/online_journey.h"

namespace plonx {
namespace {

// Serves both to count the uploads received and to queue failures for them. Requests about one mod
// go to longer paths that begin with this one, such as /api/modifications/upload-1.
constexpr const char* UploadPath = "/api/modifications";

class PublishingJourney : public OnlineJourney {
protected:
    // The construction is saved before the login and before any test body runs, so each test
    // starts with exactly one construction to offer in the form.
    PublishingJourney() {
        Launch();
        SaveConstruction();
        OpenProfile();
        LogIn();
        // The game server signs the player in after the chat service's profile has shown, and publishing needs it.
        _player.WaitUntil([] { return Scenes::Persistent().Services().Resolve<AuthorisationService>().TokenAlive(); });
        Choose("CloseButton");
    }

    /// A crate on a barrel, kept among the player's constructions.
    void SaveConstruction() {
        EnterLocation();
        _shortcuts.SkipTutorial();
        std::vector<Ref<Component>> roots;
        // The two objects named here are what a second player must find after installing the mod,
        // so a change to them also changes the names expected in the first test.
        roots.emplace_back(_shortcuts.Spawn("crate", {0, 2}));
        roots.emplace_back(_shortcuts.Spawn("explosive_barrel", {0, 0.5f}));
        TexturePtr picture = Texture::Create(320, 240);
        picture->Fill({224, 164, 88, 255});
        // "Crate tower" is the construction's own name, which the form shows. The mod's name is
        // typed separately, so the two can differ.
        auto meta = std::make_shared<ModMeta>("Crate tower", picture, picture->Clone(), "crate-tower");
        _player.Await(GameShortcuts::Service<SaveService>().SaveToCustomConstructions(meta, roots));
        LeaveLocation();
    }

    static PublishingPage& Page() { return Find<PublishingPage>(); }
    static AddModeScreen& Form() { return Find<AddModeScreen>(); }

    void OpenPublishing() {
        Choose("ModsToggle");
        Choose("Publishing");
        // Tiles and cached mods are read right after this helper, so it returns only when the list
        // has arrived and two more frames have run.
        _player.Await(Page().AwaitList());
        _player.RunFrames(2);
    }

    /// From the page's button to the form of the construction.
    void OpenForm(std::string_view pageButton) {
        Choose(pageButton);
        // Only one construction is saved, so one file button is enough to find it. The wait then
        // covers the reading of its file, which publishing depends on.
        Choose("FileButton");
        _player.Await(Form().AwaitSelectedFile());
    }

    /// Scrolls the page until the control is in full view, as a player would.
    void Reveal(std::string_view label) {
        const UiRect& list = Find<UiRect>("PublishingList");
        // Both rects are looked up again on each pass, since a drag moves the control. Twelve
        // drags of at most 200 reach 2400 units; after that the loop ends without failing, and the
        // caller's next step meets whatever is on screen.
        for (int drag = 0; drag < 12; ++drag) {
            const UiRect& control = Find<UiRect>(label);
            // How far the control's lower edge lies under the list's lower edge, positive when it
            // sticks out. With a list centred at 500 and 800 high, the edge is at 100; a control
            // centred at 60 and 80 high ends at 20, which gives 80.
            const float below =
                (list.WorldCenter().y - (list.Height() / 2)) - (control.WorldCenter().y - control.Height() / 2);
            const float above =
                (control.WorldCenter().y + control.Height() / 2) - (list.WorldCenter().y + list.Height() / 2);
            if (below <= 0 && above <= 0 && _player.CanPress(label)) {
                break;
            }
            // On the form's margin, where no field or picture takes the drag.
            const float x = list.WorldCenter().x - (list.Width() / 2) + 16;
            const float y = list.WorldCenter().y;
            // A control hidden below needs the content moved up, hence the positive direction. The
            // drag is the hidden part plus 40, capped at 200: 80 hidden units make a drag of 120,
            // and 300 make one of 200.
            _player.Drag({x, y}, {x, y + (below > 0 ? 1.0f : -1.0f) * std::min(200.0f, std::max(below, above) + 40)},
                         1);
            _player.Wait(0.5f);
        }
    }

    /// Brings the control into view, and presses it.
    void Press(std::string_view label) {
        Reveal(label);
        Choose(label);
    }

    void Fill(std::string_view field, std::string_view text) {
        Press(field);
        auto& input = Find<TextField>(field);
        // Typing adds to what the field already holds, so the old text goes first. Without this,
        // replacing "Ab" by "Tower" would leave both in the field.
        while (!input.Text().empty()) {
            _player.PressKey(Key::Backspace);
        }
        _player.Type(std::string(text));
    }

    /// The mods on the page, by name, with the text of their status buttons.
    static std::vector<std::string> Tiles() {
        std::vector<std::string> tiles;
        // An entry reads "Tower: HIDDEN", or "Tower: IN REVIEW (disabled)" when the status button
        // takes no press, so one comparison checks name, status and button together.
        for (const Ref<PublishingModButton>& tile : Page().GetNode().GetComponentsInChildren<PublishingModButton>()) {
            tiles.push_back(tile->_nameText->Text() + ": " + tile->_statusText->Text() +
                            (tile->_statusButton->Interactable ? "" : " (disabled)"));
        }
        return tiles;
    }

    /// A plain picture in the player's pictures folder, which the gallery then offers.
    void AddPicture(const std::string& name, int width, int height, Color32 color) {
        const std::filesystem::path pictures = _player.DataFolder() / "Pictures";
        std::filesystem::create_directories(pictures);
        TexturePtr texture = Texture::Create(width, height);
        texture->Fill(color);
        const std::vector<std::uint8_t> png = EncodePng(*texture);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the device is pointed at the folder.
        std::ofstream(pictures / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        _player.Device().Pictures = pictures.string();
    }

    static const UiImage& Picture() { return *Form()._pictureCutter->_image; }

    /// Picks the picture from the gallery, and waits until the frame shows it.
    void PickPicture(const std::string& name, int width) {
        Press("PickImage");
        EXPECT_TRUE(Shows("Select Image"));
        Choose(name);
        // The width is how the new picture is recognised, so it must differ from that of the
        // picture shown before; with equal widths the wait would end at once. The sprite is
        // fetched again on each poll because picking replaces it.
        _player.WaitUntil([width] {
            const SpritePtr& shown = Picture().Sprite;
            return shown && shown->SourceTexture() && shown->SourceTexture()->Width() == width;
        });
    }

    /// Puts up "Tower", which the moderators then move to this state, and lists the player's mods again.
    void PublishTower(const std::string& status, const std::string& reason = {}) {
        OpenPublishing();
        OpenForm("NewMod");
        Fill("NameField", "Tower");
        Publish();
        // "upload-1" is the id of the first upload the server takes, so this helper fits only a
        // test that has published nothing yet. The status changes on the server alone, which is
        // why the list is asked for again afterwards.
        _server.SetStatus("upload-1", status, reason);
        Choose("MyMods");
        _player.Await(Page().AwaitList());
        _player.RunFrames(2);
    }

    void Publish() {
        Press("PublishButton");
        // Uploading ends on failure as well as on success, so this returns in both cases and the
        // caller checks the outcome.
        _player.WaitUntil([] { return !Form().IsUploading(); });
        _player.Wait(0.5f);
    }
};

TEST_F(PublishingJourney, AConstructionGoesUpInReviewAndOnceLiveAnotherPlayerPlacesItsObjects) {
    OpenPublishing();
    EXPECT_TRUE(Shows("You have not published a mod yet"));
    OpenForm("NewMod");
    EXPECT_TRUE(Shows("Publish new mod"));
    EXPECT_TRUE(Shows("Crate tower"));

    Fill("NameField", "Ab");
    Fill("DescriptionField", "A crate, on a barrel.");
    // Two characters are under the minimum of three, so the form refuses by itself and no request
    // leaves. Hence the plain press here, with no upload to wait for.
    Press("PublishButton");
    EXPECT_TRUE(Shows("Form error"));
    EXPECT_TRUE(Shows("Incorrect length. The name length can be from 3 to 32 characters."));
    EXPECT_EQ(CountOf("POST", UploadPath), 0);
    Choose("Close");

    Fill("NameField", "Tower");
    Publish();
    const std::vector<StandInRequest> uploads = Received("POST", UploadPath);
    ASSERT_EQ(uploads.size(), 1u);
    for (const char* field : {"title", "description", "screenshot", "mod"}) {
        EXPECT_NE(std::ranges::find(uploads[0].Fields, field), uploads[0].Fields.end()) << field;
    }
    // Both file names come from the typed mod name, not from the construction's "Crate tower".
    EXPECT_EQ(uploads[0].FileNames, (std::vector<std::string>{"mod=Tower.json", "screenshot=Tower.png"}));
    EXPECT_FALSE(uploads[0].Bearer.empty());

    // The page comes back with the mod in review, its status button dead.
    _player.Await(Page().AwaitList());
    _player.RunFrames(2);
    EXPECT_EQ(Tiles(), std::vector<std::string>{"Tower: IN REVIEW (disabled)"});
    const IModDataPtr mod = Page().CashedModes().front();
    EXPECT_EQ(mod->Description, "A crate, on a barrel.");
    const Task<SpritePtr> screenshot = GameShortcuts::Service<IBundleLoader>().GetScreenSprite(mod->ScreenPath, {});
    _player.Await(screenshot);
    // The construction's picture was 320 by 240, so this size shows that the screenshot is brought
    // to a square before it is sent.
    EXPECT_EQ(screenshot.Result()->SourceTexture()->Size(), Vec2(512, 512));

    // Another player, on another data folder, installs it from the store and finds the same objects placed.
    _server.SetStatus(mod->Id, "PUBLISHED");
    // Set before the launch, so that the new run starts on a folder without the first player's
    // construction, and the objects can come only from the download.
    _player.Options().DataFolder = _player.DataFolder() / "second";
    Launch();
    Choose("ModsToggle");
    Choose("Mod store");
    Choose("Tower");
    // The page's buttons wait for the mod's record, which may come after its status shows.
    _player.WaitUntil([this] { return _player.CanPress("DOWNLOAD"); });
    Choose("DOWNLOAD");
    _player.WaitUntil([] { return Shows("PLAY"); });
    Choose("PLAY");
    FinishLoading();
    std::vector<std::string> names;
    for (const GameShortcuts::PlacedObject& object : GameShortcuts::Objects()) {
        names.push_back(object.Name);
    }
    // Sorted because the order in which objects are listed is not part of what is tested.
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Crate", "Explosive Barrel"}));
}

// Step 125 belongs to the first publication and step 130 to the third. Each later one happens in a
// fresh run, so the count has to outlive a launch.
TEST_F(PublishingJourney, TheFirstAndThirdPublicationsAreReportedAcrossRuns) {
    PublishTower("PUBLISHED");
    EXPECT_EQ(_events.Count("step step=125"), 1);
    int run = 1;
    for (const char* name : {"Tower two", "Tower three"}) {
        // Checked at the top of each pass, thus after the first and after the second publication.
        // The third is made in the last pass and is checked below the loop.
        EXPECT_EQ(_events.Count("step step=130"), 0) << run;
        Launch();
        OpenPublishing();
        OpenForm("NewMod");
        Fill("NameField", name);
        Publish();
        _player.Await(Page().AwaitList());
        _player.Wait(1);
        ++run;
    }
    // Still one after three publications: the first step is not reported again by later runs.
    EXPECT_EQ(_events.Count("step step=125"), 1);
    EXPECT_EQ(_events.Count("step step=130"), 1);
}

TEST_F(PublishingJourney, AnUploadRefusedOrCutKeepsTheForm) {
    OpenPublishing();
    OpenForm("NewMod");
    Fill("NameField", "Tower");
    struct Case {
        StandInFailure Failure;
        const char* Title;
    };
    // Both failures show the same message under different titles: an answer with an error counts
    // as a form error, a broken connection as a connection error.
    for (const Case& test :
         {Case{StandInFailure::ServerError, "Form error"}, Case{StandInFailure::Cut, "Connection error"}}) {
        _server.QueueFailure(UploadPath, test.Failure);
        Publish();
        EXPECT_TRUE(Shows(test.Title)) << test.Title;
        EXPECT_TRUE(Shows("Something went wrong")) << test.Title;
        EXPECT_TRUE(Form().GetNode().IsActiveInHierarchy()) << test.Title;
        EXPECT_EQ(Find<TextField>("NameField").Text(), "Tower");
        // The popup has to go before the next case can press the publish button again.
        Choose("Close");
    }
    // An empty status means that the server knows no such mod, so neither attempt left one behind.
    EXPECT_TRUE(_server.StatusOf("upload-1").empty());
}

TEST_F(PublishingJourney, ARejectedModShowsWhyAndGoesUpAgainAsARevisionWithItsMessage) {
    PublishTower("REJECTED", "Too few crates");
    // Unlike a mod in review, a rejected one keeps its status button live, and the press below
    // relies on that to show the reason.
    EXPECT_EQ(Tiles(), std::vector<std::string>{"Tower: REJECTED"});

    Choose("StatusButton");
    EXPECT_TRUE(Shows("Your mod was Rejected"));
    EXPECT_TRUE(Shows("Your mod was Rejected with reason \nToo few crates"));
    Choose("Ok");

    Choose("UpdateButton");
    EXPECT_TRUE(Shows("UPLOAD AS UPDATE"));
    Choose("FileButton");
    _player.Await(Form().AwaitSelectedFile());
    EXPECT_TRUE(Shows("Update rejected mod"));
    Fill("ReleaseNoteField", "Two more crates");
    Fill("ChangeMessageField", "Added the crates");
    Publish();
    // An update is a PUT to the revisions of the existing mod rather than a new POST, and carries
    // two fields that a first upload is not checked for: the release note and the change message.
    const std::vector<StandInRequest> revisions = Received("PUT", "/api/modifications/upload-1/revisions");
    ASSERT_EQ(revisions.size(), 1u);
    for (const char* field : {"title", "description", "screenshot", "mod", "releaseNote", "changeMessage"}) {
        EXPECT_NE(std::ranges::find(revisions[0].Fields, field), revisions[0].Fields.end()) << field;
    }
    EXPECT_EQ(_server.StatusOf("upload-1"), "IN_REVIEW");
}

TEST_F(PublishingJourney, HidingShowsAtOnceAndTurnsBackWhenTheServerRefuses) {
    PublishTower("PUBLISHED");
    EXPECT_EQ(Tiles(), std::vector<std::string>{"Tower: ACTIVE"});

    // The delay holds back the server's answer, so the tile read straight after "Yes" shows what
    // the page does before any reply.
    _server.QueueFailure("/api/modifications/upload-1", StandInFailure::Delay);
    Choose("StatusButton");
    EXPECT_TRUE(Shows("Do you want to hide your mod from store"));
    Choose("Yes");
    EXPECT_EQ(Tiles(), std::vector<std::string>{"Tower: HIDDEN"});
    _player.WaitUntil([this] { return CountOf("DELETE", "/api/modifications/upload-1") == 1; });
    // Two seconds of real time.
    _player.WaitUntil([this] { return _server.StatusOf("upload-1") == "HIDDEN"; }, 600);
    // More frames after the server has hidden the mod, to show that its late answer does not alter
    // the tile.
    _player.RunFrames(30);
    EXPECT_EQ(Tiles(), std::vector<std::string>{"Tower: HIDDEN"});

    // Shown again, then hidden while the server fails.
    Choose("StatusButton");
    EXPECT_TRUE(Shows("Return your mod to the store?"));
    Choose("Yes");
    _player.WaitUntil([] { return Tiles() == std::vector<std::string>{"Tower: ACTIVE"}; });
    // Created after the first, successful hiding, so that it counts only the refused one.
    const LogCapture log;
    _server.QueueFailure("/api/modifications/upload-1", StandInFailure::ServerError);
    Choose("StatusButton");
    Choose("Yes");
    // The tile turns to hidden at once on "Yes", as shown above, so seeing it active here means
    // that the refusal turned it back.
    _player.WaitUntil([] { return Tiles() == std::vector<std::string>{"Tower: ACTIVE"}; });
    EXPECT_EQ(log.Count("A mod could not be hidden from the store"), 1);
    EXPECT_EQ(_server.StatusOf("upload-1"), "PUBLISHED");
}

TEST_F(PublishingJourney, AGalleryPictureIsFramedByFingersAndGoesUpAt512) {
    AddPicture("wide.png", 1000, 800, {63, 127, 214, 255});
    OpenPublishing();
    OpenForm("NewMod");
    Fill("NameField", "Tower");
    PickPicture("wide.png", 1000);
    const UiImage& picture = Picture();
    EXPECT_TRUE(Shows("USE THE PREVIEW"));

    // Until the editing starts, a drag over the picture leaves it where it is.
    Reveal("ScreenshotFocus");
    // Read after the scrolling, and compared after the drag, so only a move of the picture inside
    // its frame would show.
    const Vec2 resting = UiRect::Of(picture.GetNode()).AnchoredPosition();
    const Vec2 over = Find<UiRect>("ScreenshotFocus").WorldCenter();
    _player.Drag(over, over + Vec2(60, 60), 0.5f);
    _player.Wait(0.5f);
    EXPECT_EQ(UiRect::Of(picture.GetNode()).AnchoredPosition(), resting);

    // The frame's button starts the editing, and two fingers pinch the picture down to the frame's size.
    Press("ScreenshotFocus");
    EXPECT_TRUE(Form().IsEditingScreenshot());
    const Vec2 middle = Find<UiRect>("ScreenshotFrame").WorldCenter();
    _player.Down(0, middle - Vec2(150, 0));
    _player.Down(1, middle + Vec2(150, 0));
    // The fingers start 300 apart and end 100 apart, a pinch to a third. That goes past the
    // smallest scale allowed, so the check below meets the limit and not the pinch's own ratio.
    for (int step = 1; step <= 10; ++step) {
        _player.Move(0, middle - Vec2(150 - (step * 10), 0));
        _player.Move(1, middle + Vec2(150 - (step * 10), 0));
    }
    _player.Up(0);
    _player.Up(1);
    // The limit follows the shorter side: 1.08 * 512 / 800 = 0.6912. At that scale the 1000 by 800
    // picture measures about 691 by 553, so it still covers the frame both ways.
    const float smallest = 1.08f * 512 / 800;
    EXPECT_NEAR(picture.GetNode().LocalScale().x, smallest, 0.001f);
    // Lifting the fingers does not end the editing; only the press elsewhere does.
    EXPECT_TRUE(Form().IsEditingScreenshot());

    // A press elsewhere ends it, and the whole height of the picture goes up at 512 by 512.
    Press("DescriptionField");
    _player.RunFrames(2);
    EXPECT_FALSE(Form().IsEditingScreenshot());
    Publish();
    ASSERT_EQ(CountOf("POST", UploadPath), 1);
    _player.Await(Page().AwaitList());
    const Task<SpritePtr> screenshot =
        GameShortcuts::Service<IBundleLoader>().GetScreenSprite(Page().CashedModes().front()->ScreenPath, {});
    _player.Await(screenshot);
    const TexturePtr& sent = screenshot.Result()->SourceTexture();
    EXPECT_EQ(sent->Size(), Vec2(512, 512));
    // The picture is one plain colour, so opposite corners in that exact colour show that it fills
    // the square with no empty margin.
    EXPECT_EQ(sent->Pixel(0, 0), (Color32{63, 127, 214, 255}));
    EXPECT_EQ(sent->Pixel(511, 511), (Color32{63, 127, 214, 255}));
}

TEST_F(PublishingJourney, APictureThatIsPickedStaysWhenTheServersScreenshotComesLate) {
    PublishTower("PUBLISHED");

    AddPicture("tall.png", 600, 900, {95, 176, 74, 255});
    // Both the tile of the mod and the form's picture ask for it.
    for (int request = 0; request < 2; ++request) {
        // Each queued failure is used up by one request, so two are needed to delay both. They are
        // queued before the form opens, since opening it sends the request.
        _server.QueueFailure("/api/medias/" + Page().CashedModes().front()->ScreenPath, StandInFailure::Delay);
    }
    Choose("UpdateButton");
    Choose("FileButton");
    EXPECT_TRUE(Shows("Update your mod"));
    PickPicture("tall.png", 600);
    // Keeps the sprite itself, so that the later comparison is by identity and would notice even a
    // replacement of equal size.
    const SpritePtr picked = Picture().Sprite;
    // The delayed screenshot, two seconds of real time later, becomes the picture to go back to, and no more.
    _player.WaitUntil(
        [] {
            // The default sprite may be unset until the screenshot arrives. The width tells the
            // two apart: 512 is the server's screenshot, 600 the picked picture.
            return Form()._screenShotPopup->_defaultSprite != nullptr &&
                   Form()._screenShotPopup->_defaultSprite->SourceTexture() &&
                   Form()._screenShotPopup->_defaultSprite->SourceTexture()->Width() == 512;
        },
        600);
    EXPECT_EQ(Picture().Sprite, picked);
    // With a picked picture in the frame, this same button drops it and goes back to the default
    // one instead of opening the gallery.
    Press("PickImage");
    EXPECT_EQ(Picture().Sprite->SourceTexture()->Width(), 512);
}

TEST_F(PublishingJourney, AConstructionWhoseFileIsGoneIsNotSent) {
    const auto& metas = GameShortcuts::Service<ModSaveRegister>().MetaDataList();
    ASSERT_EQ(metas.size(), 1u);
    // Only the file goes; the register has already listed the construction, so the form can still
    // offer it and fail on reading.
    std::filesystem::remove(
        GameShortcuts::Service<ModSaveRegister>().TryToGetSaveDataFileFromMeta(*metas.front())->FilePath());
    OpenPublishing();
    // Created before the form opens, because the warning is logged while the selected file is
    // read, not when publishing is pressed.
    const LogCapture log;
    OpenForm("NewMod");
    EXPECT_EQ(log.Count("cannot be read, so it cannot be published"), 1);
    Fill("NameField", "Tower");
    // The name is valid here, so the form error comes from the unreadable file alone, and again no
    // request is sent.
    Press("PublishButton");
    EXPECT_TRUE(Shows("Form error"));
    EXPECT_TRUE(Shows("Something went wrong"));
    EXPECT_EQ(CountOf("POST", UploadPath), 0);
}

}  // namespace
}  // namespace plonx
