#include "analysis/resultfiles.h"

#include "analysis/experiment.h"
#include "base/numtext.h"

namespace quorla {

namespace {

constexpr const char* kEol = "\r\n";

// The numbers are Singles: each reaches the formatter as its shortest decimal (0.03, not 0.0299).
std::string fixed8(float x) {
    std::string s = xstr(x, 8, 3);
    s.resize(8, ' ');
    return s;
}

/// A value of the experiment and mean-value tables: five significant digits, left-aligned in at
/// least five characters; a number that needs more room takes it rather than losing digits.
std::string cell(float v) {
    std::string s = xstr_full(v, 5, 5);
    if (s.size() < 5) s.resize(5, ' ');
    return s;
}

}  // namespace

std::string dis_table(const SavedHistogram& h) {
    std::string out;
    int i = 0;
    for (; i < h.nkla; ++i) {
        const float x = h.samplemin + float(i) * h.classwidth;
        if (x > h.samplemax) break;
        out += fixed8(x);
        out += ' ';
        out += xstr(h.freq[std::size_t(i) + 1], 8, 3);
        out += kEol;
    }
    out += fixed8(h.samplemin + float(i) * h.classwidth);
    out += ' ';
    out += xstr(0.0, 8, 3);
    out += kEol;
    return out;
}

std::string tri_table(const AnalysisState& st, bool both) {
    const CurveStore& cs = st.curves;
    std::string out;
    if (both) {
        // A surface is written over the grid it was computed on, whatever the fields hold now.
        const GridRanges g = st.surface ? st.grid : st.ranges();
        // Without a surface in the store (none solved yet, cleared, or written over by another
        // dialog) no point has a value of this grid: each is written as -1, "no value".
        const bool held = st.surface && cs.curvenr > 0;
        out += "0";
        for (int j = 1; j <= g.ysteps + 1; ++j) {
            out += '\t';
            out += cell(step_value(g.yr1, g.yr2, g.ysteps, j));
        }
        out += kEol;
        for (int k = 1; k <= g.xsteps + 1; ++k) {
            out += cell(step_value(g.xr1, g.xr2, g.xsteps, k));
            for (int j = 1; j <= g.ysteps + 1; ++j) {
                out += '\t';
                out += cell(held ? cs.curve[std::size_t(j)][std::size_t(k)] : -1.0f);
            }
            out += kEol;
        }
        return out;
    }
    if (st.surface) return out;  // a surface held is no curve
    const std::size_t c = std::size_t(cs.curvenr);
    const int n = cs.curvepoints[c];
    for (int i = 1; i <= n; ++i) {
        const float x = cs.curveminx[c] + float(i - 1) * (cs.curvemaxx[c] - cs.curveminx[c]) / float(n - 1);
        out += cell(x);
        out += '\t';
        out += cell(cs.curve[std::size_t(i)][c]);
        out += kEol;
    }
    return out;
}

std::string mea_table(const CurveStore& cs) {
    std::string out;
    for (int c = 1; c <= cs.curvenr; ++c) {
        out += cell(float(c));
        out += '\t';
        out += cell(cs.curve[std::size_t(c)][1]);
        out += kEol;
    }
    return out;
}

}  // namespace quorla
