// The state that the editor's routines work on, gathered by reference for one call of the editor.
#pragma once

#include "editor/document.h"
#include "editor/services.h"
#include "editor/settings.h"
#include "editor/state.h"
#include "editor/view.h"
#include "net/engine.h"
#include "net/records.h"
#include "toolkit/toolkit.h"

namespace quorla {

struct EditorContext {
    Toolkit& tk;
    Net& net;
    Engine& engine;
    View& view;
    EditorState& ed;
    EditorSettings& settings;
    Document& doc;
    EditorServices& services;
};

}  // namespace quorla
