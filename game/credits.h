// credits: the credits screen, a twin of the main menu with the credits image. Play always
// opens the chapter select; the close button returns to the main menu.
#pragma once

#include "classes/title_screen.h"

namespace zub {

class Credits : public TitleScreen {
public:
    void create(const eng::SceneParams&) override;
};

}  // namespace zub
