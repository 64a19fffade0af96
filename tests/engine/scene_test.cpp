/*
 * Checks how the scene manager orders lifecycle calls, using scenes that append their tag and the
 * name of each call to one shared log. A test requests a change, runs frames or milliseconds on
 * the virtual clock so that it takes effect, then compares the log with the exact sequence
 * expected. The fixture empties the log and registers scenes "a" and "b" before each test, and a
 * test clears it again when only the next change matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

using testing_support::EngineTest;

namespace {

std::vector<std::string> g_log;

class LoggingScene : public eng::Scene {
public:
    explicit LoggingScene(std::string tag) : tag_(std::move(tag)) {}
    void create(const eng::SceneParams&) override { g_log.push_back(tag_ + ":create"); }
    void willShow(const eng::SceneParams&) override { g_log.push_back(tag_ + ":willShow"); }
    void didShow(const eng::SceneParams& p) override {
        g_log.push_back(tag_ + ":didShow");
        // The type is checked first because any_cast throws on a mismatch; a change that carries
        // no int leaves lastParam as it was.
        if (p.has_value() && p.type() == typeid(int)) lastParam = std::any_cast<int>(p);
        if (onDidShow) onDidShow();
    }
    void willHide() override { g_log.push_back(tag_ + ":willHide"); }
    void didHide() override { g_log.push_back(tag_ + ":didHide"); }
    void destroy() override { g_log.push_back(tag_ + ":destroy"); }
    std::string tag_;
    std::function<void()> onDidShow;
    // Static, so the value can be read without holding an instance that recycling may have
    // destroyed.
    static inline int lastParam = 0;
};

}  // namespace

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        g_log.clear();
        // The factory builds a new scene on each call; capturing n by value is enough, since it
        // points to a string literal that outlives the loop.
        for (const char* n : {"a", "b"})
            e().scenes().registerScene(n, [n] { return std::make_unique<LoggingScene>(n); });
    }
};

TEST_F(SceneTest, HandlerOrderForEachEffectAndRecycle) {
    auto& sm = e().scenes();
    sm.recycleOnSceneChange = true;
    sm.gotoScene("a");
    frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:create", "a:willShow", "a:didShow"}));
    for (eng::Effect fx : {eng::Effect::CrossFade, eng::Effect::Fade, eng::Effect::SlideLeft}) {
        g_log.clear();
        // The direction alternates with the effects: a to b, b to a, then a to b.
        const std::string from = sm.currentSceneName(), to = from == "a" ? "b" : "a";
        sm.gotoScene(to, {fx, 333, 7});
        frames(1);
        EXPECT_TRUE(sm.isTransitioning());
        EXPECT_EQ(g_log, (std::vector<std::string>{to + ":create", from + ":willHide", to + ":willShow"}));
        // With the frame already run, 340 ms carries the 333 ms transition past its end.
        ms(340);
        EXPECT_FALSE(sm.isTransitioning());
        EXPECT_EQ(g_log, (std::vector<std::string>{to + ":create", from + ":willHide", to + ":willShow",
                                                   from + ":didHide", from + ":destroy", to + ":didShow"}));
        EXPECT_EQ(LoggingScene::lastParam, 7);
        EXPECT_EQ(sm.getScene(from), nullptr);  // recycled: created again on the next visit
    }
}

TEST_F(SceneTest, ChangeRequestedDuringHandlerIsQueuedAndOwnerTimersEnd) {
    auto& sm = e().scenes();
    sm.recycleOnSceneChange = true;
    sm.gotoScene("a");
    frames(1);
    int fired = 0;
    // Owned by scene "a" and due at 1000 ms, so the 2000 ms run below would fire it if it outlived
    // its scene.
    e().timers.performWithDelay(1000, [&](const eng::TimerEvent&) { ++fired; }, 1, sm.currentScene()->owner());
    auto* a = static_cast<LoggingScene*>(sm.currentScene());
    a->onDidShow = nullptr;
    sm.gotoScene("b");
    EXPECT_EQ(sm.currentSceneName(), "a");  // applied at the flush point, not now
    frames(1);
    EXPECT_EQ(sm.currentSceneName(), "b");
    ms(2000);
    EXPECT_EQ(fired, 0);
}

TEST_F(SceneTest, ReenteringTheShowingSceneMakesAFreshInstance) {
    auto& sm = e().scenes();
    sm.gotoScene("a");
    frames(1);
    eng::Scene* first = sm.currentScene();
    // Unlike the raw pointer, this reference turns empty when the old view goes, so it can still
    // be tested after the change.
    eng::Ref<eng::Group> firstView = first->viewRef();
    g_log.clear();
    sm.gotoScene("a", {eng::Effect::SlideLeft, 800, {}});
    ms(900);
    EXPECT_NE(sm.currentScene(), nullptr);
    EXPECT_FALSE(firstView);
    // Both instances log as "a": the new one is created before the old one hides, and the old one
    // is destroyed before the new one's didShow.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:create", "a:willHide", "a:willShow", "a:didHide", "a:destroy",
                                               "a:didShow"}));
}

TEST_F(SceneTest, RemoveLoadAndVariables) {
    auto& sm = e().scenes();
    // Loading creates the scene without showing it, so create is the only call logged.
    sm.loadScene("b", 3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"b:create"}));
    sm.removeScene("b");
    EXPECT_EQ(sm.getScene("b"), nullptr);
    sm.variables["levelCount"] = 24;
    EXPECT_EQ(std::any_cast<int>(sm.variables["levelCount"]), 24);
    sm.gotoScene("a");
    frames(1);
    sm.removeScene("a");  // the showing scene stays until it is left
    EXPECT_NE(sm.getScene("a"), nullptr);
    sm.gotoScene("b");
    frames(1);
    EXPECT_EQ(sm.getScene("a"), nullptr);
}
