#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/textures/sprite.h"
#include "engine/render/textures/texture.h"
#include "game/common/prelude.h"
#include "game/online/publishing/window/publish_styles.h"

namespace engine {
class ScrollView;
class UiButton;
class UiImage;
class UiRect;
class UiText;
}  // namespace engine

namespace plonx {

/// The in-game list of the player's own pictures: the PNG and JPEG files of the pictures folder, newest first.
class GalleryPopup final : public Component {
public:
    /// The longest side of a picture in the list.
    static constexpr int ThumbnailSide = 256;

    Ref<UiText> _titleText;
    /// Receives one button per picture, with a label and a picture named "Thumbnail".
    Ref<Node> _listRoot;
    TemplatePtr _itemTemplate;
    Ref<UiButton> _closeButton;
    /// Shown when the folder has no picture.
    Ref<Node> _emptyList;

    /// The pictures of a folder that the gallery offers, newest first. A missing folder has none.
    static std::vector<std::string> PicturesIn(const std::string& folder);

    /// Lists the pictures under the title; a pick hands over the picture's path and closes the list.
    void Show(std::string_view title, std::function<void(const std::string&)> picked);
    void Hide();

private:
    void Start() override;
    /// Shows the pictures one after the other, as they are read.
    Task<> LoadThumbnails(std::vector<std::pair<std::string, Ref<UiImage>>> pictures);

    std::function<void(const std::string&)> _picked;
    Task<> _thumbnails;
};

/// Zooms the framed picture with two fingers or the wheel, between the frame's size and `MaximumScale`, while it
/// is unlocked; it is panned by its scroll view.
class PictureScaler final : public Component {
public:
    std::vector<Ref<UiButton>> _resetButton;
    /// While its graphic takes hits the picture keeps its scale.
    Ref<UiButton> _scrollLocker;
    Ref<ScrollView> _scrollMove;
    Vec2 MinimumSize{512, 512};
    Vec2 MaximumScale{1.08f, 1.08f};
    Ref<UiRect> _rectTransform;

    bool IsLocked() const;
    void ResetScale();
    /// How many of the picture's pixels a frame of this size holds at the present scale.
    Vec2 GetScaledSize(Vec2 size) const;

private:
    void Start() override;
    void Update() override;

    /// Where the two fingers were in the previous frame, to tell how far they moved apart.
    float PinchSpread() const;
};

/// Cuts what the frame shows out of the picture.
class PictureCutter final : public Component {
public:
    Ref<PictureScaler> _pictureScaler;
    Ref<UiImage> _image;

    /// The framed part of the picture as a new picture of this size; null when there is no picture.
    TexturePtr CutTexture(Vec2 size) const;

    /// The part of the texture that a frame holds, kept whole inside it.
    static PixelRect Block(const Texture& texture, Vec2 blockSize, Vec2 anchored, Vec2 scale, Vec2 rectangle);
};

/// The screenshot of an upload: the construction's preview, or a picture from the gallery.
class ImagePicker final : public Component {
public:
    static constexpr std::string_view title = "Select Image";
    static constexpr std::string_view mime = "image/*";

    Ref<UiImage> _image;
    Ref<UiButton> _pickImageButton;
    Ref<UiText> _buttonText;
    ButtonStyles _selectStyle;
    ButtonStyles _deleteStyle;
    SpritePtr _defaultSprite;
    float textureSize = 512;
    Ref<GalleryPopup> _gallery;

    void Init(SpritePtr sprite);
    void SetPicture(SpritePtr sprite);
    /// Loads a picture of the gallery, and shows it once it is read.
    Task<> LoadPicked(std::string path);

    /// The size at which a picture of this size is shown, so that neither side is below the texture size; nothing
    /// when it would be larger than any texture.
    static std::optional<Vec2> FittedSize(int width, int height, float textureSize);

private:
    void Start() override;
    void OnButtonClick();
    void Pick();
};

}  // namespace plonx
