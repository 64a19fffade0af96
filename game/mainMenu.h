// mainMenu: the main menu. Play leads into level 1 of the first chapter on the very first
// play (before the intro has ever been shown) and to the chapter select afterwards; the
// corner button opens the credits. The sound toggle moves the controller's selection to
// the button it has just shown while controller navigation is active.
#pragma once

#include "classes/title_screen.h"

namespace zub {

class MainMenu : public TitleScreen {
public:
    void create(const eng::SceneParams&) override;
};

}  // namespace zub
