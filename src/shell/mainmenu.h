// The Solve, Options and Help submenus of the menu bar.
#pragma once

#include "shell/app.h"

namespace quorla {

void solvemenu(App& app);
void viewmenu(App& app);
void helpmenu(App& app);

}  // namespace quorla
