/*
 * Carries out each request on the referenced App, which must outlive this object.
 */
#include "shell/analysisservices.h"

#include "shell/app.h"
#include "shell/modelio.h"
#include "shell/testmenu.h"

namespace quorla {

// Unqualified, the name would find this member, which takes no arguments.
void ShellAnalysisServices::eosmessage() { quorla::eosmessage(app_.tk, app_.engine); }

void ShellAnalysisServices::rebuildscreen() { rebuild_main_screen(app_); }

void ShellAnalysisServices::model_changed() { app_.modify2 = true; }

std::string ShellAnalysisServices::model_directory() { return model_dir(app_); }

}  // namespace quorla
