#include "engine/render/rendering.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/prefetch.h"
#include "engine/render/camera.h"
#include "engine/render/drawing/draw_sprite.h"
#include "engine/render/gl/graphics_device.h"
#include "engine/render/lights/light.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/textures/sprite_atlas.h"

namespace engine {

namespace {

/// How much of each drawing reads: of a sprite renderer, up to its holes' texture, and of a node, its world pose.
constexpr std::size_t HotRendererBytes = 264;
constexpr std::size_t HotNodeBytes = 144;

Vec2 PictureSize(int width, int height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("A picture must be at least one pixel wide and high");
    }
    return Vec2(width, height);
}

/// Fetches the lines that hold the first bytes of an object, which starts at least this far into its first line.
template <std::size_t Alignment>
void PrefetchLines(const void* object, std::size_t bytes) {
    constexpr std::size_t CacheLine = 64;
    const std::size_t lines = (bytes + CacheLine - std::min(Alignment, CacheLine) + CacheLine - 1) / CacheLine;
    for (std::size_t line = 0; line < lines; ++line) {
        Prefetch(static_cast<const std::byte*>(object) + (line * CacheLine));
    }
}

// Each step reads what the one before has fetched, and so follows it at a distance. A renderer starts on a word and
// a node on a line, so that each of their lines is asked for once.
void PrefetchAfter(std::span<Renderer* const> renderers, std::size_t index) {
    if (index + 3 * PrefetchLead < renderers.size()) {
        PrefetchLines<alignof(Renderer)>(renderers[index + 3 * PrefetchLead], HotRendererBytes);
        PrefetchLines<alignof(Node)>(&renderers[index + 2 * PrefetchLead]->GetNode(), HotNodeBytes);
        if (const Node* parent = renderers[index + PrefetchLead]->GetNode().Parent()) {
            PrefetchLines<alignof(Node)>(parent, HotNodeBytes);
        }
    }
}

/// For floats that must give the same results to the bit, as equal ones need not: a zero's sign, or a NaN.
template <class T>
bool HaveSameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// For each place in the drawing order, what was last found off the view there: whether a renderer is visible
/// follows from its bounds, its node's pose and the view alone, so that one found off it stays off it while they
/// stand. Scenery off the screen is most of what is not drawn.
class UnseenRenderers {
public:
    struct Place {
        std::uint64_t NodeVersion = 0;
        /// `Node::DrawCorrectionsGained` when the node was last found with no correction above it.
        std::uint64_t Corrections = 0;
        /// The renderer that was found there, since a place outlives changes of the order: where the order has
        /// changed before it, another renderer stands there.
        int Renderer = 0;
        /// None while 0.
        std::uint32_t View = 0;
        Rect Bounds;
    };

    /// The places for the order as it stands. A change of the order leaves each place to the renderer that was
    /// found there, which is most often still there: scenery is drawn first, and what comes and goes later.
    std::span<Place> Places(std::size_t count) {
        _places.resize(count);
        return _places;
    }

    /// One number for each view among the last few, with the whole target as its scissor, as each view begins.
    std::uint32_t ViewOf(const Affine& toPixels, Vec2 targetSize) {
        for (const View& view : _views) {
            if (view.Id != 0 && HaveSameBits(view.ToPixels, toPixels) && HaveSameBits(view.TargetSize, targetSize)) {
                return view.Id;
            }
        }
        View& oldest = *std::ranges::min_element(_views, {}, &View::Id);
        oldest = {toPixels, targetSize, ++_lastView};
        return oldest.Id;
    }

private:
    struct View {
        Affine ToPixels;
        Vec2 TargetSize;
        std::uint32_t Id = 0;
    };

    std::vector<Place> _places;
    std::array<View, 4> _views{};
    std::uint32_t _lastView = 0;
};

void DrawCamera(DrawList& list, const Camera& camera) {
    const Affine toPixels = camera.WorldToPixels(list.TargetSize());
    list.BeginView(
        {.ToPixels = toPixels, .Clear = camera.Background, .Ambient = camera.Lit ? Light::Ambient() : colors::White});
    bool needsLights = camera.Lit;
    // Nothing that drawing does changes the list until the next call.
    const std::span<Renderer* const> renderers = DrawOrder::Get().Renderers();
    UnseenRenderers& unseen = PerRun<UnseenRenderers>();
    const std::span<UnseenRenderers::Place> places = unseen.Places(renderers.size());
    const std::uint32_t view = unseen.ViewOf(toPixels, list.TargetSize());
    const std::uint64_t corrections = Node::DrawCorrectionsGained();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        PrefetchAfter(renderers, i);
        Renderer* renderer = renderers[i];
        const Node& node = renderer->GetNode();
        if (!camera.Sees(node.Layer())) {
            continue;
        }
        UnseenRenderers::Place& place = places[i];
        // A draw correction moves a body's parts in every frame, and one that a node gains moves it at once. Where
        // no node has gained one since, none lies above this one still.
        if (place.View == view && place.Renderer == renderer->InstanceId() &&
            place.NodeVersion == node.WorldVersion() && HaveSameBits(place.Bounds, renderer->LocalBounds())) {
            if (place.Corrections == corrections) {
                continue;
            }
            if (!node.IsDrawCorrected()) {
                place.Corrections = corrections;
                continue;
            }
        }
        const Affine transform = renderer->DrawTransform();
        const Rect bounds = renderer->LocalBounds();
        if (!list.IsVisible(bounds, transform)) {
            if (!node.IsDrawCorrected()) {
                place = {.NodeVersion = node.WorldVersion(),
                         .Corrections = corrections,
                         .Renderer = renderer->InstanceId(),
                         .View = view,
                         .Bounds = bounds};
            }
            continue;
        }
        // A camera that sees none of the world, such as the interface's, is spared the light map.
        if (std::exchange(needsLights, false)) {
            Light::DrawAll(list);
        }
        renderer->Draw(list, transform, renderer->Material);
    }
}

}  // namespace

Rendering& Rendering::Get() {
    return PerRun<Rendering>();
}

const DrawList& Rendering::BuildFrame() {
    SpriteAtlas::Get().Trim();
    _frame.Reset(Screen::Size());
    for (Camera* camera : Camera::All()) {
        DrawCamera(_frame, *camera);
        OnDrawCamera.Fire(*camera, _frame);
    }
    _frame.BeginView();
    OnDrawOverlay.Fire(_frame);
    OnDrawDevice.Fire(_frame);
    return _frame;
}

TexturePtr Rendering::CaptureScreen() {
    return Capture(BuildFrame());
}

TexturePtr Rendering::CaptureCamera(const Camera& camera, int width, int height) {
    _capture.Reset(PictureSize(width, height));
    DrawCamera(_capture, camera);
    return Capture(_capture);
}

std::shared_ptr<LaterCapture> Rendering::CaptureCameraLater(const Camera& camera, int width, int height) {
    _capture.Reset(PictureSize(width, height));
    DrawCamera(_capture, camera);
    // A copy, since a list built anew would grow item by item.
    return GraphicsDevice::Current().CaptureLater(_capture);
}

TexturePtr Rendering::CaptureRenderers(std::span<Renderer* const> renderers, const RendererCapture& capture) {
    _capture.Reset(PictureSize(capture.Width, capture.Height));
    _capture.BeginView(
        {.ToPixels = MapBetween(capture.Area, {{0, 0}, _capture.TargetSize()}), .Clear = capture.Background});
    if (capture.Area.Width() <= 0 || capture.Area.Height() <= 0) {
        return Capture(_capture);
    }
    for (Renderer* renderer : renderers) {
        renderer->Draw(_capture, renderer->DrawTransform(),
                       capture.UseOwnMaterials ? renderer->Material : capture.Replacement);
    }
    return Capture(_capture);
}

TexturePtr Rendering::Capture(const DrawList& list) {
    return GraphicsDevice::Current().Capture(list);
}

}  // namespace engine
