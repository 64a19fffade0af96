/*
 * Builds the world an overlay test runs in and drives it with made-up touches. The constructor
 * points the engine at a new documents folder, creates the game context, registers one recording
 * scene class under three names and enters "game", whose view then hosts the panels. Scene entries
 * made after that land in the shared entries list, which the tests read back. The destructor drops
 * the context first and deletes its folder after.
 */
#include "overlays/overlay_fixture.h"
#include "libs/scene_names.h"

#include <atomic>
#include <unistd.h>

namespace testing_support {

namespace {

class StandIn : public eng::Scene {
public:
    explicit StandIn(std::vector<OverlayTest::Entry>* log) : log_(log) {}
    void willShow(const eng::SceneParams& params) override { log_->push_back({sceneName(), params}); }

private:
    std::vector<OverlayTest::Entry>* log_;
};

std::filesystem::path freshFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for tests within one process.
    auto dir = std::filesystem::temp_directory_path() /
               ("zub-overlays-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

OverlayTest::OverlayTest() : documents(freshFolder()) {
    e().files.documentsDir = documents;
    context.emplace();
    eng::SceneManager& scenes = e().scenes();
    scenes.variables["levelCount"] = 24;
    for (const char* name : {"game", "levelselect", "reload_game"})
        scenes.registerScene(name, [this] { return std::make_unique<StandIn>(&entries); });
    scenes.gotoScene("game");
    frames(1);
    // Drops what entering the host scene recorded, so that a test's own first entry is at index 0.
    entries.clear();
}

OverlayTest::~OverlayTest() {
    context.reset();
    // With an error code, a folder that can't be deleted doesn't throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(documents, ec);
}

eng::Group* OverlayTest::view() { return &e().scenes().getScene("game")->view(); }

void OverlayTest::tapAt(double x, double y) { e().touch.tap(x, y); }

void OverlayTest::tap(const eng::Ref<eng::Button>& b) {
    ASSERT_TRUE(b) << "the button is gone";
    const eng::Vec2 c = b->localToContent(0, 0);
    tapAt(c.x, c.y);
}

void OverlayTest::drag(double x, double y, double dx) {
    eng::TouchSystem& t = e().touch;
    t.dispatch({eng::Phase::Began, x, y});
    // Four equal steps, the last already at the end point: from x = 500 with dx = -200 the finger
    // passes 450, 400, 350 and 300.
    for (int i = 1; i <= 4; ++i) t.dispatch({eng::Phase::Moved, x + dx * i / 4, y});
    t.dispatch({eng::Phase::Ended, x + dx, y});
}

void OverlayTest::expectButtons(const std::vector<eng::Ref<eng::Button>>& list,
                                const std::vector<eng::Ref<eng::Button>>& expected) {
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_TRUE(list[i]) << i;
        EXPECT_EQ(list[i], expected[i]) << i;
        EXPECT_TRUE(list[i]->isRound) << i;
    }
}

int OverlayTest::levelOf(const Entry& entry) {
    const auto code = zub::levelOf(entry.params);
    return code ? code->level : -1;
}

}  // namespace testing_support
