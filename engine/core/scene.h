// Scenes and the scene manager.
//
// A scene is registered by name with a factory. Going to a scene is queued and applied at
// the engine's flush point: the new scene is created when it has no instance (creation),
// then "will hide" runs on the current scene and "will show" on the new one, the
// transition effect runs, then "did hide" and "did show". With recycling on, the scene
// that was left is destroyed (destruction handler, its view, its timers and tweens) and
// created afresh on its next visit. All scene views live in one group; layers above it
// (the root of the display tree) outlive scenes.
#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/clock.h"
#include "core/display.h"

namespace eng {

using SceneParams = std::any;

enum class Effect { None, Fade, CrossFade, SlideLeft, SlideRight, SlideUp, SlideDown };

struct GotoOptions {
    Effect effect = Effect::None;
    double time = 500;  ///< ms
    SceneParams params;
};

class Scene {
public:
    virtual ~Scene() = default;
    virtual void create(const SceneParams&) {}
    virtual void willShow(const SceneParams&) {}
    virtual void didShow(const SceneParams&) {}
    virtual void willHide() {}
    virtual void didHide() {}
    virtual void destroy() {}

    /// The scene's display group; everything the scene shows goes in here.
    Group& view() { return *view_; }
    Ref<Group> viewRef() const { return view_; }
    /// Owner id for the scene's timers and tweens: they end with the scene.
    OwnerId owner() const { return owner_; }
    const std::string& sceneName() const { return name_; }

private:
    friend class SceneManager;
    Ref<Group> view_;
    OwnerId owner_ = 0;
    std::string name_;
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Group& stage) : stage_(stage) {}
    ~SceneManager();

    void registerScene(const std::string& name, Factory factory);
    bool isRegistered(const std::string& name) const { return factories_.count(name) > 0; }
    /// Queues a change of scene; it is applied at the next flush point.
    void gotoScene(const std::string& name, GotoOptions options = {});
    /// Creates a scene in advance (its creation handler runs now), hidden.
    void loadScene(const std::string& name, const SceneParams& params = {});
    /// Destroys a scene that is not showing; the showing scene is discarded when it is left,
    /// and its timers and tweens end at once.
    void removeScene(const std::string& name);
    Scene* getScene(const std::string& name) const;
    Scene* currentScene() const { return current_; }
    std::string currentSceneName() const { return current_ ? current_->sceneName() : std::string(); }
    bool isTransitioning() const { return transition_.active; }

    bool recycleOnSceneChange = false;
    std::map<std::string, std::any> variables;

    /// The group holding all scene views.
    Group& stage() { return stage_; }

    /// Advances a running transition (called by the engine every frame).
    void update(double nowMs) {
        if (transition_.active) advanceTransition(nowMs);  // most frames: none runs
    }
    /// Applies a queued scene change and releases discarded scenes (the flush point).
    void flush(double nowMs) {
        if (!pending_.empty() || !graveyard_.empty()) flushQueued(nowMs);  // most frames: nothing to do
    }
    /// Destroys every scene (engine shutdown).
    void shutdown();

private:
    struct Pending {
        std::string name;
        GotoOptions options;
    };
    void advanceTransition(double nowMs);
    void flushQueued(double nowMs);
    void begin(const Pending& p, double nowMs);
    void finish();
    void destroyInstance(std::unique_ptr<Scene> s);
    Scene* instantiate(const std::string& name, const SceneParams& params);

    Group& stage_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<Scene>> scenes_;
    std::deque<Pending> pending_;
    std::vector<std::unique_ptr<Scene>> graveyard_;
    std::vector<std::string> discardOnHide_;
    Scene* current_ = nullptr;
    struct Transition {
        bool active = false;
        Effect effect = Effect::None;
        double start = 0, time = 0;
        Scene* from = nullptr;
        std::unique_ptr<Scene> fromOwned;  ///< a leaving instance no longer in the map
        Scene* to = nullptr;
        SceneParams params;
    } transition_;
};

}  // namespace eng
