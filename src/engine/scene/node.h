#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/prefetch.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};
inline constexpr int LayerCount = 32;
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// Whether a search enters nodes that are switched off. The node at which it starts is always searched.
enum class Inactive { Skip, Include };

/// What a node keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A place in a scene: a transform, children and components. Its parent owns it, or its scene if it is a root.
/// While a template or a scene is being built its nodes are inert: nothing on them wakes until the tree is complete.
class alignas(64) Node final : public Object {
public:
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// Positive, and never repeated in a run.
    int InstanceId() const { return _instanceId; }
    /// Null for a prototype, and for a template's tree while it is being built.
    Scene* GetScene() const { return _scene; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Whether it and all above it are active, and no longer inert.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Wakes, enables or disables what it must, inside the call. Deactivating stops the routines below.
    void SetActive(bool active);

    /// Removes the node and all below it at the end of the frame. Repeatable.
    void Destroy();
    /// Destroys the node after this much game time.
    void DestroyAfter(float seconds);
    /// Whether it or a node above it is to go at the end of this frame.
    bool IsBeingDestroyed() const;

    // The hierarchy

    Node* Parent() const { return _parent; }
    Node& Root();
    /// Copy the list before a walk that adds, removes or reorders children.
    const std::vector<Node*>& Children() const { return _children; }
    /// A new last child, on this node's layer.
    Node& AddChild(std::string name, Vec2 localPosition = {});
    /// Null makes it a root of its scene. Throws if the parent lies below this node.
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    /// True for the node itself too.
    bool IsAtOrBelow(const Node& ancestor) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    /// The node at a path of names such as "Arm/Hand", or null.
    Node* Find(std::string_view path) const;
    /// The first node of that name below this one, depth first, or null.
    Node* FindDescendant(std::string_view name) const;
    /// The names from the root down, joined by '/'.
    std::string Path() const;

    /// Calls `visit(Node&)` for this node and then, depth first, for those below it.
    template <class Visit>
    void ForEachNode(Visit&& visit, Inactive inactive = Inactive::Include) {
        visit(*this);
        for (std::size_t i = 0; i < _children.size(); ++i) {
            if (_children[i]->IsSearched(inactive)) {
                _children[i]->ForEachNode(visit, inactive);
            }
        }
    }

    // Components. `T` is a class or an interface; results come in the order of adding, a node before its children.

    /// On an active node the component wakes inside the call. `Container::AddComponent` injects it as well.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component, detail::ClassOf<T>());
        return *component;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = component->As<T>()) {
                return match;
            }
        }
        return nullptr;
    }

    /// As `GetComponent`, but throws an error that names the type and the node.
    template <class T>
    T& RequireComponent() const {
        T* match = GetComponent<T>();
        if (!match) {
            ThrowMissing(TypeName<T>());
        }
        return *match;
    }

    /// The component, added first if the node has none.
    template <class T>
    T& EnsureComponent() {
        T* match = GetComponent<T>();
        return match ? *match : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        AppendComponents(matches);
        return matches;
    }

    /// On this node or the nearest one above.
    template <class T>
    T* GetComponentInParent(Inactive inactive = Inactive::Include) const {
        for (const Node* node = this; node; node = node->_parent) {
            T* match = node == this || node->IsSearched(inactive) ? node->GetComponent<T>() : nullptr;
            if (match) {
                return match;
            }
        }
        return nullptr;
    }

    /// On this node or below.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* match = GetComponent<T>();
        for (std::size_t i = 0; !match && i < _children.size(); ++i) {
            match = _children[i]->IsSearched(inactive) ? _children[i]->GetComponentInChildren<T>(inactive) : nullptr;
        }
        return match;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        AppendComponentsInChildren(matches, inactive);
        return matches;
    }

    /// As `GetComponentsInChildren`, into the caller's buffer.
    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& matches, Inactive inactive = Inactive::Skip) const {
        AppendComponents(matches);
        for (const Node* child : _children) {
            if (child->IsSearched(inactive)) {
                child->AppendComponentsInChildren(matches, inactive);
            }
        }
    }

    // The transform. It is 2D; z position and z scale are only kept and measured. A negative x scale mirrors.
    // Writing an equal value costs nothing, and a value that is not finite is refused with a log line.

    Vec2 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec2 position);
    float LocalZ() const { return _localZ; }
    void SetLocalZ(float z);
    /// In degrees, as it was set: not wrapped.
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);

    Vec2 Position() const { return World().Matrix.Origin; }
    void SetPosition(Vec2 position);
    float Z() const { return World().Z; }
    void SetZ(float z);
    /// In degrees, not wrapped. Below a mirrored parent a local turn counts the other way.
    float Rotation() const { return World().Rotation; }
    void SetRotation(float degrees);
    void SetPose(Vec2 position, float degrees);
    /// The product of the signed local scales from the root down.
    Vec3 LossyScale() const { return World().Scale; }
    bool IsMirrored() const { return LossyScale().x * LossyScale().y < 0; }

    /// The turned axes, of length 1. They ignore scale, and so do not mirror: `TransformVector` does.
    Vec2 Right() const { return DirectionOf(Rotation()); }
    Vec2 Up() const { return Perpendicular(Right()); }

    const Affine& LocalToWorld() const { return World().Matrix; }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Point(local); }
    Vec2 TransformVector(Vec2 local) const { return LocalToWorld().Vector(local); }
    Vec2 TransformDirection(Vec2 local) const { return Rotated(local, Rotation()); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }
    Vec2 InverseTransformVector(Vec2 world) const { return LocalToWorld().Inverse().Vector(world); }
    Vec2 InverseTransformDirection(Vec2 world) const { return Rotated(world, -Rotation()); }

    /// Where the node is drawn: its pose, moved by the nearest draw correction at or above it.
    Affine DrawMatrix() const;
    /// What a camera, a rope's end or a label should follow in the late update, to move smoothly between steps.
    Vec2 DrawPosition() const { return DrawMatrix().Origin; }
    /// A world-space map that only drawing applies. A body sets it, to be drawn between its last two steps.
    void SetDrawCorrection(const std::optional<Affine>& correction) {
        if (correction && !_hasDrawCorrection) {
            _drawCorrectionsGained.fetch_add(1, std::memory_order_relaxed);
        }
        _hasDrawCorrection = correction.has_value();
        if (correction) {
            _drawCorrection = *correction;
        }
    }
    /// Whether a draw correction at or above moves the node where it is drawn.
    bool IsDrawCorrected() const;
    /// How many times a node anywhere has gained a draw correction. While it and a node's `WorldVersion` stand, a
    /// node with no correction at or above it has none still, since a node moved below another goes stale.
    static std::uint64_t DrawCorrectionsGained() { return _drawCorrectionsGained.load(std::memory_order_relaxed); }
    /// The same while the world pose is the same: it differs from one reading to the next once the node or a node
    /// above it has moved, been moved to another parent or gone stale in between.
    std::uint64_t WorldVersion() const {
        World();
        return std::uint64_t{_staleCount} << 32 | _parentStaleCount;
    }
    /// Starts to fetch what setting the pose reads and marks, for a loop that is about to set it. Inline, since the
    /// loops that write the bodies' and the bones' poses ask it of every node.
    void PrefetchPose() const {
        Prefetch(this, reinterpret_cast<const std::byte*>(&_localZ + 1) - reinterpret_cast<const std::byte*>(this));
    }

private:
    friend class Component;
    friend class Container;
    friend class Lifecycle;
    friend class NodeTemplate;
    friend class Scene;

    /// Nodes are made and moved on the game thread, but a test may run a game on another.
    static inline std::atomic<std::uint64_t> _drawCorrectionsGained{0};

    /// A node below another, the place in the list after its own branch, and where its watchers start in the list
    /// of the branch's watchers.
    struct Descendant {
        Node* Below;
        std::uint32_t BranchEnd;
        std::uint32_t FirstWatcher;
    };

    struct WorldPose {
        /// First, so that it lies in the second line with the matrix, where the drawing order reads it.
        float Z = 0;
        Affine Matrix;
        Vec3 Scale{1, 1, 1};
        float Rotation = 0;
    };

    explicit Node(std::string name);

    /// A node goes stale when it or a node above it moves. Its own flag says the first; for the second it compares
    /// what it last saw of its parent's count of going stale, so that a leaf with no watchers need not be marked.
    bool IsWorldStale() const { return _isWorldStale || (_parent && _parent->_staleCount != _parentStaleCount); }

    const WorldPose& World() const {
        if (IsWorldStale()) {
            RefreshWorld();
        }
        return _world;
    }

    template <class T>
    void AppendComponents(std::vector<T*>& matches) const {
        for (const auto& component : _components) {
            if (T* match = component->As<T>()) {
                matches.push_back(match);
            }
        }
    }

    bool IsSearched(Inactive inactive) const { return _isActiveSelf || inactive == Inactive::Include; }
    void Adopt(Component* component, detail::ComponentClass& description);
    [[noreturn]] void ThrowMissing(std::string_view type) const;
    void RefreshWorld() const;
    void MarkWorldStale();
    /// Sets the flag and counts the change; false if the node was stale already.
    bool MarkSelfStale() {
        if (_isWorldStale) {
            return false;
        }
        _isWorldStale = true;
        ++_staleCount;
        return true;
    }
    void NotifyWatchers() const;
    const std::vector<Descendant>& Branch();
    void AppendBranch(std::vector<Descendant>& list, std::vector<Component*>& watchers);
    /// After a change among its children: its branch and those of every node above.
    void ForgetBranches();
    std::vector<Node*>* Siblings() const;
    void Detach();
    void AttachTo(Node* parent, Scene* scene);
    void Notify(void (Component::*hook)());

    // What drawing and moving read comes first, so that it lies in few cache lines: marking a tree stale finds the
    // parent, the watchers, the flag and the count in the first line, and drawing reads on from there to the local
    // pose. The second line holds all that drawing and sorting read of a node whose pose is up to date: its layer,
    // the parent's count, the draw correction, the world z and the world matrix.
    Node* _parent = nullptr;
    std::vector<Component*> _transformWatchers;
    /// How often the node has gone stale. Its children compare it with the count that they last saw.
    std::uint32_t _staleCount = 0;
    mutable bool _isWorldStale = true;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isDoomed = false;
    int _layer = 0;
    bool _isInert = false;
    bool _isDestroyed = false;
    /// Whether `_drawCorrection` is set. Kept apart from it, in the padding here, to leave room for the world z.
    bool _hasDrawCorrection = false;
    /// The parent's count when the world pose was last worked out.
    mutable std::uint32_t _parentStaleCount = 0;
    Affine _drawCorrection;
    mutable WorldPose _world;
    Vec2 _localPosition;
    Vec3 _localScale{1, 1, 1};
    float _localRotation = 0;
    float _localZ = 0;
    std::vector<Node*> _children;
    /// Everything below that has children or watchers, in the order that marking takes, once marking has started
    /// here. Empty until then, and again after any change of the tree below. A leaf with no watchers is left out:
    /// it sees that it is stale from its parent's count.
    std::vector<Descendant> _branch;
    /// The watchers of the nodes in the branch, in the same order.
    std::vector<Component*> _branchWatchers;
    std::vector<std::unique_ptr<Component>> _components;
    int _instanceId;
    Scene* _scene = nullptr;
    std::string _name;
    std::string _tag;
};

}  // namespace engine
