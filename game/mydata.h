// mydata: the help deck, one slide view over the eight help images, made once per run
// when the module is first used and kept for the whole run. It lies in the root of the
// display tree, above every scene and outside the scene layer (so the overscan frame
// does not shrink it); it is hidden until a panel's Help button opens it, and its own
// close button hides it again, keeping the slide it was on.
#pragma once

#include <string>
#include <vector>

#include "slideView.h"

namespace zub {

class MyData {
public:
    /// The help images in the order the deck shows them.
    static const std::vector<std::string>& helpImages();

    MyData();
    ~MyData();
    MyData(const MyData&) = delete;
    MyData& operator=(const MyData&) = delete;

    /// Shows the deck above everything else.
    void showDeck();
    bool isDeckShown() const;

    /// The help deck.
    eng::Ref<SlideView> s;
};

MyData& mydata();
/// True while the help deck is open (false when no deck has been made yet).
bool isHelpDeckShown();

}  // namespace zub
