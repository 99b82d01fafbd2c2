/*
 * Builds a net from model text, line by line, with the first character of a line choosing the
 * function that reads it. Elements refer to what came before: a marking belongs to the latest
 * place, an arc to the latest transition and to a place already named. The field readers mark the
 * line's tokens as failed and return a usable default, so the line functions can stop without
 * cleaning up. Reader::run checks that mark after each line, and on failure it clears the net and
 * returns the position of the error.
 */
#include "net/modelreader.h"

#include <cmath>
#include <limits>
#include <unordered_map>

#include "base/numtext.h"
#include "base/text.h"
#include "net/customtable.h"
#include "net/distributions.h"
#include "net/edits.h"
#include "net/numparse.h"
#include "net/tokens.h"

namespace quorla {

namespace {

// The letters a model may use. 'c' names a custom table and is not stored itself: distribution()
// replaces it with the digit of the table's slot.
constexpr std::string_view kDistributionLetters = "kgmenrptalbwc";
constexpr std::size_t kMaxLine = 255;
constexpr std::int64_t kMaxWord = 65535;
/// A text frame's width and height in cells lie within 0..65535, so its pixels fit the screen's numbers.
constexpr double kMaxFrame = 65535;

/// Variable kinds of the bindable fields.
enum Kind : std::uint8_t {
    kCapacity = 1,
    kStartMarking = 2,
    // The parameter kinds take four consecutive numbers, 3 to 6 here and 7 to 10 for arcs, because
    // parameters() adds the field's index to the first. Kind 0 is left for fields that can't be
    // bound.
    kTransitionParameter1 = 3,
    kArcParameter1 = 7,
    kPriority = 11,
    kProbability = 12,
    kSettlingTime = 13,
};

/// Reads one model text; each element line is one member function.
class Reader {
  public:
    // The text, the net and the table source are held by view or reference, so they must outlive
    // the reader.
    Reader(std::string_view text, Net& net, const TableSource& tables)
        : text_(text), net_(net), tables_(tables) {}

    std::optional<SyntaxError> run();

  private:
    void read_line(const std::string& line);
    void place();
    void marking(bool keyed);
    void transition();
    void arc(bool output);
    void settling();
    void text();

    // Fields.
    std::int64_t whole(std::int64_t low, std::int64_t high, std::uint8_t kind, Index element);
    double real(std::uint8_t kind, Index element);
    bool bind(std::string_view token, std::uint8_t kind, Index element);
    char letter(std::string_view set);
    char distribution();
    void parameters(char dist, bool bracketed, std::array<float*, 4> field, std::uint8_t first_kind,
                    Index element);
    bool bracketed() const;
    Index colour();
    void position(std::uint8_t& x, std::uint8_t& y);
    bool at_position() const;
    std::string next_text_line();

    bool room(std::size_t used, std::size_t capacity);
    void error() { tok_->fail(); }

    bool more_lines() const { return next_ < text_.size(); }
    std::string take_line();

    std::string_view text_;  // taken line by line: a large model is not held twice
    std::size_t next_ = 0;   // where the next line begins
    Net& net_;
    const TableSource& tables_;
    Tokens* tok_ = nullptr;
    int linenr_ = 0;
    // The place that marking lines belong to; 0 until one has been read.
    Index place_ = 0;
    // The transition that arc lines belong to; 0 until one has been read.
    Index transition_ = 0;
    std::unordered_map<std::string, Index> place_by_name_;  // each place by its name
};

// Reads the whole text into a cleared net, so the caller gets either the complete model or an
// empty one.
std::optional<SyntaxError> Reader::run() {
    clearmodel(net_);
    while (more_lines()) {
        ++linenr_;
        const std::string line = take_line();
        // Element lines are read to the longest line the format has; a remark is kept whole.
        Tokens tok(std::string_view(line).substr(0, kMaxLine));
        tok_ = &tok;
        read_line(line);
        tok_ = nullptr;  // the tokens live only for their line
        if (tok.failed()) {
            // Built before the net is cleared and while the tokens still exist. linenr_ may be
            // past the element's first line, since text() reads further lines itself.
            const SyntaxError err{tok.term(), linenr_, tok.column()};
            clearmodel(net_);
            return err;
        }
    }
    recount_placed(net_);
    return std::nullopt;
}

// The first character alone decides, so a remark that starts with one of these letters is read as
// an element. Other lines, including empty ones, are kept as remarks.
void Reader::read_line(const std::string& line) {
    const char key = line.empty() ? ' ' : line[0];
    switch (key) {
        case 'p':
            place();
            return;
        case 'm':
            marking(true);
            return;
        case 't':
            transition();
            return;
        case 'v':
            arc(false);
            return;
        case 'z':
            arc(true);
            return;
        case 's':
            settling();
            return;
        case 'c':
            text();
            return;
        default:
            break;
    }
    // A line that starts with a digit continues the marking of the latest place without a key
    // letter.
    if (key >= '0' && key <= '9') return marking(false);
    net_.remark.push_back(line);
}

// Must be called before an element is appended: with used equal to capacity the line fails and the
// list doesn't grow.
bool Reader::room(std::size_t used, std::size_t capacity) {
    if (used < capacity) return true;
    error();
    return false;
}

void Reader::place() {
    tok_->take();
    if (!room(net_.npla(), net_.capacity.maxpla)) return;
    // Elements are numbered from 1, so the next number is the count plus one, and the record
    // appended below lands at that index.
    const Index p = net_.npla() + 1;
    net_.pla.emplace_back();
    pla& rec = net_.pla[p];
    rec.rem = net_.remnr() + 1;
    // Names are cut before they are compared, so "reservoir1" and "reservoir2" both become
    // "reservoi", and the second one is an error.
    rec.name = cut(tok_->take(), 8);
    // Arcs name their place, so a second place of a name could never be named again.
    if (!place_by_name_.emplace(rec.name, p).second) return error();
    rec.kapazitaet = std::uint32_t(whole(0, kMaxWord, kCapacity, p));
    rec.queuetyp = QueueType(letter("flr"));
    position(rec.x, rec.y);
    place_ = p;
}

void Reader::marking(bool keyed) {
    if (keyed) tok_->take();
    if (place_ == 0) return error();
    std::int64_t total = 0;
    // Adds up the clusters from earlier marking lines of this place, so the limit holds for the
    // place and not for one line: 40000 on one line and 30000 on the next fail.
    for (Index c = net_.pla[place_].anfmarkzeig; c != 0; c = Index(net_.clu[c].lastcluster))
        total += net_.clu[c].size;
    while (!tok_->failed() && tok_->remaining() >= 2) {
        const Index farbe = colour();
        if (!room(net_.naclu(), kMaxStartClusters)) return;
        const Index c = net_.naclu() + 1;
        net_.clu.emplace_back();
        // Read after the cluster's number is fixed, since a variable in this field is bound to
        // that number.
        const std::int64_t size = whole(0, kMaxWord, kStartMarking, c);
        total += size;
        if (total > kMaxWord) return error();
        // Each new cluster points back to the one before it, and the place keeps the newest, so
        // the start marking is walked from the last cluster read to the first.
        net_.clu[c] = cluster{farbe, std::uint32_t(size), net_.pla[place_].anfmarkzeig, 0};
        net_.pla[place_].anfmarkzeig = c;
    }
}

void Reader::transition() {
    tok_->take();
    if (!room(net_.ntra(), net_.capacity.maxtra)) return;
    const Index t = net_.ntra() + 1;
    net_.tra.emplace_back();
    tra& rec = net_.tra[t];
    rec.rem = net_.remnr() + 1;
    rec.name = cut(tok_->take(), 8);
    // Asked before the distribution is taken, because bracketed() looks at the rest of the line
    // from the current token on.
    const bool form = bracketed();
    rec.verteilung = distribution();
    parameters(rec.verteilung, form, {&rec.parameter1, &rec.parameter2, &rec.parameter3, &rec.parameter4},
               kTransitionParameter1, t);
    // Priority and probability are optional: an unreadable token gives the default, a position
    // token is left for the position.
    if (!tok_->failed() && !at_position()) {
        const auto value = parse_int(tok_->peek());
        if (value || tok_->peek() == "x" || tok_->peek() == "y") {
            // A readable number must be in range: 300 is an error and doesn't fall back to the
            // default.
            rec.priority = std::uint8_t(whole(0, 255, kPriority, t));
        } else if (!tok_->peek().empty()) {
            tok_->take();
        }
    }
    if (!tok_->failed() && !at_position() && !tok_->peek().empty()) {
        if (parse_real(tok_->peek()) || tok_->peek() == "x" || tok_->peek() == "y") {
            rec.probability = float(real(kProbability, t));
        } else {
            tok_->take();
        }
    }
    position(rec.x, rec.y);
    // Set once the line has been read, so the arcs that follow attach to this transition.
    transition_ = t;
}

// Reads one arc between the latest transition and a named place, and links it into the lists of
// both.
void Reader::arc(bool output) {
    tok_->take();
    if (transition_ == 0) return error();
    if (!room(net_.nkan(), net_.capacity.maxkan)) return;
    const Index a = net_.nkan() + 1;
    net_.kan.emplace_back();
    const std::string name = cut(tok_->take(), 8);
    const auto found = place_by_name_.find(name);
    if (found == place_by_name_.end()) return error();
    const Index p = found->second;
    kan& rec = net_.kan[a];
    const bool form = bracketed();
    rec.verteilung = distribution();
    parameters(rec.verteilung, form, {&rec.parameter1, &rec.parameter2, &rec.parameter3, &rec.parameter4},
               kArcParameter1, a);
    rec.farbe = colour();
    if (tok_->failed()) return;
    constexpr std::string_view kinds = "<=>-*";
    // The kind is the sign's position in the list above, so '<' gives 0 and '*' gives 4. A missing
    // or unknown sign counts as '-', which is 3.
    const std::size_t kind = tok_->peek().empty() ? 3 : kinds.find(tok_->take()[0]);
    rec.richtung = std::uint8_t((kind == std::string_view::npos ? 3 : kind) + (output ? kOutputArc : 0));
    rec.platzzeiger = p;
    rec.transzeiger = transition_;
    tra& t = net_.tra[transition_];
    pla& place = net_.pla[p];
    // An arc that leaves the transition enters the place, so the two records use opposite lists.
    Index& tlist = output ? t.ausgkante : t.eingkante;
    Index& plist = output ? place.eingkante : place.ausgkante;
    // The arc goes to the head of both lists, which therefore run from the newest to the oldest.
    // If arc 3 heads a list and arc 5 joins it, the head becomes 5 and its next arc is 3.
    rec.tnextkante = tlist;
    rec.pnextkante = plist;
    tlist = a;
    plist = a;
}

void Reader::settling() {
    tok_->take();
    const double time = real(kSettlingTime, 0);
    if (tok_->failed()) return;
    // Checked as a Double, before the conversion to model time below.
    if (time < 0 || time >= kSettleEnd) return error();
    net_.settle = Comp(round_even(time));
    net_.settle_line = true;
}

void Reader::text() {
    tok_->take();
    if (!room(net_.ntxt(), net_.capacity.maxtxt)) return;
    net_.txt.emplace_back();
    txt& rec = net_.txt.back();
    rec.rem = net_.remnr() + 1;
    // Kind 0 means the field can't be bound, so "x" is an error here.
    rec.lines = std::uint8_t(whole(0, 255, 0, 0));
    rec.size = std::uint8_t(whole(0, 255, 0, 0));
    if (tok_->failed()) return;
    rec.frametyp = 0;
    rec.framex = 2.0;
    // The default height grows with the text: 10 lines of size 25 give 2.5, cut to 2, plus 1 makes
    // 3.
    rec.framey = std::trunc(double(rec.lines) * rec.size / 100) + 1;
    // The frame fields are optional, each in turn.
    if (!at_position() && !tok_->peek().empty()) {
        const auto v = parse_int(tok_->take());
        // A token that isn't a number is skipped and leaves the default, but a number out of range
        // is an error.
        if (v && (*v < 0 || *v > 255)) return error();
        if (v) rec.frametyp = std::uint8_t(*v);
    }
    for (double* field : {&rec.framex, &rec.framey}) {
        if (at_position() || tok_->peek().empty()) break;
        const auto v = parse_real(tok_->take());
        if (v && (*v < 0 || *v > kMaxFrame)) return error();
        if (v) *field = *v;
    }
    position(rec.x, rec.y);
    rec.rows = 30;
    rec.comment.clear();
    // These lines are taken as they are, so one starting with 'p' is still text. If the model ends
    // early, the missing lines count as empty.
    for (int i = 0; i < rec.lines; ++i) {
        const std::string line = next_text_line();
        rec.comment += line;
        if (rec.comment.size() > 255) return error();
        // A last carriage return that does not fit is left out, as the text holds 255 characters.
        if (rec.comment.size() < 255 || i + 1 < rec.lines) rec.comment += '\r';
        // Reached with 256 characters when 255 are full and a further line is still to come.
        if (rec.comment.size() > 255) return error();
    }
}

/// The next line without its line end: CR LF, LF, or a CR alone, as some editors end their lines.
std::string Reader::take_line() {
    // Without a further line end the search finds nothing, and the minimum makes the line run to
    // the end of the text.
    const std::size_t end = std::min(text_.find_first_of("\r\n", next_), text_.size());
    const std::string_view line = text_.substr(next_, end - next_);
    // After an unterminated last line this is one past the text, so more_lines() must be asked
    // before the next call; substr would throw there. A final line end doesn't produce an extra
    // empty line.
    next_ = end + (text_.substr(end, 2) == "\r\n" ? 2 : 1);
    return std::string(line);
}

std::string Reader::next_text_line() {
    if (!more_lines()) return {};
    ++linenr_;
    return cut(take_line(), kMaxLine);
}

// Returns true when the token was a variable, even if binding it failed, so the caller doesn't try
// to read it as a number. One variable can serve several elements but just one kind of field: x as
// the capacity of two places is accepted, x as a capacity and a priority is not.
bool Reader::bind(std::string_view token, std::uint8_t kind, Index element) {
    if (kind == 0 || (token != "x" && token != "y")) return false;
    Variable& var = token == "x" ? net_.varx : net_.vary;
    if (var.element.size() >= std::size_t(kMaxBindings)) {
        error();
        return true;
    }
    var.element.push_back(element);
    // The first binding sets the kind, so there is something to compare from the second one on.
    if (var.element.size() > 1 && var.kind != kind) {
        error();
        return true;
    }
    var.kind = kind;
    return true;
}

// The result lies within low and high, which lets callers narrow it. The exception is a bound
// variable, whose field holds 1 for now.
std::int64_t Reader::whole(std::int64_t low, std::int64_t high, std::uint8_t kind, Index element) {
    const std::string token = tok_->take();
    if (tok_->failed()) return low;
    if (bind(token, kind, element)) return 1;
    const auto value = parse_int(token);
    if (!value || *value < low || *value > high) {
        error();
        return low;
    }
    return *value;
}

// Like whole(), it gives 1 for a bound variable. A value such as 1e39 fits a Double but is
// infinite as a Single, so it is refused.
double Reader::real(std::uint8_t kind, Index element) {
    const std::string token = tok_->take();
    if (tok_->failed()) return 0;
    if (bind(token, kind, element)) return 1;
    const auto value = parse_real(token);
    // The value is kept as a Single, so it must be finite there too.
    if (!value || !std::isfinite(float(*value))) {
        error();
        return 0;
    }
    return *value;
}

// The first character counts, in either case, so "Fifo" reads as 'f'. An empty token yields a null
// character, which is in no set and so fails.
char Reader::letter(std::string_view set) {
    const std::string token = tok_->take();
    if (tok_->failed()) return set[0];
    const char c = lowcased(token.substr(0, 1))[0];
    if (set.find(c) == std::string_view::npos) {
        error();
        return set[0];
    }
    return c;
}

char Reader::distribution() {
    const std::string token = tok_->take();
    if (tok_->failed()) return 'k';
    const char c = lowcased(token.substr(0, 1))[0];
    if (kDistributionLetters.find(c) == std::string_view::npos) {
        error();
        return 'k';
    }
    if (c != 'c') return c;
    // The rest of the token is the table's name: "cpump" asks for "pump".
    const std::string name = cut(std::string_view(token).substr(1), 8);
    // A table already loaded is shared, and this search comes before the limit check, so a known
    // name still works when all slots are taken.
    for (int slot = 1; slot <= net_.ndist; ++slot)
        if (net_.table[slot].name == name) return char('0' + slot);
    if (net_.ndist >= kMaxTables) {
        error();
        return 'k';
    }
    // An unset source is treated like a table that can't be found, and both fail the line.
    const auto text = tables_ ? tables_(name) : std::nullopt;
    const auto points = text ? parse_table(*text) : std::nullopt;
    if (!points || points->empty()) {
        error();
        return 'k';
    }
    ++net_.ndist;
    net_.table[net_.ndist] = CustomTable{name, *points};
    // From here on the distribution is the digit of its slot, '1' for the first table, which is
    // how has_parameter() knows it.
    return char('0' + net_.ndist);
}

/// Which distributions have parameter n (0-based).
bool has_parameter(char dist, int n) {
    // One group for each parameter, with the digits standing for custom tables. 'k' has the first
    // parameter alone, 'n' two, 't' three and 'b' all four.
    constexpr std::array<std::string_view, 4> groups = {"kepgmnrtalbw12345", "gmnrtalbw12345", "tb12345",
                                                        "b"};
    return groups[std::size_t(n)].find(dist) != std::string_view::npos;
}

void Reader::parameters(char dist, bool bracketed, std::array<float*, 4> field, std::uint8_t first_kind,
                        Index element) {
    if (tok_->failed()) return;
    std::array<bool, 4> given{};
    for (int n = 0; n < 4; ++n) {
        // The bracketed form reads the parameters the distribution has, as long as the closing
        // bracket is still ahead. The short form reads exactly two values, even for 'k', which
        // uses one.
        const bool wanted = bracketed ? tok_->closing_ahead() && has_parameter(dist, n) : n < 2;
        *field[n] = wanted ? float(real(std::uint8_t(first_kind + n), element)) : 0.0f;
        given[n] = wanted;
    }
    // What the line leaves out takes its short-form default.
    if (dist == 'b') {
        if (!given[2]) *field[2] = 2.0f;
        if (!given[3]) *field[3] = 2.0f;
    }
    // The default is the middle of the first two parameters: 2 and 6 give 4.
    if (dist == 't' && !given[2]) *field[2] = float((double(*field[0]) + double(*field[1])) / 2);
}

// Returns the number of a colour, adding its name if it is new. Names are stored from index 1 but
// colours count from 0, so the third name is colour 2. The first name is thus colour 0, which the
// firing code treats as any colour.
Index Reader::colour() {
    const std::string token = tok_->take();
    if (tok_->failed()) return 0;
    const std::string name = cut(token, 8);
    for (Index c = 1; c <= net_.ncol(); ++c)
        if (net_.colname[c] == name) return c - 1;
    if (!room(net_.ncol(), kMaxColours)) return 0;
    net_.colname.push_back(name);
    // The count already includes the new name, so one less is its colour number.
    return net_.ncol() - 1;
}

bool Reader::bracketed() const {
    return tok_->rest().find('(') != std::string::npos && tok_->closing_ahead();
}

bool Reader::at_position() const {
    const std::string_view next = tok_->peek();
    // The length tells a position such as "x12" from the bare variable "x".
    return next.size() > 1 && (next[0] == 'x' || next[0] == 'y');
}

// Each coordinate is optional, but x must come before y: in "y5 x3" the x is not read. A value
// that is unreadable or outside 1 to 100 gives 0 and no error, so "x150" leaves x at 0.
void Reader::position(std::uint8_t& x, std::uint8_t& y) {
    x = 0;
    y = 0;
    if (tok_->failed()) return;
    for (auto [key, field] : {std::pair{'x', &x}, std::pair{'y', &y}}) {
        const std::string_view next = tok_->peek();
        if (next.size() < 2 || next[0] != key) continue;
        const auto value = parse_int(tok_->take().substr(1));
        *field = value && *value >= 1 && *value <= 100 ? std::uint8_t(*value) : 0;
    }
}

}  // namespace

// Returns nothing on success. The net is reported as changed before reading starts, because its
// old content is lost even if the text turns out to be faulty.
std::optional<SyntaxError> read_model(std::string_view text, Net& net, const TableSource& tables) {
    net.changed();
    Reader reader(text, net, tables);
    return reader.run();
}

}  // namespace quorla
