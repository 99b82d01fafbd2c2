// The four analyses of the Solve menu.
#pragma once

#include "analysis/services.h"
#include "analysis/state.h"
#include "net/engine.h"
#include "net/records.h"
#include "toolkit/toolkit.h"

namespace quorla {

/// What an analysis works on, gathered by reference for one call.
struct AnalysisContext {
    Toolkit& tk;
    Net& net;
    Engine& engine;
    AnalysisState& state;
    AnalysisServices& services;
};

/// Solve > Distribution: the "Distribution Characteristics" dialog.
void solvedist(AnalysisContext ctx);
/// Solve > Mean Values: the "Exact Mean Values" dialog.
void solvemean(AnalysisContext ctx);
/// Solve > Experiment: the "Experiment with variables" dialog (offered while X or Y is bound).
void solvetrial(AnalysisContext ctx);
/// Solve > Reachability: classifies the net, searches its markings when it is searchable, writes
/// the report "noname.ana" into the model directory and shows it.
void solveanalyze(AnalysisContext ctx);

}  // namespace quorla
