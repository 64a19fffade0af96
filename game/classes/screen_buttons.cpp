/*
 * Drops null and disabled buttons, keeps the rest in the order given and hands them to the
 * controller; releasing passes no list.
 */
#include "classes/screen_buttons.h"

#include "libs/controller.h"

namespace zub {

void registerScreenButtons(const std::vector<eng::Ref<eng::Button>>& buttons) {
    std::vector<eng::Ref<eng::Button>> usable;
    for (const auto& b : buttons)
        if (b && b->isEnabled()) usable.push_back(b);
    controller().setVisualButtons(std::move(usable));
}

void releaseScreenButtons() { controller().setVisualButtons(); }

}  // namespace zub
