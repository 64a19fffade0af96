#include "mydata.h"

#include "app/context.h"
#include "core/engine.h"

namespace zub {

const std::vector<std::string>& MyData::helpImages() {
    static const std::vector<std::string> files = {
        "images/HelpScreen.png",        "images/HelpJumpScreen.png",    "images/HelpScreen2.png",
        "images/HelpScreen2-1.png",     "images/HelpScreen4-1.png",     "images/HelpScreenBlueOrb.png",
        "images/HelpScreenRedOrb.png",  "images/HelpScreenYellowOrb.png",
    };
    return files;
}

MyData::MyData() {
    s = newSlideView(&eng::engine().root(), helpImages());
    s->setPosition(0, 0);
    s->isVisible = false;
}

MyData::~MyData() {
    if (!eng::hasEngine()) return;
    if (SlideView* deck = s.get()) deck->removeSelf();
}

void MyData::showDeck() {
    if (SlideView* deck = s.get()) {
        deck->isVisible = true;
        deck->toFront();
    }
}

MyData& mydata() { return shared<MyData>(); }

}  // namespace zub
