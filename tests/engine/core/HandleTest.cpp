/*
 * Checks what a handle to a scene object or component reads as its target lives, is destroyed, is
 * unloaded or has its slot taken over. Most tests build a small scene through the fixture, copy
 * raw pointers into handles, trigger a destroy or load, then run one frame, because removal takes
 * effect only at the end of a frame. Handles are compared with the raw pointers they came from.
 * The last test follows handles through conversions to base types.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Handle;
using testing_support::EngineFixture;

class Probe : public Component {};
class DerivedProbe final : public Probe {};

// A component whose Component part does not start at the object's address.
struct Labelled {
    // As the first base, with a virtual table and an int, this part takes up the start of an
    // OffsetProbe, so a cast to Component has to shift the address.
    virtual ~Labelled() = default;
    int label = 7;
};
class OffsetProbe final : public Labelled, public Component {};

// Destroys its target in Update and looks at it again in LateUpdate of the same frame.
class Destroyer final : public Component {
public:
    Handle<GameObject> target;
    GameObject* seenInLateUpdate = nullptr;

    void Update() override {
        // The handle tests false once the target is gone, so frames after the destroying one don't
        // dereference null.
        if (target) {
            GetGameObject().GetSceneManager().Destroy(*target);
        }
    }
    // The handle converts to a plain pointer here, after Destroy was called but before the frame
    // ends, when the object must still be readable.
    void LateUpdate() override { seenInLateUpdate = target; }
};

class HandleTest : public ::testing::Test {
protected:
    // One scene with a tree: root > child > grandchild, a probe on each.
    void LoadTree() {
        engine.Load("tree", [this](engine::SceneManager& scenes) {
            root = &scenes.CreateObject("root");
            child = &scenes.CreateObject("child", &root->GetTransform());
            grandchild = &scenes.CreateObject("grandchild", &child->GetTransform());
            for (GameObject* object : {root, child, grandchild}) {
                object->AddComponent<Probe>();
            }
        });
    }

    EngineFixture engine;
    // Plain pointers aren't cleared when their objects go. After a destroy or a scene load, ask a
    // handle instead of following them.
    GameObject* root = nullptr;
    GameObject* child = nullptr;
    GameObject* grandchild = nullptr;
};

TEST_F(HandleTest, NoneReadsNullAndEqualsNullptr) {
    const std::vector<Handle<GameObject>> nones{Handle<GameObject>(), Handle<GameObject>(nullptr),
                                                Handle<GameObject>(static_cast<GameObject*>(nullptr))};
    for (const Handle<GameObject>& none : nones) {
        EXPECT_EQ(none.Get(), nullptr);
        EXPECT_FALSE(none);
        EXPECT_TRUE(none == nullptr);
        EXPECT_TRUE(none == nones.front());
    }
}

TEST_F(HandleTest, AnObjectDestroyedAtTheEndOfTheFrameStillReadsDuringThatFrame) {
    Destroyer* destroyer = nullptr;
    engine.Load("one", [&](engine::SceneManager& scenes) {
        GameObject& doomed = scenes.CreateObject("doomed");
        destroyer = &scenes.CreateObject("destroyer").AddComponent<Destroyer>();
        destroyer->target = &doomed;
    });
    // Copied before the frame runs, since the handle itself reads null afterwards and could no
    // longer supply the expected address.
    GameObject* const doomed = destroyer->target;
    engine.RunFrames(1);
    EXPECT_EQ(destroyer->seenInLateUpdate, doomed);
    EXPECT_EQ(destroyer->target.Get(), nullptr);
    EXPECT_TRUE(destroyer->target == nullptr);
}

TEST_F(HandleTest, DestroyingATreeClearsHandlesToEveryMemberAndTheirComponents) {
    LoadTree();
    const Handle<GameObject> grandchildObject = grandchild;
    const Handle<engine::Transform> childTransform = &child->GetTransform();
    const Handle<Probe> grandchildProbe = grandchild->GetComponent<Probe>();
    const Handle<Probe> rootProbe = root->GetComponent<Probe>();
    EXPECT_EQ(childTransform.Get(), &child->GetTransform());

    // Destroying the middle of the tree takes the grandchild along and spares the root, so both
    // sides of the cut can be checked.
    engine.Scenes().Destroy(*child);
    // Destroy only schedules the removal; until the frame ends the handle still gives the object.
    EXPECT_EQ(grandchildObject.Get(), grandchild);
    engine.RunFrames(1);

    EXPECT_EQ(grandchildObject.Get(), nullptr);
    EXPECT_EQ(childTransform.Get(), nullptr);
    EXPECT_EQ(grandchildProbe.Get(), nullptr);
    EXPECT_EQ(rootProbe.Get(), root->GetComponent<Probe>());
}

TEST_F(HandleTest, AComponentDestroyedAloneLeavesItsObjectReadable) {
    LoadTree();
    const Handle<GameObject> object = root;
    Probe& probe = *root->GetComponent<Probe>();
    const Handle<Probe> probeHandle = &probe;
    // Here the component is destroyed, not its object, so only the component's handle may go null.
    engine.Scenes().Destroy(probe);
    engine.RunFrames(1);
    EXPECT_EQ(probeHandle.Get(), nullptr);
    EXPECT_EQ(object.Get(), root);
}

TEST_F(HandleTest, ASceneLoadClearsHandlesToTheOldSceneButNotToPersistentObjects) {
    LoadTree();
    GameObject& keeper = engine.Scenes().CreateObject("keeper");
    // The mark must be set before the load is carried out, or the keeper would go with the tree.
    engine.Scenes().MarkPersistent(keeper);
    const Handle<GameObject> kept = &keeper;
    const Handle<Probe> unloaded = grandchild->GetComponent<Probe>();
    engine.Scenes().RegisterScene("empty", [](engine::SceneManager&) {});
    engine.Scenes().LoadScene("empty");
    engine.RunFrames(1);
    EXPECT_EQ(unloaded.Get(), nullptr);
    EXPECT_EQ(kept.Get(), &keeper);
}

// Not on the fixture: one application at a time.
TEST(HandleShutdownTest, ShuttingTheApplicationDownClearsEveryHandle) {
    auto shortLived = std::make_unique<EngineFixture>();
    Handle<GameObject> object;
    Handle<Probe> probe;
    shortLived->Load("one", [&](engine::SceneManager& scenes) {
        GameObject& created = scenes.CreateObject("object");
        object = &created;
        probe = &created.AddComponent<Probe>();
    });
    // Tears the whole application down while the handles live on, so reading them must not depend
    // on a running engine.
    shortLived.reset();
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(probe.Get(), nullptr);
}

TEST_F(HandleTest, ANewObjectInAReusedSlotDoesNotReviveAnOldHandle) {
    LoadTree();
    GameObject& bare = engine.Scenes().CreateObject("bare");
    const Handle<GameObject> old = &bare;
    engine.Scenes().Destroy(bare);
    engine.RunFrames(1);
    // The slot freed last is taken first.
    GameObject& successor = engine.Scenes().CreateObject("successor");
    const Handle<GameObject> fresh = &successor;
    // Makes sure the slot really was reused; with two different indices the checks below would
    // prove nothing.
    ASSERT_EQ(fresh.GetId().index, old.GetId().index);
    EXPECT_EQ(old.Get(), nullptr);
    // Both ids share an index, so a comparison by index alone would wrongly call them equal.
    EXPECT_FALSE(old == fresh);
    EXPECT_EQ(fresh.Get(), &successor);
}

TEST_F(HandleTest, AHandleToADerivedComponentConvertsToItsBases) {
    DerivedProbe* derived = nullptr;
    OffsetProbe* offset = nullptr;
    engine.Load("one", [&](engine::SceneManager& scenes) {
        GameObject& object = scenes.CreateObject("object");
        derived = &object.AddComponent<DerivedProbe>();
        offset = &object.AddComponent<OffsetProbe>();
    });
    const Handle<DerivedProbe> derivedHandle = derived;
    const Handle<Probe> asProbe = derivedHandle;
    // Converts up a further step and adds const, going from DerivedProbe through Probe to const
    // Component.
    const Handle<const Component> asComponent = asProbe;
    EXPECT_EQ(asProbe.Get(), derived);
    EXPECT_EQ(asComponent.Get(), derived);
    EXPECT_TRUE(asProbe == derived);

    const Handle<OffsetProbe> offsetHandle = offset;
    const Handle<Component> offsetAsComponent = offsetHandle;
    EXPECT_EQ(offsetHandle.Get(), offset);
    EXPECT_EQ(offsetHandle->label, 7);
    // The static_cast gives the shifted address of the Component part. A handle that merely
    // reinterpreted the object's address would fail here.
    EXPECT_EQ(offsetAsComponent.Get(), static_cast<Component*>(offset));
}

} // namespace
