// The element records of a net and the arrays that hold them.
//
// Elements are numbered from 1 and every reference between records is such a number, 0 meaning
// none. Each array keeps an unused record at index 0 so that element i is simply `arr[i]`; the
// reachability nodes are the exception and start at node 0, the root of the search.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorla {

/// Number of an element in its array; 0 = none.
using Index = std::uint32_t;

/// Model time in whole time units.
using Comp = std::int64_t;
/// The largest double that a Comp holds: a value converted to a Comp must not pass it.
inline constexpr double kCompMax = 0x1.fffffffffffffp62;

/// Queue discipline of a place, with its letter in the model file.
enum class QueueType : char {
    Fifo = 'f',    // first in, first out
    Lifo = 'l',    // last in, first out
    Random = 'r',  // a random token first
};

/// The kind of an arc without its direction; output arcs add `kOutputArc` to it.
enum class ArcKind : std::uint8_t {
    TestLess = 0,     // "test=<": enabled while the place holds at most the weight
    TestEqual = 1,    // "test =": enabled while the place holds exactly the weight
    TestGreater = 2,  // "test=>": enabled while the place holds at least the weight
    Normal = 3,       // "arc  -": moves the weight in tokens
    Move = 4,         // "move *": moves the weight in tokens, output may lose what does not fit
};

/// Added to an arc kind for arcs from a transition to a place.
inline constexpr std::uint8_t kOutputArc = 16;

/// Transition record.
struct tra {
    std::string name;             // at most 8 characters; a leading "#" runs an external program
    char verteilung = 'k';        // delay distribution letter, or '1'..'5' for a custom table slot
    float parameter1 = 0;         // first distribution parameter
    float parameter2 = 0;         // second distribution parameter
    float parameter3 = 0;         // third distribution parameter
    float parameter4 = 0;         // fourth distribution parameter
    std::uint8_t priority = 1;    // smaller wins a conflict
    float probability = 1;        // weight of the random choice among equal priorities
    Index eingkante = 0;          // first input arc (place to transition), continued by kan.tnextkante
    Index ausgkante = 0;          // first output arc (transition to place), continued by kan.tnextkante
    Index rem = 0;                // remark lines read before it plus 1; 0 = made in the editor
    bool aktiv = false;           // firing: between activation and completion
    bool test = false;            // listed in the suspect list
    double utilisation = 0;       // sum of the delays of all activations
    std::int64_t throughput = 0;  // number of activations
    Comp lasttime = 0;            // end time of the previous firing
    Comp nexttime = 0;            // end time of the latest firing
    std::uint8_t x = 0;           // grid column 1..100; 0 = not placed
    std::uint8_t y = 0;           // grid row 1..100; 0 = not placed
};

/// Arc record: an arc joins one place and one transition in either direction.
struct kan {
    char verteilung = 'k';      // weight distribution letter (the weight is drawn at each enabling test)
    float parameter1 = 0;       // first weight parameter
    float parameter2 = 0;       // second weight parameter
    float parameter3 = 0;       // third weight parameter
    float parameter4 = 0;       // fourth weight parameter
    Index farbe = 0;            // token colour, 0-based index into Net::colname; 0 = any colour
    std::uint8_t richtung = 3;  // ArcKind, plus kOutputArc for an arc from transition to place
    Index platzzeiger = 0;      // the place
    Index transzeiger = 0;      // the transition
    Index pnextkante = 0;       // next arc in the place's list; 0 ends it
    Index tnextkante = 0;       // next arc in the transition's list; 0 ends it
    std::uint32_t gewicht = 0;  // weight drawn at the last enabling test (0 after a test arc)
    std::uint32_t loss = 0;     // tokens that did not fit at the last enabling test (output move arcs)

    /// True for an arc from a transition to a place.
    [[nodiscard]] bool output() const { return richtung >= kOutputArc; }
    /// The kind without the direction.
    [[nodiscard]] ArcKind kind() const { return ArcKind(output() ? richtung - kOutputArc : richtung); }
    /// True for the test arcs, which move no tokens.
    [[nodiscard]] bool is_test() const { return kind() <= ArcKind::TestGreater; }
};

/// Place record.
struct pla {
    std::string name;                      // at most 8 characters
    std::uint32_t kapazitaet = 1;          // capacity (0..65535 in a model file)
    QueueType queuetyp = QueueType::Fifo;  // queue discipline
    char pollingv = ' ';                   // kept for the record layout; nothing uses it
    char pollingz = ' ';                   // kept for the record layout; nothing uses it
    Index markzeigtop = 0;                 // top working cluster of the token queue
    Index markzeigbot = 0;                 // bottom working cluster of the token queue
    Index anfmarkzeig = 0;                 // head of the start-cluster chain; 0 = no tokens at start
    std::uint32_t reserviert = 0;          // tokens announced by firing transitions
    std::uint32_t markierung = 0;          // current number of tokens
    Index eingkante = 0;                   // first arc entering the place, continued by kan.pnextkante
    Index ausgkante = 0;                   // first arc leaving the place, continued by kan.pnextkante
    Index rem = 0;                         // remark lines read before it plus 1; 0 = made in the editor
    double queuelength = 0;                // time integral of the marking since the last reset
    std::int64_t throughput = 0;           // tokens that entered
    std::int64_t loss = 0;                 // tokens lost at entry
    Comp lasttime = 0;                     // time of the last queuelength update
    Comp passtime = 0;                     // time of the last entry
    Comp losstime = 0;                     // time of the last loss
    std::uint32_t limit = 0;               // highest marking reached
    std::uint8_t x = 0;                    // grid column 1..100; 0 = not placed
    std::uint8_t y = 0;                    // grid row 1..100; 0 = not placed
};

/// Comment text record.
struct txt {
    std::string comment;        // the text, lines separated by character 13; at most 255 characters
    std::uint8_t lines = 0;     // number of lines
    std::uint8_t rows = 30;     // set to 30 when a text is made or read; nothing reads it
    std::uint8_t size = 0;      // line pitch in hundredths of a grid cell
    Index rem = 0;              // remark lines read before it plus 1; 0 = made in the editor
    std::uint8_t x = 0;         // top-left grid column; 0 = not placed
    std::uint8_t y = 0;         // top-left grid row; 0 = not placed
    double framex = 2;          // frame width in cells
    double framey = 1;          // frame height in cells
    std::uint8_t frametyp = 0;  // 0 no frame, 1..8 frame styles
};

/// Reachability node record.
struct nod {
    std::string mark;     // the marking as text
    bool eos = false;     // dead so far
    Index prenode = 0;    // node it was first reached from
    Index postnode = 0;   // next node on the path being replayed
    Index pretrans = 0;   // transition it was first reached by
    Index posttrans = 0;  // next transition on the path being replayed
};

/// Reachability edge record.
struct gra {
    Index prenode = 0;    // node the edge leaves
    Index tra = 0;        // the transition that fires
    bool traact = false;  // kept for the record layout; nothing uses it
    Index postnode = 0;   // node the edge reaches
};

/// A run of tokens of one colour. Start clusters chain through `lastcluster` (0 ends the chain);
/// working clusters form a doubly linked queue whose two ends hold -p, p the owning place.
struct cluster {
    Index farbe = 0;               // colour index as kan.farbe
    std::uint32_t size = 0;        // number of tokens
    std::int64_t lastcluster = 0;  // toward the bottom (start clusters: the next in the chain)
    std::int64_t nextcluster = 0;  // toward the top (unused for start clusters)
};

/// Calendar entry: one firing that completes at `zeit`.
struct kalender {
    std::int64_t aktivtakt = 0;  // the step in which the entry was made
    Comp zeit = 0;               // completion time
    Index transition = 0;        // the firing transition
};

/// Array capacities, fixed at start-up from one count N.
struct Capacities {
    Index maxtra = 0;  // transitions
    Index maxkan = 0;  // arcs
    Index maxpla = 0;  // places
    Index maxtxt = 0;  // comment texts
    Index maxnod = 0;  // reachability nodes
    Index maxgra = 0;  // reachability edges

    /// The capacities for count N: N transitions and places, 2N arcs, a fifth of N of the rest.
    [[nodiscard]] static Capacities from_count(Index n);
};

/// Start clusters the model may hold.
inline constexpr Index kMaxStartClusters = 1000;
/// Colour names the model may hold (colour "0" included).
inline constexpr Index kMaxColours = 500;
/// Custom distribution table slots.
inline constexpr int kMaxTables = 5;
/// Points one custom table holds.
inline constexpr int kMaxTablePoints = 20;
/// Elements one experiment variable may be bound to.
inline constexpr int kMaxBindings = 10;

/// One point of a custom distribution table.
struct TablePoint {
    float x = 0;  // the value
    float c = 0;  // cumulative weight up to and including this point
};

/// A custom distribution table in a slot.
struct CustomTable {
    std::string name;                // file name without directory and extension, at most 8 characters
    std::vector<TablePoint> points;  // in file order, at most kMaxTablePoints
};

/// The elements bound to one experiment variable.
struct Variable {
    std::uint8_t kind = 0;       // the bound field's kind 1..13; 0 = none
    std::vector<Index> element;  // the bound elements, at most kMaxBindings
};

/// The whole model: element arrays, start marking, colours, tables, variables and remarks.
struct Net {
    std::vector<quorla::tra> tra{1};                      // transitions 1..ntra()
    std::vector<quorla::kan> kan{1};                      // arcs 1..nkan()
    std::vector<quorla::pla> pla{1};                      // places 1..npla()
    std::vector<quorla::txt> txt{1};                      // comment texts 1..ntxt()
    std::vector<quorla::nod> nod;                         // reachability nodes 0..nnod()-1
    std::vector<quorla::gra> gra{1};                      // reachability edges 1..ngra()
    std::vector<cluster> clu{1};                          // start clusters 1..naclu()
    Capacities capacity = Capacities::from_count(10000);  // array capacities

    Index netntra = 0;  // transitions with a grid position
    Index netnpla = 0;  // places with a grid position

    std::vector<std::string> colname{"", "0"};      // colour names 1..ncol(); colour c is colname[c + 1]
    std::array<CustomTable, kMaxTables + 1> table;  // custom tables in slots 1..ndist (slot 0 unused)
    std::uint8_t ndist = 0;                         // custom table slots in use
    Variable varx;                                  // experiment variable X
    Variable vary;                                  // experiment variable Y
    Comp settle = 0;                                // settling time in time units
    bool settle_line = false;                       // the model file read last had a settling line
    std::vector<std::string> remark{""};            // remark lines 1..remnr() in file order
    std::uint64_t revision = 0;                     // counts the changes of elements; a run rebuilds
                                                    // what it keeps of the net when this moves

    /// Counts a change of the elements, so that a run sees it at its next step.
    void changed() { ++revision; }

    [[nodiscard]] Index ntra() const { return Index(tra.size() - 1); }
    [[nodiscard]] Index nkan() const { return Index(kan.size() - 1); }
    [[nodiscard]] Index npla() const { return Index(pla.size() - 1); }
    [[nodiscard]] Index ntxt() const { return Index(txt.size() - 1); }
    [[nodiscard]] Index nnod() const { return Index(nod.size()); }
    [[nodiscard]] Index ngra() const { return Index(gra.size() - 1); }
    [[nodiscard]] Index naclu() const { return Index(clu.size() - 1); }
    [[nodiscard]] Index ncol() const { return Index(colname.size() - 1); }
    [[nodiscard]] Index remnr() const { return Index(remark.size() - 1); }
};

/// The count N for the largest free block: what stays after a reserve, per one transition, two
/// arcs, one place and a fifth each of a text, a node and an edge; negative when too little.
[[nodiscard]] std::int64_t autosize(std::int64_t largest_free_block);

/// The count N for the largest free block, or nothing when the program must end with "Heap-Error 1".
/// The real-mode build needs N in 0..10000. The protected-mode build loses N div 885 records to
/// segment boundaries, needs N of at least 0 and cuts N at 32000.
[[nodiscard]] std::optional<Index> array_count(std::int64_t largest_free_block, bool pmode);

/// Bytes the six arrays of these capacities take in the record layouts of the model's own build
/// (69, 32, 74, 276, 265 and 7 bytes per record), as Model Info shows them.
[[nodiscard]] std::int64_t arraymem(const Capacities& capacity);

/// Empties the model: no elements, start clusters, colours beyond "0", table slots, bindings or
/// remarks. The settling time, the kinds of the two variables and the capacities are kept.
void clearmodel(Net& net);

}  // namespace quorla
