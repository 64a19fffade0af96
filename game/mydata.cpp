/*
 * Makes one hidden slide view in the display root and shows it on request. Opening the deck pushes
 * its buttons onto the controller and closing it pops them, so the two calls have to stay paired.
 */
#include "mydata.h"

#include "base/context.h"
#include "core/engine.h"
#include "libs/controller.h"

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
    // The deck's close button hands the controller back the list of the panel beneath.
    s->onClose = [this] {
        if (SlideView* deck = s.get()) controller().popVisualButtons(*deck);
    };
}

MyData::~MyData() {
    // At shutdown the engine may already be gone, and the deck's display tree with it, so there is
    // nothing to remove.
    if (!eng::hasEngine()) return;
    if (SlideView* deck = s.get()) deck->removeSelf();
}

void MyData::showDeck() {
    if (SlideView* deck = s.get()) {
        // Showing an open deck only brings it to the front; a second push would be left over after
        // the single pop on close.
        const bool wasShown = deck->isVisible;
        deck->isVisible = true;
        deck->toFront();
        if (!wasShown) controller().pushVisualButtons(deck->buttons(), *deck);
    }
}

bool MyData::isDeckShown() const {
    const SlideView* deck = s.get();
    return deck && deck->isOnScreen();
}

// The order of the tests matters: mydata() is reached only when the module exists, so merely
// asking never creates the deck.
bool isHelpDeckShown() { return hasContext() && context().has<MyData>() && mydata().isDeckShown(); }

MyData& mydata() { return shared<MyData>(); }

}  // namespace zub
