/*
 * Runs the life of scene objects: creation, enabling, the frame phases and destruction. Enabled
 * components enter the phase lists and, if they have a Start hook, the start queue, which RunFrame
 * empties before the phases visit them. Destroy only queues; the queue is worked off near the end
 * of the frame, where hooks run first and memory is freed last. Hooks may create, enable or
 * destroy more objects while all this goes on, so the loops here work on swapped-out batches,
 * handles or indices.
 */
#include "Engine/Core/World.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Util/Random.h"

#include <algorithm>

namespace engine {
namespace {
World* currentWorld = nullptr;

// Pre-order walk of a hierarchy; the visitor may not reparent.
template <class F>
void ForEachInHierarchy(GameObject& root, F&& visit) {
    visit(root);
    Transform& transform = root.GetTransform();
    // The child count is read again on each pass, so the walk stays within bounds when a hook
    // changes the list.
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        ForEachInHierarchy(transform.GetChild(i).GetGameObject(), visit);
}
}  // namespace

// The scene manager receives this world before the members declared after it, such as the scene
// list, are constructed. The first scene is made in the body, once they all exist, so that
// parentless objects have a scene to go to.
World::World(WorldOptions options)
    : _options(std::move(options)),
      _previousCurrent(currentWorld),
      _time(_options.fixedDeltaTime, _options.maximumDeltaTime),
      _tasks(_time),
      _sceneManager(*this) {
    _activeScene = &CreateScene(-1, "Start");
    // The generator is shared by the whole process, so making a second world reseeds the numbers
    // the first one draws too.
    Random::InitState(_options.seed);
    currentWorld = this;
}

World::~World() {
    // Hooks still run on the way out, but nothing may escape a destructor.
    const bool rethrow = RethrowExceptions();
    SetRethrowExceptions(false);
    std::vector<GameObject*> roots;
    for (const auto& object : _objects) {
        // Roots only: the hierarchy walk reaches the children, and listing them as well would
        // visit them twice.
        if (!object->_dead && object->GetTransform().Parent() == nullptr) roots.push_back(object.get());
    }
    DestroyHierarchies(roots);
    SetRethrowExceptions(rethrow);
    if (currentWorld == this) currentWorld = _previousCurrent;
}

RandomGenerator& World::GetRandom() {
    return Random::Generator();
}

World* World::Current() {
    return currentWorld;
}

void World::SetRethrowExceptions(bool rethrow) {
    engine::SetRethrowExceptions(rethrow);
}

// Scenes are held by pointer, so the returned reference stays valid when the vector grows.
Scene& World::CreateScene(int buildIndex, std::string name) {
    _scenes.push_back(std::make_unique<Scene>(*this, buildIndex, std::move(name)));
    return *_scenes.back();
}

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
    Scene& scene = parent ? parent->GetGameObject().GetScene() : *_activeScene;
    _objects.push_back(std::unique_ptr<GameObject>(new GameObject(*this, scene, std::move(name))));
    GameObject& object = *_objects.back();
    if (parent) object.GetTransform().SetParent(parent, false);
    return object;
}

GameObject& World::Instantiate(const std::string& templateName, Transform* parent) {
    return Instantiate(_templates.Get(templateName), parent);
}

// While the build depth is above zero, creation hooks are held back. The parent is set before
// EndBuild, so the hooks find the copy already in its final place. A throwing builder must also
// end the build, or the depth would never return to zero and later hooks would stay deferred.
GameObject& World::Instantiate(const TemplateBuilder& builder, Transform* parent) {
    BeginBuild();
    GameObject* root = nullptr;
    try {
        root = &builder(*this);
        if (parent) root->GetTransform().SetParent(parent, false);
    } catch (...) {
        EndBuild();
        throw;
    }
    EndBuild();
    return *root;
}

void World::EndBuild() {
    // Only the outermost build releases the hooks: a template that instantiates another goes from
    // depth 2 to 1 here and returns.
    if (--_buildDepth > 0) return;
    std::vector<Handle<GameObject>> deferred;
    // Hooks run below may start builds of their own, which refill the member list; the loop reads
    // a private copy that cannot change under it.
    deferred.swap(_deferredSync);
    for (const Handle<GameObject>& handle : deferred) {
        if (GameObject* object = handle.Get()) {
            // Cleared before the sync so that the object can be deferred again from within its own
            // hooks.
            object->_syncDeferred = false;
            object->SyncComponents();
        }
    }
}

// The flag keeps an object from being listed twice, however often its state changes during a
// build.
void World::DeferSync(GameObject& object) {
    if (object._syncDeferred) return;
    object._syncDeferred = true;
    _deferredSync.emplace_back(&object);
}

void World::OnComponentEnabled(Component& component) {
    if (component.HasPhase(FramePhase::Update)) _update.Add(component);
    if (component.HasPhase(FramePhase::FixedUpdate)) _fixedUpdate.Add(component);
    if (component.HasPhase(FramePhase::LateUpdate)) _lateUpdate.Add(component);
    // RunFrame skips components that have not started, so one without a Start hook is marked
    // started at once. The queued flag prevents a second entry when a component is disabled and
    // enabled again before its Start ran.
    if (!component.HasPhase(FramePhase::Start)) {
        component._started = true;  // nothing to run first
    } else if (!component._started && !component._startQueued) {
        component._startQueued = true;
        _startQueue.push_back(&component);
    }
}

// A waiting start entry is left in place. RunStarts drops it if the component is still disabled by
// then, and enabling queues it anew.
void World::OnComponentDisabled(Component& component) {
    if (component.HasPhase(FramePhase::Update)) _update.Remove(component);
    if (component.HasPhase(FramePhase::FixedUpdate)) _fixedUpdate.Remove(component);
    if (component.HasPhase(FramePhase::LateUpdate)) _lateUpdate.Remove(component);
}

// Entries are overwritten with null rather than erased, because RunStarts may be walking the batch
// by index and erasing would shift the components it has yet to reach.
void World::RemoveFromStartQueue(Component& component) {
    if (!component._startQueued) return;
    component._startQueued = false;
    std::replace(_startQueue.begin(), _startQueue.end(), &component, static_cast<Component*>(nullptr));
    std::replace(_startBatch.begin(), _startBatch.end(), &component, static_cast<Component*>(nullptr));
}

// Nothing is destroyed here; the object is marked and queued. A second call for the same object
// returns early, and the queue holds handles because the target may be gone by the time its turn
// comes.
void World::Destroy(Object& object) {
    if (auto* component = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(component)) {
            throw InvalidOperationException(
                "A transform cannot be destroyed on its own; destroy its object instead.");
        }
        if (component->_destroyQueued) return;
        component->_destroyQueued = true;
    } else if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        if (gameObject->_destroyQueued) return;
        gameObject->_destroyQueued = true;
    } else {
        throw ArgumentException("Only scene objects and components can be destroyed.", "object");
    }
    _destroyQueue.emplace_back(&object);
}

// Subsystems are not owned and are called in the order added. The frame loops iterate this vector
// directly, so it must not change from inside a subsystem callback.
void World::AddSubsystem(ISubsystem& subsystem) {
    if (std::find(_subsystems.begin(), _subsystems.end(), &subsystem) == _subsystems.end())
        _subsystems.push_back(&subsystem);
}

void World::RemoveSubsystem(ISubsystem& subsystem) {
    std::erase(_subsystems, &subsystem);
}

void World::RunFrame(float unscaledDelta) {
    if (_inFrame) throw InvalidOperationException("A frame is already running.");
    _inFrame = true;
    // Runs on every way out, also when a hook's exception is rethrown through the frame; otherwise
    // the next call would be refused as nested.
    struct EndFrame {
        World& world;
        ~EndFrame() {
            world._inFrame = false;
            world._time.EndFixedSteps();
        }
    } endFrame{*this};

    _time.BeginFrame(unscaledDelta);
    for (ISubsystem* subsystem : _subsystems)
        Guarded(subsystem->SubsystemName(), [&] { subsystem->OnBeginFrame(); });

    RunStarts();

    while (_time.TakeFixedStep()) {
        _fixedUpdate.ForEach([](Component& c) {
            // A component enabled after RunStarts, with its Start still pending, is already in the
            // lists; this check holds it back until the next frame has run its Start.
            if (c._started) Guarded(&c, [&] { detail::HookAccess::FixedUpdate(c); });
        });
        const float step = _time.FixedDeltaTime();
        for (ISubsystem* subsystem : _subsystems)
            Guarded(subsystem->SubsystemName(), [&] { subsystem->OnFixedStep(step); });
    }
    _time.EndFixedSteps();
    for (ISubsystem* subsystem : _subsystems)
        Guarded(subsystem->SubsystemName(), [&] { subsystem->OnFixedStepsDone(); });

    _update.ForEach([](Component& c) {
        if (c._started) Guarded(&c, [&] { detail::HookAccess::Update(c); });
    });
    const float delta = _time.DeltaTime();
    for (ISubsystem* subsystem : _subsystems)
        Guarded(subsystem->SubsystemName(), [&] { subsystem->OnUpdate(delta); });

    _tasks.Tick();

    for (ISubsystem* subsystem : _subsystems)
        Guarded(subsystem->SubsystemName(), [&] { subsystem->OnAnimate(delta); });

    _lateUpdate.ForEach([](Component& c) {
        if (c._started) Guarded(&c, [&] { detail::HookAccess::LateUpdate(c); });
    });

    // Destruction precedes the scene switch, and both precede rendering, so no phase hook is
    // running when objects are freed.
    ProcessDestroyQueue();
    _sceneManager.ApplyPendingLoad();

    if (!_options.headless) {
        for (ISubsystem* subsystem : _subsystems)
            Guarded(subsystem->SubsystemName(), [&] { subsystem->OnRender(); });
    }
}

void World::RunStarts() {
    // Components enabled by a Start run their own Start in the same frame.
    while (!_startQueue.empty()) {
        // Components enabled by a Start land in the now empty queue and are handled by the next
        // round of the outer loop.
        _startBatch.swap(_startQueue);
        _startQueue.clear();
        // Start order follows instance ids, not the order of enabling: 7 queued before 3 still
        // starts after it. Null entries left by removed components sort to the front.
        std::sort(_startBatch.begin(), _startBatch.end(), [](const Component* a, const Component* b) {
            if (!a || !b) return b != nullptr && a == nullptr;
            return a->InstanceId() < b->InstanceId();
        });
        for (std::size_t i = 0; i < _startBatch.size(); ++i) {
            Component* c = _startBatch[i];
            if (!c) continue;
            c->_startQueued = false;
            // The slot is emptied before the hook, so no pointer to the component remains if its
            // Start leads to its destruction.
            _startBatch[i] = nullptr;
            // Disabled before its first frame: it starts when enabled again.
            if (!c->_enabledCalled || c->_started) continue;
            // Set before the hook so that disabling and enabling inside Start does not queue a
            // second one.
            c->_started = true;
            Guarded(c, [&] { detail::HookAccess::Start(*c); });
        }
        _startBatch.clear();
    }
}

// Destroy hooks may queue more objects, so this repeats until the queue stays empty. If a parent
// and its child are both queued, destroying the parent marks the child dead and the child's entry
// is skipped. Dead objects are freed only after the batch, which keeps that check valid.
void World::ProcessDestroyQueue() {
    while (!_destroyQueue.empty()) {
        _destroyBatch.swap(_destroyQueue);
        _destroyQueue.clear();
        for (const Handle<Object>& handle : _destroyBatch) {
            Object* object = handle.Get();
            if (!object) continue;
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                if (!gameObject->_dead) DestroyHierarchies({gameObject});
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                if (!component->GetGameObject()._dead) DestroyComponentNow(*component);
            }
        }
        _destroyBatch.clear();
        FreeDeadObjects();
    }
}

// Works in three passes: disable, destroy, then unlink and mark dead. Objects remain allocated
// until FreeDeadObjects, so hooks can still reach other objects of the same hierarchy.
void World::DestroyHierarchies(const std::vector<GameObject*>& roots) {
    // Every disable hook runs before any destroy hook.
    for (GameObject* root : roots) {
        ForEachInHierarchy(*root, [](GameObject& object) {
            // Makes a later Destroy call on this object, for instance from a hook, do nothing.
            object._destroyQueued = true;
            object._activeInHierarchy = false;
            object.SyncComponents();
        });
    }
    for (GameObject* root : roots) {
        ForEachInHierarchy(*root, [this](GameObject& object) {
            // Indexed because a hook may add components and reallocate the vector. The destroyed
            // flag is set before the hook, so it cannot run twice.
            for (std::size_t i = 0; i < object._components.size(); ++i) {
                Component& c = *object._components[i];
                if (c._destroyed) continue;
                c._destroyed = true;
                RemoveFromStartQueue(c);
                _tasks.StopOwnedBy(c);
                if (c.IsCreated()) Guarded(&c, [&] { detail::HookAccess::OnDestroy(c); });
            }
        });
    }
    // A surviving parent must forget the root, or its child list would point to freed memory.
    // Links inside the dead hierarchy are left alone.
    for (GameObject* root : roots) {
        if (Transform* parent = root->GetTransform().Parent())
            std::erase(parent->_children, &root->GetTransform());
        root->GetTransform()._parent = nullptr;
        root->GetTransform().MarkWorldDirty();
        ForEachInHierarchy(*root, [](GameObject& object) { object._dead = true; });
    }
    _hasDeadObjects = true;
}

// Leaves the phase lists, start queue and tasks before the component is freed, since these refer
// to it by address. The reference is dangling after the erase.
void World::DestroyComponentNow(Component& c) {
    GameObject& object = c.GetGameObject();
    if (c._enabledCalled) {
        c._enabledCalled = false;
        OnComponentDisabled(c);
        Guarded(&c, [&] { detail::HookAccess::OnDisable(c); });
    }
    c._destroyed = true;
    RemoveFromStartQueue(c);
    _tasks.StopOwnedBy(c);
    if (c.IsCreated()) Guarded(&c, [&] { detail::HookAccess::OnDestroy(c); });
    std::erase_if(object._components,
                  [&](const std::unique_ptr<Component>& owned) { return owned.get() == &c; });
    ++object._componentsVersion;
}

void World::FreeDeadObjects() {
    // Spares a scan of all objects when nothing has died.
    if (!_hasDeadObjects) return;
    _hasDeadObjects = false;
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& object) { return object->_dead; });
}

template <class F>
void World::ForEachCreatedComponent(F&& visit) {
    // Indices survive hooks that create objects. The references stay good too, since growing the
    // vectors moves only the owning pointers.
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        GameObject& object = *_objects[i];
        for (std::size_t j = 0; j < object._components.size(); ++j) {
            Component& c = *object._components[j];
            if (c.IsCreated() && !c._destroyed) Guarded(&c, [&] { visit(c); });
        }
    }
}

void World::SendApplicationPause(bool paused) {
    ForEachCreatedComponent([paused](Component& c) { detail::HookAccess::OnApplicationPause(c, paused); });
}

void World::SendApplicationQuit() {
    ForEachCreatedComponent([](Component& c) { detail::HookAccess::OnApplicationQuit(c); });
}

Scene& World::SurvivorScene() {
    if (!_survivorScene) _survivorScene = &CreateScene(-1, "DontDestroyOnLoad");
    return *_survivorScene;
}

// Subsystems hear of the unload after the hooks have run but while the scene and its dead objects
// still exist. The scene itself goes last, so the caller's reference is invalid on return.
void World::UnloadScene(Scene& scene) {
    _sceneManager.SceneUnloading.Raise(scene);
    std::vector<GameObject*> roots;
    // Unload hooks may create objects in the dying scene; those go too.
    for (scene.GetRootGameObjects(roots); !roots.empty(); scene.GetRootGameObjects(roots))
        DestroyHierarchies(roots);
    scene._loaded = false;
    for (ISubsystem* subsystem : _subsystems)
        Guarded(subsystem->SubsystemName(), [&] { subsystem->OnSceneUnloaded(scene); });
    FreeDeadObjects();
    if (_activeScene == &scene) _activeScene = nullptr;
    std::erase_if(_scenes, [&](const std::unique_ptr<Scene>& owned) { return owned.get() == &scene; });
}

}  // namespace engine
