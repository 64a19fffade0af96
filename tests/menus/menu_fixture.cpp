#include "menu_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/scene_registry.h"
#include "audio/player.h"
#include "core/engine.h"
#include "core/image.h"
#include "core/scroll_view.h"
#include "core/shapes.h"
#include "libs/databox.h"
#include "libs/sounds.h"
#include "libs/scene_names.h"

namespace menus_testing {

namespace {

// Gives -1 when the parameters hold no level, a value that matches no real level number in a test.
int levelOf(const eng::SceneParams& p) {
    const auto code = zub::levelOf(p);
    return code ? code->level : -1;
}

class StandInGame : public eng::Scene {
public:
    explicit StandInGame(std::vector<GameEntry>& log) : log_(log) {}
    // The level is kept from creation and logged next to the one at entry, so a scene prepared for
    // one level but entered with another shows up as two different numbers.
    void create(const eng::SceneParams& p) override { createdLevel_ = levelOf(p); }
    void willShow(const eng::SceneParams& p) override {
        log_.push_back({levelOf(p), createdLevel_, zub::databox().getString("currentScene").value_or("")});
    }

private:
    std::vector<GameEntry>& log_;
    int createdLevel_ = 0;
};

std::string num(double v) {
    char buf[32];
    // %g drops trailing zeros, so 640.0 prints as 640 while 147.75 keeps its fraction.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

std::string describe(const eng::DisplayObject& o) {
    const std::string place = " (" + num(o.x) + ", " + num(o.y) + ") " + num(o.width()) + " x " + num(o.height());
    if (auto* b = dynamic_cast<const eng::Button*>(&o)) return "button " + b->def().defaultFile + place;
    if (auto* i = dynamic_cast<const eng::Image*>(&o)) return "image " + i->path() + place;
    if (auto* t = dynamic_cast<const eng::Text*>(&o))
        return "text " + t->text() + " (" + num(t->x) + ", " + num(t->y) + ") " + t->style.font + " " +
               num(t->style.size);
    if (dynamic_cast<const eng::Rect*>(&o)) return "rect" + place;
    if (dynamic_cast<const eng::ScrollView*>(&o)) return "scroll view" + place;
    return "object" + place;
}

std::vector<std::string> layout(const eng::Group& group) {
    std::vector<std::string> lines;
    for (const auto& child : group.children()) lines.push_back(describe(*child));
    return lines;
}

MenuTest::MenuTest() {
    // mkdtemp replaces the X characters in place, which is why the path is held in a writable
    // string and read back afterwards.
    std::string dir = (std::filesystem::temp_directory_path() / "zub-menus-XXXXXX").string();
    if (!mkdtemp(dir.data())) ADD_FAILURE() << "cannot make a documents folder";
    documents_ = dir;
    // Set before the store is first used, since the save file lives in this folder.
    e().files.documentsDir = documents_;
    zub::databox().call(zub::storeDefaults());
    eng::SceneManager& scenes = e().scenes();
    scenes.recycleOnSceneChange = true;
    zub::registerScenes(scenes);
    scenes.registerScene("game", [this] { return std::make_unique<StandInGame>(gameEntries); });
}

MenuTest::~MenuTest() {
    std::error_code ec;
    // The overload with an error code does not throw when removal fails, as a destructor must not.
    std::filesystem::remove_all(documents_, ec);
}

void MenuTest::tap(const eng::Ref<eng::Button>& button) {
    ASSERT_TRUE(button) << "the button is gone";
    const eng::Vec2 c = button->localToContent(0, 0);
    e().touch.dispatch(eng::TouchEvent{eng::Phase::Began, c.x, c.y, c.x, c.y, 1, nullptr});
    e().touch.dispatch(eng::TouchEvent{eng::Phase::Ended, c.x, c.y, c.x, c.y, 1, nullptr});
}

void MenuTest::settle() {
    // A change that was only asked for may not count as a transition yet, so one frame runs before
    // the first test. The limit of 600 frames keeps a transition that never ends from hanging the
    // test.
    frames(1);
    for (int i = 0; i < 600 && e().scenes().isTransitioning(); ++i) frames(1);
}

void MenuTest::enter(const std::string& scene, eng::SceneParams params) {
    e().scenes().gotoScene(scene, {eng::Effect::None, 0, std::move(params)});
    settle();
}

std::string MenuTest::current() { return e().scenes().currentSceneName(); }

}  // namespace menus_testing

namespace menus_testing {

int MenuTest::effectsPlaying() {
    zub::sounds();  // the sound manager makes the player when the test has none
    eng::audio::Mixer& mixer = eng::audio::player().mixer();
    int playing = 0;
    // Channels count from 1 and the reserved ones come first, so the loop starts just above them
    // and music is left out.
    for (int ch = mixer.reservedChannels() + 1; ch <= mixer.channelCount(); ++ch) playing += mixer.isPlaying(ch);
    return playing;
}

}  // namespace menus_testing
