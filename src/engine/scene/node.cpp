#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/cosine_and_sine.h"
#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_changes.h"

namespace engine {

std::uint64_t detail::ComponentChanges = 0;
std::uint64_t detail::TreeChanges = 0;
namespace {

/// Destroys its node after a while, active or not, unless that goes back to a pool first.
class DestroyTimer final : public Component {
public:
    Task<> Run(float seconds) {
        co_await Seconds(seconds);
        if (!IsBeingDestroyed()) {
            GetNode().Destroy();
        }
    }

private:
    void OnRecycled() override { Destroy(); }
};

template <class Value>
bool IsAcceptable(const Node& node, Value value) {
    if (!IsFinite(value)) {
        Log::Warning("Refused a pose that is not finite for '{}'", node.Name());
    }
    return IsFinite(value);
}

/// Stores a new, finite value, and says whether it did.
template <class Value>
bool Change(const Node& node, Value& field, Value value) {
    if (field == value || !IsAcceptable(node, value)) {
        return false;
    }
    field = value;
    return true;
}

/// The local scale that gives a world scale; a flattened parent leaves it as it was.
float ScaleUnder(float parentScale, float worldScale, float localScale) {
    return parentScale != 0 && worldScale != 0 ? worldScale / parentScale : localScale;
}

/// How much of a component its `PrefetchForTransformChange` reads.
constexpr std::size_t HotWatcherBytes = 128;

}  // namespace

Node::Node(std::string name) : _instanceId(Lifecycle::Get().NewInstanceId()), _name(std::move(name)) {}

Node::~Node() {
    Retire();
    for (const Node* child : std::exchange(_children, {})) {
        delete child;
    }
    _transformWatchers.clear();
    while (!_components.empty()) {
        const auto last = std::move(_components.back());
        _components.pop_back();
    }
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        Log::Warning("Refused layer {} for '{}'", layer, _name);
    } else if (std::exchange(_layer, layer) != layer) {
        Notify(&Component::OnLayerChanged);
    }
}

void Node::SetActive(bool active) {
    if (std::exchange(_isActiveSelf, active) != active) {
        ++detail::TreeChanges;
        Lifecycle::Get().RefreshActivity(*this);
    }
}

void Node::Destroy() {
    if (_scene && Identity().IsAlive() && !std::exchange(_isDoomed, true)) {
        Lifecycle::Get().Doom(*this);
    }
}

void Node::DestroyAfter(float seconds) {
    AddComponent<DestroyTimer>().Run(seconds);
}

bool Node::IsBeingDestroyed() const {
    return _isDoomed || (_parent && _parent->IsBeingDestroyed());
}

Node& Node::Root() {
    return _parent ? _parent->Root() : *this;
}

Node& Node::AddChild(std::string name, Vec2 localPosition) {
    auto* child = new Node(std::move(name));
    child->_layer = _layer;
    child->_isActiveInHierarchy = _isActiveInHierarchy;
    child->SetLocalPosition(localPosition);
    child->AttachTo(this, _scene);
    return *child;
}

void Node::SetParent(Node* parent, Keep keep) {
    if (parent == _parent) {
        return;
    }
    if (parent ? parent->IsAtOrBelow(*this) : !_scene) {
        throw std::logic_error(fmt::format("'{}' cannot be given that parent", _name));
    }
    const WorldPose pose = World();
    Node* oldParent = _parent;
    Detach();
    AttachTo(parent, parent ? parent->_scene : _scene);
    if (keep == Keep::WorldPose) {
        const Vec3 above = parent ? parent->LossyScale() : Vec3(1);
        SetLocalScale({ScaleUnder(above.x, pose.Scale.x, _localScale.x),
                       ScaleUnder(above.y, pose.Scale.y, _localScale.y),
                       ScaleUnder(above.z, pose.Scale.z, _localScale.z)});
        SetPose(pose.Matrix.Origin, pose.Rotation);
        SetZ(pose.Z);
    }
    if (_isDestroyed) {
        // Its destroy hooks have run, so leaving the doomed tree cannot save it.
        Destroy();
    }
    _isInert = !parent && _scene->_isBuilding;
    ForEachNode([](Node& node) { node.Notify(&Component::OnParentChanged); });
    if (oldParent) {
        oldParent->Notify(&Component::OnChildrenChanged);
    }
    Lifecycle::Get().RefreshActivity(*this);
}

bool Node::IsAtOrBelow(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsAtOrBelow(ancestor));
}

int Node::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    const int place = siblings ? std::clamp(index, 0, static_cast<int>(siblings->size()) - 1) : 0;
    if (place == SiblingIndex()) {
        return;
    }
    std::erase(*siblings, this);
    siblings->insert(siblings->begin() + place, this);
    ++detail::TreeChanges;
    if (_parent) {
        _parent->ForgetBranches();
        _parent->Notify(&Component::OnChildrenChanged);
    }
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(_children, path.substr(0, slash), &Node::Name);
    if (child == _children.end()) {
        return nullptr;
    }
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

Node* Node::FindDescendant(std::string_view name) const {
    for (Node* child : _children) {
        if (Node* match = child->_name == name ? child : child->FindDescendant(name)) {
            return match;
        }
    }
    return nullptr;
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void Node::SetLocalPosition(Vec2 position) {
    if (Change(*this, _localPosition, position)) {
        MarkWorldStale();
    }
}

void Node::SetLocalZ(float z) {
    if (Change(*this, _localZ, z)) {
        MarkWorldStale();
    }
}

void Node::SetLocalRotation(float degrees) {
    if (Change(*this, _localRotation, degrees)) {
        MarkWorldStale();
    }
}

void Node::SetLocalScale(Vec3 scale) {
    if (Change(*this, _localScale, scale)) {
        MarkWorldStale();
    }
}

void Node::SetPosition(Vec2 position) {
    // Going through the parent's inverse would turn an equal value into a slightly different one.
    if (IsWorldStale() || position != _world.Matrix.Origin) {
        SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
    }
}

void Node::SetZ(float z) {
    SetLocalZ(_parent ? z - _parent->Z() : z);
}

void Node::SetRotation(float degrees) {
    if (!_parent) {
        SetLocalRotation(degrees);
    } else if (IsWorldStale() || degrees != _world.Rotation) {
        const float turn = degrees - _parent->Rotation();
        SetLocalRotation(_parent->IsMirrored() ? -turn : turn);
    }
}

// As `SetPosition` and then `SetRotation`, which a body does to its node after every step: each reads the parent's
// world pose once, and the node is marked stale once for both.
void Node::SetPose(Vec2 position, float degrees) {
    const bool isStale = IsWorldStale();
    const bool moves = isStale || position != _world.Matrix.Origin;
    if (!moves && degrees == _world.Rotation) {
        return;
    }
    bool hasChanged = false;
    if (!_parent) {
        if (moves) {
            hasChanged = Change(*this, _localPosition, position);
        }
        hasChanged = Change(*this, _localRotation, degrees) || hasChanged;
    } else {
        // Setting the local pose leaves the parent's world pose, and whether this one was stale, as they were.
        const WorldPose& above = _parent->World();
        if (moves) {
            hasChanged = Change(*this, _localPosition, above.Matrix.Inverse().Point(position));
        }
        if (hasChanged || isStale || degrees != _world.Rotation) {
            const float turn = degrees - above.Rotation;
            hasChanged = Change(*this, _localRotation, above.Scale.x * above.Scale.y < 0 ? -turn : turn) || hasChanged;
        }
    }
    // A body below another mostly finds its node marked by the one above, and then nothing below is left to mark.
    if (hasChanged && !_isWorldStale) {
        MarkWorldStale();
    }
}

bool Node::IsDrawCorrected() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (node->_hasDrawCorrection) {
            return true;
        }
    }
    return false;
}

Affine Node::DrawMatrix() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (node->_hasDrawCorrection) {
            return node->_drawCorrection * LocalToWorld();
        }
    }
    return LocalToWorld();
}

void Node::Adopt(Component* component, detail::ComponentClass& description) {
    _components.emplace_back(component);
    ++detail::ComponentChanges;
    component->_node = this;
    component->_class = &description;
    component->_instanceId = Lifecycle::Get().NewInstanceId();
    if (_isActiveInHierarchy) {
        Lifecycle::Get().RefreshActivity(*component);
    }
}

void Node::ThrowMissing(std::string_view type) const {
    throw std::logic_error(fmt::format("'{}' has no {}", Path(), type));
}

void Node::RefreshWorld() const {
    const Affine local = PoseMatrix(_localPosition, _localRotation, Vec2(_localScale));
    if (_parent) {
        const WorldPose& above = _parent->World();
        _parentStaleCount = _parent->_staleCount;
        const float turn = above.Scale.x * above.Scale.y < 0 ? -_localRotation : _localRotation;
        _world = {above.Z + _localZ, above.Matrix * local, above.Scale * _localScale, above.Rotation + turn};
    } else {
        _world = {_localZ, local, _localScale, _localRotation};
    }
    _isWorldStale = false;
}

void Node::MarkWorldStale() {
    // Below a stale node everything is stale already.
    if (!MarkSelfStale()) {
        return;
    }
    NotifyWatchers();
    if (_children.empty()) {
        return;
    }
    // A node that is read and then moved, as a rewind does to each node of an object from the top down, mostly finds
    // the nodes below it stale still, and then has nothing below to mark or to tell, nor to fetch: the first node
    // below that is looked at says so.
    const std::vector<Descendant>& branch = Branch();
    bool isAnyFresh = false;
    for (std::size_t i = 0; i < branch.size() && !isAnyFresh; i = branch[i].BranchEnd) {
        isAnyFresh = !branch[i].Below->_isWorldStale;
    }
    if (!isAnyFresh) {
        return;
    }
    // A flat list lets everything be fetched ahead, where the tree would have to be read one level at a time. Each
    // watcher leads to what it notes down, which is asked for once the watchers have had their turn.
    for (const Descendant& below : branch) {
        Prefetch(below.Below);
    }
    for (const Component* watcher : _branchWatchers) {
        Prefetch(watcher, HotWatcherBytes);
    }
    for (const Component* watcher : _branchWatchers) {
        watcher->PrefetchForTransformChange();
    }
    for (std::size_t i = 0, count = branch.size(); i < count;) {
        if (!branch[i].Below->MarkSelfStale()) {
            i = branch[i].BranchEnd;
            continue;
        }
        const std::size_t lastWatcher = i + 1 < count ? branch[i + 1].FirstWatcher : _branchWatchers.size();
        for (std::size_t watcher = branch[i].FirstWatcher; watcher < lastWatcher; ++watcher) {
            _branchWatchers[watcher]->OnTransformChanged();
        }
        ++i;
    }
}

void Node::NotifyWatchers() const {
    for (Component* watcher : _transformWatchers) {
        watcher->OnTransformChanged();
    }
}

const std::vector<Node::Descendant>& Node::Branch() {
    if (_branch.empty()) {
        for (Node* child : _children) {
            child->AppendBranch(_branch, _branchWatchers);
        }
    }
    return _branch;
}

void Node::AppendBranch(std::vector<Descendant>& list, std::vector<Component*>& watchers) {
    if (_children.empty() && _transformWatchers.empty()) {
        return;
    }
    const std::size_t place = list.size();
    list.push_back({this, 0, static_cast<std::uint32_t>(watchers.size())});
    watchers.insert(watchers.end(), _transformWatchers.begin(), _transformWatchers.end());
    for (Node* child : _children) {
        child->AppendBranch(list, watchers);
    }
    list[place].BranchEnd = static_cast<std::uint32_t>(list.size());
}

void Node::ForgetBranches() {
    for (Node* node = this; node; node = node->_parent) {
        node->_branch.clear();
        node->_branchWatchers.clear();
    }
}

std::vector<Node*>* Node::Siblings() const {
    if (_parent) {
        return &_parent->_children;
    }
    return _scene ? &_scene->_roots : nullptr;
}

void Node::Detach() {
    ++detail::TreeChanges;
    if (_parent) {
        _parent->ForgetBranches();
    }
    if (auto* siblings = Siblings()) {
        std::erase(*siblings, this);
    }
    _parent = nullptr;
}

void Node::AttachTo(Node* parent, Scene* scene) {
    ++detail::TreeChanges;
    _parent = parent;
    if (_scene != scene) {
        ForEachNode([scene](Node& node) { node._scene = scene; });
    }
    Siblings()->push_back(this);
    if (parent) {
        parent->ForgetBranches();
    }
    MarkWorldStale();
    if (parent) {
        parent->Notify(&Component::OnChildrenChanged);
    }
}

void Node::Notify(void (Component::*hook)()) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_isAwake && !_components[i]->_isDestroyed) {
            Lifecycle::Call(*_components[i], hook);
        }
    }
}

}  // namespace engine
