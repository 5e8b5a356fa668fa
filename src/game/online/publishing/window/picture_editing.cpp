/*
 * Lists a folder's pictures, lets the player pick one, zoom it under a frame, and cuts the framed
 * part out at a requested size. A pick travels as a path from GalleryPopup to ImagePicker, which
 * reads it, decodes and fits it in the background, and shows it as a sprite. PictureScaler changes
 * the scale of the picture's node, and PictureCutter asks it how many pixels the frame covers,
 * then combines that with the image rect's position and size to find them. File reads and decoding
 * are awaited, so the interface can change before a result arrives.
 */
#include "game/online/publishing/window/picture_editing.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/jobs.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/textures/image_codec.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/online/requests/network_utils.h"
#include "game/saves/service/screenshot_service.h"

namespace plonx {
namespace {

constexpr std::string_view FileScheme = "file://";

std::string Lowered(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Goes by the extension alone, in either case, so "A.PNG" passes. The content is not looked at
// here; a file that does not decode is dealt with after DecodeImage.
bool IsPicture(const std::filesystem::path& file) {
    const std::string extension = Lowered(file.extension().string());
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

/// Rounds halves to even, as the frame's sizes are.
int RoundedToEven(float value) {
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4, where std::round would give
    // 3 and 4.
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

// The result refers into the caller's span, so it lives only as long as the storage behind that
// span.
const PublishButtonStyles& PublishButtonStyles::Of(std::span<const PublishButtonStyles> styles, EntityStatus status) {
    const auto style = std::ranges::find(styles, status, &PublishButtonStyles::Status);
    if (style == styles.end()) {
        throw std::out_of_range("A mod's state has no style");
    }
    return *style;
}

std::vector<std::string> GalleryPopup::PicturesIn(const std::string& folder) {
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> found;
    std::error_code error;
    // The error_code overload makes a missing or unreadable folder answer false instead of
    // throwing, so it ends as an empty list.
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        return {};
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && IsPicture(entry.path())) {
            found.emplace_back(entry.last_write_time(error), entry.path().string());
        }
    }
    // Pairs compare by write time first and by path second, so files with equal times still get a
    // fixed order, the greater path first.
    std::ranges::sort(found, std::greater<>());
    std::vector<std::string> paths;
    paths.reserve(found.size());
    for (auto& [time, path] : found) {
        paths.push_back(std::move(path));
    }
    return paths;
}

void GalleryPopup::Start() {
    if (_closeButton) {
        _closeButton->OnClick.Subscribe(this, &GalleryPopup::Hide);
    }
}

void GalleryPopup::Show(std::string_view title, std::function<void(const std::string&)> picked) {
    _picked = std::move(picked);
    _titleText->SetText(title);
    // Works on a copy of the child list, so destroying a child cannot disturb the loop that walks
    // it.
    for (Node* child : std::vector<Node*>(_listRoot->Children())) {
        child->Destroy();
    }
    const std::vector<std::string> pictures = PicturesIn(Platform::PicturesFolder());
    std::vector<std::pair<std::string, Ref<UiImage>>> thumbnails;
    for (const std::string& path : pictures) {
        Node& item = Instantiate(_itemTemplate, *_listRoot);
        item.GetComponentInChildren<UiText>()->SetText(std::filesystem::path(path).filename().string());
        if (const Node* thumbnail = item.FindDescendant("Thumbnail")) {
            thumbnails.emplace_back(path, Ref<UiImage>(thumbnail->RequireComponent<UiImage>()));
        }
        // The handler owns its copy of the path, as the loop's string is gone by the time of a
        // click. The callback is copied before Hide, because Hide clears _picked; calling it last
        // also means the list is already closed when the receiver runs.
        item.RequireComponent<UiButton>().OnClick.Subscribe(this, [this, path] {
            const auto picked = _picked;
            Hide();
            if (picked) {
                picked(path);
            }
        });
    }
    if (_emptyList) {
        _emptyList->SetActive(pictures.empty());
    }
    GetNode().SetActive(true);
    // The loader of an earlier Show is stopped before the new one starts, so it does not go on
    // reading files for items that were just destroyed.
    _thumbnails.Stop();
    _thumbnails = LoadThumbnails(std::move(thumbnails));
}

// Takes the list by value because the coroutine keeps walking it after Show has returned. Each
// picture is read and decoded before the next is begun, which keeps one full-size picture in work
// at a time.
Task<> GalleryPopup::LoadThumbnails(std::vector<std::pair<std::string, Ref<UiImage>>> pictures) {
    for (const auto& [path, image] : pictures) {
        std::vector<std::uint8_t> file;
        try {
            file = co_await NetworkUtils::RequestFile(this, std::string(FileScheme) + path, {});
        } catch (const RequestError&) {
            // A file that cannot be read, perhaps deleted since the listing, costs only its own
            // thumbnail; the rest still load.
            continue;
        }
        const TexturePtr thumbnail = co_await RunInBackground(this, [file = std::move(file)]() -> TexturePtr {
            const TexturePtr decoded = DecodeImage(file);
            if (!decoded) {
                return nullptr;
            }
            // Shrinks the longer side to ThumbnailSide and never enlarges: 1024 by 512 gives a
            // scale of 0.25 and a 256 by 128 thumbnail, while 100 by 50 keeps its size. The lower
            // bound of 1 below keeps a very thin picture from being truncated to a side of zero.
            const float scale = std::min(1.0f, static_cast<float>(ThumbnailSide) /
                                                   static_cast<float>(std::max(decoded->Width(), decoded->Height())));
            return ScreenshotService::ChangeTextureSize(*decoded,
                                                        std::max(1, static_cast<int>(decoded->Width() * scale)),
                                                        std::max(1, static_cast<int>(decoded->Height() * scale)));
        });
        // The image is checked after the waits because a new Show may have destroyed its item; the
        // thumbnail is null when decoding failed.
        if (thumbnail && image) {
            image->Sprite = Sprite::FromTexture(thumbnail);
        }
    }
}

void GalleryPopup::Hide() {
    _picked = nullptr;
    GetNode().SetActive(false);
}

// Without a locker, or without a graphic on its node, the picture counts as unlocked.
bool PictureScaler::IsLocked() const {
    const auto* graphic = _scrollLocker ? _scrollLocker->GetNode().GetComponent<Graphic>() : nullptr;
    return graphic && graphic->TakesHits;
}

void PictureScaler::Start() {
    for (const Ref<UiButton>& button : _resetButton) {
        button->OnClick.Subscribe(this, &PictureScaler::ResetScale);
    }
}

// Needs at least two touches, since it indexes them unchecked; Update calls it only when there are
// exactly two.
float PictureScaler::PinchSpread() const {
    const std::span<const Touch> touches = Input::Touches();
    return Distance(touches[0].Position - touches[0].Delta, touches[1].Position - touches[1].Delta);
}

void PictureScaler::Update() {
    // Panning is switched back on every frame and off again only in a frame that zooms, so a pinch
    // does not drag the picture as well.
    _scrollMove->SetEnabled(true);
    if (IsLocked()) {
        return;
    }
    const std::span<const Touch> touches = Input::Touches();
    const bool pinching = touches.size() == 2;
    if (!pinching && Input::Wheel() == 0) {
        return;
    }
    _scrollMove->SetEnabled(false);
    const Vec2 rectangle = _rectTransform->Size();
    // The smallest scale at which both sides still cover the frame. For a 1024 by 768 picture with
    // the default limits the sides give 0.54 and 0.72, and the larger wins: at 0.72 the height is
    // 512 * 1.08, just filling the frame. Both axes share this bound, so the proportions hold.
    const float minimum =
        std::max(MinimumSize.x / rectangle.x * MaximumScale.x, MaximumScale.x * MinimumSize.y / rectangle.y);
    const float amount = pinching ? Distance(touches[0].Position, touches[1].Position) - PinchSpread() : Input::Wheel();
    const Vec3 scale = _rectTransform->GetNode().LocalScale();
    // Unscaled time keeps the zoom working at the same speed when game time is slowed or paused.
    const float step = amount * Time::UnscaledDelta();
    // The maximum is applied last, so it wins when a picture smaller than MinimumSize pushes the
    // minimum above it.
    _rectTransform->GetNode().SetLocalScale({std::min(MaximumScale.x, std::max(minimum, scale.x + step)),
                                             std::min(MaximumScale.y, std::max(minimum, scale.y + step)), 1});
}

void PictureScaler::ResetScale() {
    _rectTransform->GetNode().SetLocalScale({MaximumScale.x, MaximumScale.y, 1});
    _rectTransform->SetAnchoredPosition({0, 0});
}

// MaximumScale is the scale at which one frame unit equals one picture pixel. With the defaults, a
// size of 512 gives 512 at scale 1.08 and 1024 at 0.54: the further out the zoom, the more pixels
// the frame takes in.
Vec2 PictureScaler::GetScaledSize(Vec2 size) const {
    const Vec3 scale = _rectTransform->GetNode().LocalScale();
    return {static_cast<float>(RoundedToEven(MaximumScale.x * size.x / scale.x)),
            static_cast<float>(RoundedToEven(size.y / scale.y * MaximumScale.y))};
}

PixelRect PictureCutter::Block(const Texture& texture, Vec2 blockSize, Vec2 anchored, Vec2 scale, Vec2 rectangle) {
    // The size is limited before the position, so the upper bounds in the return are never
    // negative, as std::clamp requires.
    const int width = std::clamp(static_cast<int>(blockSize.x), 1, texture.Width());
    const int height = std::clamp(static_cast<int>(blockSize.y), 1, texture.Height());
    // Starts from the picture's middle and moves against the pan, converted to pixels by the
    // scale. With a rectangle 1024 wide, a block of 512 and scale 1, no pan gives 256, and a pan
    // of -100 gives 356. A pan of -400 gives 656, which the clamp brings back to 512 for a texture
    // 1024 wide.
    const int x = static_cast<int>(-anchored.x / scale.x - (blockSize.x / 2) + (rectangle.x / 2));
    const int y = static_cast<int>(-anchored.y / scale.y - (blockSize.y / 2) + (rectangle.y / 2));
    // A picture panned to its edge keeps the frame on the picture, instead of reading past it.
    return {std::clamp(x, 0, texture.Width() - width), std::clamp(y, 0, texture.Height() - height), width, height};
}

TexturePtr PictureCutter::CutTexture(Vec2 size) const {
    const SpritePtr& sprite = _image->ShownSprite();
    const TexturePtr source = sprite ? sprite->SourceTexture() : nullptr;
    if (!source) {
        return nullptr;
    }
    // Without a scaler the frame is taken to cover exactly the requested number of pixels.
    const Vec2 blockSize = _pictureScaler ? _pictureScaler->GetScaledSize(size) : size;
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    // When no resizing is needed the source itself is returned, not a copy, so the caller then
    // shares the texture with the shown sprite.
    if (blockSize == source->Size()) {
        // The whole picture is framed: it is only brought to the size asked for.
        return source->Width() == width && source->Height() == height
                   ? source
                   : ScreenshotService::ChangeTextureSize(*source, width, height);
    }
    const UiRect& rectangle = UiRect::Of(_image->GetNode());
    const Vec3 scale = _image->GetNode().LocalScale();
    const PixelRect block =
        Block(*source, blockSize, rectangle.AnchoredPosition(), {scale.x, scale.y}, rectangle.Size());
    const TexturePtr cut = Texture::Create(block.Width, block.Height);
    for (int y = 0; y < block.Height; ++y) {
        for (int x = 0; x < block.Width; ++x) {
            cut->SetPixel(x, y, source->Pixel(block.X + x, block.Y + y));
        }
    }
    return ScreenshotService::ChangeTextureSize(*cut, width, height);
}

// Enlarges until the shorter side reaches textureSize and leaves larger pictures alone. At 512, a
// 256 by 1024 picture has factors 0.5 and 2; dividing by the smaller gives 512 by 2048. A 10 by
// 1000 picture would need a height of 51200.
std::optional<Vec2> ImagePicker::FittedSize(int width, int height, float textureSize) {
    Vec2 fitted{static_cast<float>(width), static_cast<float>(height)};
    if (static_cast<float>(width) < textureSize || static_cast<float>(height) < textureSize) {
        const float factor =
            std::min(static_cast<float>(width) / textureSize, static_cast<float>(height) / textureSize);
        fitted = {std::floor(static_cast<float>(width) / factor), std::floor(static_cast<float>(height) / factor)};
    }
    // A narrow picture would grow past what a texture can hold.
    if (fitted.x > Texture::MaxSide || fitted.y > Texture::MaxSide) {
        return std::nullopt;
    }
    return fitted;
}

void ImagePicker::Start() {
    _pickImageButton->OnClick.Subscribe(this, &ImagePicker::OnButtonClick);
}

void ImagePicker::Init(SpritePtr sprite) {
    // The default is stored first, because SetPicture compares against it to choose the button's
    // style.
    _defaultSprite = std::move(sprite);
    SetPicture(_defaultSprite);
}

void ImagePicker::SetPicture(SpritePtr sprite) {
    _image->Sprite = sprite;
    if (sprite && sprite->SourceTexture()) {
        // Gives the rect one unit per pixel, which PictureCutter::Block relies on when it mixes
        // the rect's size with pixel offsets.
        UiRect::Of(_image->GetNode()).SetSize(sprite->SourceTexture()->Size());
    }
    const ButtonStyles& style = sprite == _defaultSprite ? _selectStyle : _deleteStyle;
    if (auto* graphic = _pickImageButton->GetNode().GetComponent<Graphic>()) {
        graphic->Color = style.Color;
    }
    if (_buttonText) {
        _buttonText->SetText(style.Text);
    }
}

void ImagePicker::OnButtonClick() {
    // One button serves both uses: it opens the gallery while the default is shown, and otherwise
    // drops the picked picture. The test is on the same sprite object, not on equal content.
    if (_image->Sprite == _defaultSprite) {
        Pick();
    } else {
        SetPicture(_defaultSprite);
    }
}

void ImagePicker::Pick() {
    // A desktop asks for no permission to read the player's pictures.
    _gallery->Show(title, [self = Ref<ImagePicker>(*this)](const std::string& path) {
        if (self) {
            self->LoadPicked(path);
        }
    });
}

// The path is taken by value so that it survives the wait. Any failure returns before SetPicture,
// leaving the present picture and button as they are.
Task<> ImagePicker::LoadPicked(std::string path) {
    std::vector<std::uint8_t> file;
    try {
        file = co_await NetworkUtils::RequestFile(this, std::string(FileScheme) + path, {});
    } catch (const RequestError& error) {
        Log::Warning("Image loading error: {}", error.ClientError());
        co_return;
    }
    // Copied out so that the background job does not read the component from another thread.
    const float side = textureSize;
    const TexturePtr picture = co_await RunInBackground(this, [file = std::move(file), side]() -> TexturePtr {
        TexturePtr decoded = DecodeImage(file);
        if (!decoded) {
            return nullptr;
        }
        const std::optional<Vec2> fitted = FittedSize(decoded->Width(), decoded->Height(), side);
        if (!fitted) {
            return nullptr;
        }
        if (*fitted == decoded->Size()) {
            return decoded;
        }
        return ScreenshotService::ChangeTextureSize(*decoded, static_cast<int>(fitted->x), static_cast<int>(fitted->y));
    });
    // Null stands for both a failed decode and a size that FittedSize refuses, hence the message
    // that names both.
    if (!picture) {
        Log::Warning("Image loading error: {}", "the picture cannot be read, or is too large");
        co_return;
    }
    SetPicture(Sprite::FromTexture(picture, {.Pivot = {0.5f, 0.5f}}));
}

}  // namespace plonx
