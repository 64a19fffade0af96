#include "play/play_fixture.h"

#include <unistd.h>

#include <atomic>

#include "app/scene_registry.h"
#include "libs/databox.h"

namespace play_testing {

namespace {

class StandIn : public eng::Scene {
public:
    // The list belongs to the fixture and is only pointed to, so it must outlive the scene.
    explicit StandIn(std::vector<PlayTest::Entry>* log) : log_(log) {}
    void willShow(const eng::SceneParams& params) override { log_->push_back({sceneName(), params}); }

private:
    std::vector<PlayTest::Entry>* log_;
};

std::filesystem::path freshFolder(const std::string& what) {
    // The process id keeps test processes running at the same time apart, and the counter keeps
    // folders within one process apart: the names end in -0, then -1.
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("zub-play-" + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

PlayTest::PlayTest() : documents(freshFolder("documents")) {
    e().files.resourceRoot = playResourceRoot();
    e().files.documentsDir = documents;
    // The context is an optional so that it can be built here, once both folders are known, and
    // not along with the other members.
    context.emplace();
    zub::keepPlayLog();
    zub::databox().call(zub::storeDefaults());
    zub::databox().set("isIntroShown", true);
    eng::SceneManager& scenes = e().scenes();
    scenes.recycleOnSceneChange = true;
    scenes.variables["levelCount"] = 24;
    zub::registerScenes(scenes);
    for (const char* name : {"levelselect", "reload_game", "mainMenu"})
        scenes.registerScene(name, [this] { return std::make_unique<StandIn>(&entries); });
}

PlayTest::~PlayTest() {
    e().scenes().shutdown();
    context.reset();
    // With an error code, a folder that can't be removed doesn't throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(documents, ec);
}

zub::PlayScene& PlayTest::enterLevel(const std::string& chapter, int level) {
    // The parameters carry only the level number, so the chapter must be stored before the switch.
    zub::databox().set("currentScene", chapter);
    e().scenes().gotoScene("game", {eng::Effect::None, 0, level});
    frames(1);
    return play();
}

zub::PlayScene& PlayTest::enterRoom(const std::string& scene, const std::string& chapter, zub::RoomParams params) {
    zub::databox().set("currentScene", chapter);
    e().scenes().gotoScene(scene, {eng::Effect::None, 0, std::move(params)});
    frames(1);
    return play();
}

zub::PlayScene& PlayTest::play() {
    auto* s = dynamic_cast<zub::PlayScene*>(e().scenes().currentScene());
    if (!s) throw std::runtime_error("no play scene is showing");
    return *s;
}

NodeRef PlayTest::node(const std::string& name) {
    NodeRef n = play().playState().levelRoot ? play().playState().levelRoot->findByName(name) : NodeRef();
    // This marks the test as failed without stopping it; the caller gets an empty reference.
    if (!n) ADD_FAILURE() << "no node " << name;
    return n;
}

void PlayTest::settle() {
    for (int i = 0; i < 600 && !play().playState().state.lastPerch; ++i) frames(1);
    // A failed assertion leaves only settle(), and the calling test goes on.
    ASSERT_TRUE(play().playState().state.lastPerch) << "Zub never perched";
    frames(2);
}

void PlayTest::place(const std::string& name, double x, double y) { node(name)->setPosition(x, y); }

void PlayTest::placeZub(double x, double y) { play().playState().zub.node->setPosition(x, y); }

eng::Vec2 PlayTest::toContent(double x, double y) {
    eng::Group* frame = play().playState().zub.node->parent();
    return frame ? frame->localToContent(x, y) : eng::Vec2{x, y};
}

void PlayTest::dragZubTo(double x, double y) {
    const eng::Vec2 from = toContent(play().playState().zub.node->x, play().playState().zub.node->y);
    const eng::Vec2 to = toContent(x, y);
    eng::TouchSystem& t = e().touch;
    t.dispatch({eng::Phase::Began, from.x, from.y});
    // Moves fall at quarters of the way: a drag from 100 to 20 passes 80, 60 and 40 and reaches 20
    // before the touch ends there.
    for (int i = 1; i <= 4; ++i)
        t.dispatch({eng::Phase::Moved, from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
    t.dispatch({eng::Phase::Ended, to.x, to.y});
}

void PlayTest::touchNode(const std::string& name, double dx, double dy) {
    zub::PlayScene& s = play();
    const NodeRef target = node(name);
    if (!target || !s.playState().zub.node) return;
    if (s.playState().zub.tempJoint || !s.world().bodyOf(*s.playState().zub.node) || !s.playState().state.isLaunched) {
        dragZubTo(s.playState().zub.node->x, s.playState().zub.node->y - 1);
    }
    placeZub(target->x + dx, target->y + dy);
    frames(1);
}

bool PlayTest::consoleHas(const std::string& line) const { return consoleCount(line) > 0; }

int PlayTest::consoleCount(const std::string& line) const {
    int n = 0;
    for (const auto& l : engine_.console.lines())
        if (l.text == line) ++n;
    return n;
}

}  // namespace play_testing
