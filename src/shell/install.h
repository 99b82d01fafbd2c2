// Putting the shell into the application: its services for the editor and the analyses, its menu
// entries, and its start-up stages.
#pragma once

#include <string>
#include <vector>

#include "shell/analysisservices.h"
#include "shell/shellservices.h"

namespace quorla {

struct App;

/// The shell's service objects; the caller keeps them alive as long as the application.
struct ShellParts {
    explicit ShellParts(App& app) : editor_services(app), analysis_services(app) {}
    ShellServices editor_services;
    ShellAnalysisServices analysis_services;
};

/// Sets the application's editor services and the shell's menu entries (File, Test, Options,
/// Options/Save, About); the window's close button acts as File/Quit.
void install_shell(App& app, ShellParts& parts);

/// The shell's start-up stages: "Ini-file error" (the settings file), "Language error" (the help
/// languages) and "Logo error" (the logo, shown when there are no arguments and no fast start).
/// Then the model directory and file as the settings remember them.
void shell_start_stages(App& app, const std::vector<std::string>& args);

}  // namespace quorla
