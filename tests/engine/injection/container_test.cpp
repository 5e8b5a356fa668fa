/*
 * Follows services through their life in a scene's container by letting them write each event into
 * a shared Story. Tool reports when it is made, disposed and freed, User reports the hooks of a
 * component, and the tests compare the whole order. Hen and Egg need each other and show how a
 * cycle is resolved.
 */
#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/injection/container.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Story = std::vector<std::string>;

struct ITool {
    virtual ~ITool() = default;
    std::string Name;
};

struct Tool final : Object, ITool {
    Tool(std::string name, Story& story) : Told(story) {
        Name = std::move(name);
        Told.push_back("make " + Name);
    }
    ~Tool() override { Told.push_back("free " + Name); }
    void Dispose() { Told.push_back("dispose " + Name); }
    // The destructor still writes here, so the story must outlive the container; the tests declare
    // it before the runtime.
    Story& Told;
};

struct Egg;
struct Hen {
    // Runs once the hen exists, so the egg made here can be given that hen. Needed by both
    // constructors, neither could be made first.
    void Construct(Container& container) { container.Fill(Laid); }
    Egg* Laid = nullptr;
};
struct Egg {
    explicit Egg(Hen& hen) : Mother(hen) {}
    Hen& Mother;
};

struct User final : Component {
    // Comes before Awake, which already writes through the pointer filled here.
    void Construct(Container& container) override { container.Fill(Told); }
    void Awake() override { Told->push_back("awake"); }
    void OnDestroy() override { Told->push_back("hook"); }
    Story* Told = nullptr;
};

TEST(Container, ASceneStartsInBindingOrderAndEndsInReverse) {
    Story story;
    Runtime runtime;
    // Bound in the persistent scene, from where the stage's own services and components get it
    // too.
    Scenes::RegisterPersistent([&](Scene& scene) { scene.Services().BindInstance(story); });
    Scene& scene = Scenes::Create("Stage", [](Scene& stage) {
        stage.AddRoot("User").AddComponent<User>();
        stage.Services().Bind<Tool>("lazy").As<ITool>();
        stage.Services().Bind<Tool>("a").As<ITool>().Eager();
        stage.Services().Bind<Tool>("b").Eager();
    });
    // Eager services are made before any component awakes, though the component was added first;
    // the lazy one is not made yet. The exchange empties the story for the second half.
    EXPECT_THAT(std::exchange(story, {}), ElementsAre("make a", "make b", "awake"));

    const std::vector<ITool*> tools = scene.Services().ResolveAll<ITool>();
    ASSERT_EQ(tools.size(), 2u);
    // This call makes the lazy tool. The order is that of binding, and b is absent because it is
    // not bound as ITool.
    EXPECT_EQ(tools[0]->Name + tools[1]->Name, "lazya");

    Scenes::Unload(scene);
    runtime.RunFrame();
    // The component's hook runs while the services are still alive. These go in reverse order of
    // making, not of binding: lazy was bound first but made last. All are disposed before the
    // first is freed.
    EXPECT_THAT(story, ElementsAre("make lazy", "hook", "dispose lazy", "dispose b", "dispose a", "free lazy", "free b",
                                   "free a"));
}

TEST(Container, ASceneThatADestroyHookUnloadsIsDisposedToo) {
    struct Unloader final : Component {
        void OnDestroy() override { Scenes::Unload(Target); }
        Ref<Scene> Target;
    };
    Story story;
    Runtime runtime;
    Node& trigger = Scenes::Persistent().AddRoot("Trigger");
    trigger.AddComponent<Unloader>().Target = Scenes::Create("Stage", [&](Scene& stage) {
        stage.Services().BindInstance(story);
        stage.Services().Bind<Tool>("a").Eager();
    });
    trigger.Destroy();
    // One frame covers both: the trigger's hook asks for the unload, and the stage is disposed
    // before the frame ends.
    runtime.RunFrame();
    EXPECT_THAT(story, ElementsAre("make a", "dispose a", "free a"));
}

TEST(Container, ConstructBreaksACycleAndAMissingBindingIsNamed) {
    const Runtime runtime;
    Container& container = Scenes::Persistent().Services();
    container.Bind<Egg>();
    // The message names the type that is missing, not the one that was asked for.
    EXPECT_THAT([&] { container.Resolve<Egg>(); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Hen")));

    container.Bind<Hen>();
    const Hen& hen = container.Resolve<Hen>();
    // The egg was given the hen still under construction, not a second one.
    EXPECT_EQ(&hen.Laid->Mother, &hen);
}

}  // namespace
}  // namespace engine
