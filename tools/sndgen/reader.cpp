// Sound source reader: turns directives, patterns and tracks into timed notes.
#include "reader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "noise.h"

namespace sndgen {
namespace {

// A declared pattern. Its instrument is an index into piece_.instruments, and its steps grow as
// read() appends later lines that are not directives.
struct Pattern {
    std::string name;
    int instrument = 0;
    float velocity = 1.0f;
    int transpose = 0;
    // Holds one token per step. The pattern's length in bars is steps.size() divided by steps_,
    // and this is checked only when a track places it.
    std::vector<std::string> steps;
    // Holds the source line of the pattern directive, so a step-count fault found later in
    // placeTrack points there.
    int line = 0;
};

// Keeps a whole track directive until finish(). It is then placed with the final tempo, steps and
// swing, and it may name patterns defined further down.
struct TrackLine {
    std::vector<std::string> words;
    int line = 0;
};

// A word that begins with '#' starts a comment; inside a pitch ("C#4") it is a sharp.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    // Stops at the first word that starts with '#', so the rest of the line is dropped. A '#'
    // later inside a word is kept.
    for (std::string w; in >> w && w[0] != '#';) words.push_back(w);
    return words;
}

// Gives a repeatable 32-bit hash of a name's bytes. placePattern mixes it into note seeds, so a
// pattern name always yields the same noise.
uint32_t nameHash(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// Matches only the first word of a directive line. read() treats any other first word as pattern
// steps, or as a fault.
bool isDirective(const std::string& w) {
    static const char* names[] = {"kind", "seed", "loop", "length", "tail", "crossfade", "tempo",
                                  "steps", "swing", "bars", "echo", "instrument", "pattern",
                                  "track", "note", "scatter"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return w == n; });
}

// Builds a Piece in one pass over the text; finish() then places tracks and derives lengths and
// seeds. Its state is never reset, so each Reader serves a single read().
class Reader {
public:
    Reader(const std::string& path) { piece_.path = path; }
    Piece read(const std::string& text);

private:
    // Each fault carries the path and the current line_. placeTrack moves line_ to the track's or
    // pattern's own line before it fails.
    [[noreturn]] void fail(const std::string& msg) const {
        throw SourceError(piece_.path + ":" + std::to_string(line_) + ": " + msg);
    }
    double number(const std::string& text) const;
    std::pair<double, double> range(const std::string& text) const;
    float pitch(const std::string& text) const;
    int instrumentIndex(const std::string& name) const;
    std::map<std::string, std::string> options(const std::vector<std::string>& w, size_t from) const;

    void directive(const std::vector<std::string>& w);
    void instrument(const std::vector<std::string>& w);
    void pattern(const std::vector<std::string>& w);
    void note(const std::vector<std::string>& w);
    void scatter(const std::vector<std::string>& w);
    void placeTrack(const TrackLine& t);
    void placePattern(const Pattern& p, int bar);
    double stepTime(long step) const;
    void finish();

    Piece piece_;
    // Holds the 1-based number of the line being read.
    int line_ = 0;
    bool kindSet_ = false;
    // These defaults apply until a tempo or swing directive. A swing of 0.5 puts odd steps exactly
    // halfway through a pair, which means no swing.
    double tempo_ = 120.0, swing_ = 0.5;
    // A bars_ of 0 means no bars were given: music then fails in finish(), and placeTrack skips
    // its overrun check.
    int steps_ = 16, bars_ = 0;
    // Echo delay in beats. finish() converts it to seconds with the final tempo.
    double echoBeats_ = 0.0;
    std::map<std::string, Pattern> patterns_;
    // The pattern that receives step lines. Pointing into patterns_ stays valid because std::map
    // elements do not move when others are inserted.
    Pattern* open_ = nullptr;
    std::vector<TrackLine> tracks_;
    // Each scatter directive reseeds this before drawing, so the seed given here is never used.
    Noise scatterNoise_{1};
};

double Reader::number(const std::string& text) const {
    try {
        size_t used = 0;
        double v = std::stod(text, &used);
        // used must cover the whole text, so "3x" is refused. Infinity and NaN are refused too,
        // and a throw from stod, such as on empty text, ends in the same fault.
        if (used == text.size() && std::isfinite(v)) return v;
    } catch (const std::exception&) {
    }
    fail("not a number: \"" + text + "\"");
}

std::pair<double, double> Reader::range(const std::string& text) const {
    size_t dots = text.find("..");
    // "A..B" gives (A, B) and a single number gives (A, A). The order of the two ends is not
    // checked.
    if (dots == std::string::npos) return {number(text), number(text)};
    return {number(text.substr(0, dots)), number(text.substr(dots + 2))};
}

float Reader::pitch(const std::string& text) const {
    try {
        // Turns the bare pitch fault into one that carries the file and line.
        return pitchToFreq(text);
    } catch (const SourceError&) {
        fail("not a pitch: \"" + text + "\"");
    }
}

// Searches by name in order; instrument() refuses duplicate names, so at most one can match.
int Reader::instrumentIndex(const std::string& name) const {
    for (size_t i = 0; i < piece_.instruments.size(); ++i)
        if (piece_.instruments[i].name == name) return int(i);
    fail("unknown instrument \"" + name + "\"");
}

std::map<std::string, std::string> Reader::options(const std::vector<std::string>& w,
                                                   size_t from) const {
    std::map<std::string, std::string> out;
    for (size_t i = from; i < w.size(); ++i) {
        size_t eq = w[i].find('=');
        // Refuses an empty key such as "=3". An empty value is kept and fails later when it is
        // read as a number.
        if (eq == std::string::npos || eq == 0) fail("expected key=value, got \"" + w[i] + "\"");
        // A repeated key overwrites the earlier one, so the last value wins. The map is iterated
        // in key order, not source order.
        out[w[i].substr(0, eq)] = w[i].substr(eq + 1);
    }
    return out;
}

Piece Reader::read(const std::string& text) {
    std::istringstream in(text);
    for (std::string raw; std::getline(in, raw);) {
        // The counter rises before splitting, so blank and comment-only lines still count.
        ++line_;
        auto w = splitWords(raw);
        if (w.empty()) continue;
        if (isDirective(w[0])) {
            // Any directive line ends the open pattern's steps.
            open_ = nullptr;
            directive(w);
        } else if (open_) {
            // Step lines may wrap over several lines, and they are joined in order.
            open_->steps.insert(open_->steps.end(), w.begin(), w.end());
        } else {
            fail("unknown directive \"" + w[0] + "\"");
        }
    }
    // Track placement and whole-piece checks wait until every line has been read.
    finish();
    return piece_;
}

void Reader::directive(const std::vector<std::string>& w) {
    const std::string& d = w[0];
    // Demands exactly one argument and returns a reference into w, which outlives the lambda.
    auto one = [&]() -> const std::string& {
        if (w.size() != 2) fail(d + " takes one value");
        return w[1];
    };
    if (d == "kind") {
        if (one() != "effect" && one() != "music") fail("kind is effect or music");
        piece_.music = w[1] == "music";
        kindSet_ = true;
    } else if (d == "seed") {
        piece_.seed = uint32_t(number(one()));
    } else if (d == "loop") {
        if (one() != "yes" && one() != "no") fail("loop is yes or no");
        piece_.loop = w[1] == "yes";
    } else if (d == "length") {
        piece_.length = number(one());
    } else if (d == "tail") {
        piece_.tail = number(one());
    } else if (d == "crossfade") {
        piece_.crossfade = number(one());
    } else if (d == "tempo") {
        tempo_ = number(one());
        if (tempo_ < 20 || tempo_ > 400) fail("tempo out of range");
    } else if (d == "steps") {
        steps_ = int(number(one()));
        if (steps_ < 1 || steps_ > 64) fail("steps out of range");
    } else if (d == "swing") {
        swing_ = number(one());
        if (swing_ < 0.5 || swing_ > 0.8) fail("swing must lie between 0.5 and 0.8");
    } else if (d == "bars") {
        bars_ = int(number(one()));
        if (bars_ < 1) fail("bars must be positive");
    } else if (d == "echo") {
        auto o = options(w, 1);
        for (auto& [k, v] : o) {
            if (k == "delay") echoBeats_ = number(v);
            else if (k == "feedback") piece_.echo.feedback = float(number(v));
            else if (k == "level") piece_.echo.level = float(number(v));
            else fail("unknown echo setting \"" + k + "\"");
        }
        // This runs after all settings, so it also rejects a feedback kept from an earlier echo
        // line.
        if (piece_.echo.feedback < 0 || piece_.echo.feedback >= 0.95f) fail("echo feedback must be below 0.95");
    } else if (d == "instrument") {
        instrument(w);
    } else if (d == "pattern") {
        pattern(w);
    } else if (d == "track") {
        tracks_.push_back({w, line_});
    } else if (d == "note") {
        note(w);
    } else {
        // isDirective has narrowed the first word to the listed names, so scatter is the only one
        // left.
        scatter(w);
    }
}

void Reader::instrument(const std::vector<std::string>& w) {
    if (w.size() < 2) fail("instrument needs a name");
    for (auto& i : piece_.instruments)
        if (i.name == w[1]) fail("instrument \"" + w[1] + "\" defined twice");
    Instrument ins;
    ins.name = w[1];
    // Maps each plain numeric setting to the field of ins it writes. A key found neither here nor
    // above is a fault.
    std::map<std::string, float*> numbers = {
        {"pulse", &ins.pulse},         {"noise", &ins.noise},
        {"detune", &ins.detune},       {"fm_ratio", &ins.fmRatio},
        {"fm_index", &ins.fmIndex},    {"fm_decay", &ins.fmDecay},
        {"attack", &ins.attack},       {"decay", &ins.decay},
        {"sustain", &ins.sustain},     {"release", &ins.release},
        {"gate", &ins.gate},           {"pitch_env", &ins.pitchEnv},
        {"pitch_decay", &ins.pitchDecay}, {"vib_rate", &ins.vibRate},
        {"vib_depth", &ins.vibDepth},  {"trem_rate", &ins.tremRate},
        {"trem_depth", &ins.tremDepth}, {"cutoff", &ins.cutoff},
        {"resonance", &ins.resonance}, {"filter_env", &ins.filterEnv},
        {"filter_decay", &ins.filterDecay}, {"freq", &ins.freq},
        {"volume", &ins.volume},       {"pan", &ins.pan},
        {"echo", &ins.echo}};
    for (auto& [k, v] : options(w, 2)) {
        if (k == "wave") {
            static const std::map<std::string, Wave> waves = {
                {"sine", Wave::sine}, {"triangle", Wave::triangle}, {"square", Wave::square},
                {"saw", Wave::saw}, {"noise", Wave::noise}};
            auto it = waves.find(v);
            if (it == waves.end()) fail("unknown wave \"" + v + "\"");
            ins.wave = it->second;
        } else if (k == "filter") {
            static const std::map<std::string, FilterMode> modes = {
                {"none", FilterMode::none}, {"lowpass", FilterMode::lowpass},
                {"bandpass", FilterMode::bandpass}, {"highpass", FilterMode::highpass}};
            auto it = modes.find(v);
            if (it == modes.end()) fail("unknown filter \"" + v + "\"");
            ins.filter = it->second;
        } else if (k == "key_track") {
            // Any nonzero number turns key tracking on.
            ins.keyTrack = number(v) != 0.0;
        } else if (auto it = numbers.find(k); it != numbers.end()) {
            *it->second = float(number(v));
        } else {
            fail("unknown instrument setting \"" + k + "\"");
        }
    }
    if (ins.attack < 0.0005f) ins.attack = 0.0005f;  // every note starts from silence
    if (ins.release < 0.002f) ins.release = 0.002f;  // and returns to it without a click
    // These times divide t in the exponential decays of renderNote; the floor keeps those
    // divisions bounded.
    if (ins.decay < 0.001f || ins.pitchDecay < 0.001f || ins.filterDecay < 0.001f)
        fail("decay times must be at least 0.001 s");
    if (ins.resonance < 0.3f) fail("resonance must be at least 0.3");
    if (ins.pan < -1 || ins.pan > 1) fail("pan must lie between -1 and 1");
    piece_.instruments.push_back(ins);
}

void Reader::pattern(const std::vector<std::string>& w) {
    if (w.size() < 3) fail("pattern needs a name and an instrument");
    if (patterns_.count(w[1])) fail("pattern \"" + w[1] + "\" defined twice");
    Pattern p;
    p.name = w[1];
    p.instrument = instrumentIndex(w[2]);
    p.line = line_;
    for (auto& [k, v] : options(w, 3)) {
        if (k == "vel") p.velocity = float(number(v));
        else if (k == "transpose") p.transpose = int(number(v));
        else fail("unknown pattern setting \"" + k + "\"");
    }
    // The copy stored in the map collects the steps, not the local p.
    open_ = &(patterns_[w[1]] = p);
}

void Reader::note(const std::vector<std::string>& w) {
    if (w.size() < 5) fail("note needs instrument, start, length and pitch");
    Note n;
    n.instrument = instrumentIndex(w[1]);
    n.start = number(w[2]);
    n.length = number(w[3]);
    // "x" takes the instrument's freq setting instead of a named pitch.
    n.freq = w[4] == "x" ? piece_.instruments[n.instrument].freq : pitch(w[4]);
    for (auto& [k, v] : options(w, 5)) {
        if (k == "vel") n.velocity = float(number(v));
        else if (k == "slide") n.slide = float(number(v));
        else fail("unknown note setting \"" + k + "\"");
    }
    if (n.start < 0 || n.length <= 0) fail("a note needs a start of 0 or more and a positive length");
    // A provisional seed equal to the note's index so far. finish() mixes in the piece seed.
    n.seed = uint32_t(piece_.notes.size());
    piece_.notes.push_back(n);
}

void Reader::scatter(const std::vector<std::string>& w) {
    if (w.size() < 2) fail("scatter needs an instrument");
    int ins = instrumentIndex(w[1]);
    auto o = options(w, 2);
    for (const char* need : {"count", "from", "to", "len", "pitch"})
        if (!o.count(need)) fail(std::string("scatter needs ") + need + "=");
    int count = int(number(o["count"]));
    double from = number(o["from"]), to = number(o["to"]);
    auto len = range(o["len"]);
    // Split here rather than with range(), because the ends are pitch names. Without "..", both
    // ends are the same pitch.
    size_t dots = o["pitch"].find("..");
    float lo = pitch(o["pitch"].substr(0, dots));
    float hi = dots == std::string::npos ? lo : pitch(o["pitch"].substr(dots + 2));
    auto vel = o.count("vel") ? range(o["vel"]) : std::pair<double, double>{1, 1};
    auto slide = o.count("slide") ? range(o["slide"]) : std::pair<double, double>{0, 0};
    if (count < 1 || to <= from || from < 0 || len.first <= 0) fail("scatter needs count, from < to and len > 0");
    // Seeding from the piece seed and this line number makes each scatter repeatable and distinct
    // from other scatter lines. Only a seed directive above this line takes part.
    scatterNoise_ = Noise(piece_.seed * 7919u + uint32_t(line_));
    // Each note uses five draws in a fixed order, so reordering or adding a draw changes every
    // later note.
    for (int i = 0; i < count; ++i) {
        Note n;
        n.instrument = ins;
        n.start = from + (to - from) * scatterNoise_.unit();
        n.length = len.first + (len.second - len.first) * scatterNoise_.unit();
        // Spreads pitches evenly on a log scale. For C4..C5 (about 261.6..523.3 Hz), a draw of 0.5
        // gives about 370 Hz.
        n.freq = float(lo * std::pow(double(hi) / lo, scatterNoise_.unit()));
        n.velocity = float(vel.first + (vel.second - vel.first) * scatterNoise_.unit());
        n.slide = float(slide.first + (slide.second - slide.first) * scatterNoise_.unit());
        n.seed = uint32_t(piece_.notes.size());
        piece_.notes.push_back(n);
    }
}

double Reader::stepTime(long step) const {
    // 240 / tempo is one four-beat bar in seconds, split into steps_. At 120 bpm with 16 steps, a
    // step is 0.125 s.
    double stepLen = 240.0 / tempo_ / steps_;
    long pair = step / 2;
    // Steps go in pairs: the even step sits at the pair's start, and the odd one sits swing_ of
    // the way through. With 0.125 s steps, step 3 falls at 0.25 + 0.25 × 0.5 = 0.375 s, or at
    // 0.415 s with swing 0.66.
    return pair * 2 * stepLen + (step % 2) * 2 * stepLen * swing_;
}

void Reader::placePattern(const Pattern& p, int bar) {
    const Instrument& ins = piece_.instruments[p.instrument];
    double stepLen = 240.0 / tempo_ / steps_;
    long base = long(bar) * steps_;
    for (size_t s = 0; s < p.steps.size(); ++s) {
        std::string tok = p.steps[s];
        // Rests make nothing. Hold tokens are consumed by the step before them.
        if (tok == "." || tok == "-") continue;
        float vel = p.velocity;
        // An accent or ghost mark scales the pattern velocity by 1.3 or 0.5 and is stripped before
        // the token is read.
        if (tok.back() == '!') vel *= 1.3f, tok.pop_back();
        else if (tok.back() == '?') vel *= 0.5f, tok.pop_back();
        // Counts this step plus each "-" after it. Holds stop at the pattern's end.
        size_t held = 1;
        while (s + held < p.steps.size() && p.steps[s + held] == "-") ++held;
        double start = stepTime(base + long(s));
        double end = stepTime(base + long(s + held));
        // Gate trims the unused part of one step, with a floor of 0.01 s. With 0.125 s steps and
        // gate 0.5, one step lasts 0.0625 s, and a step held for two lasts 0.1875 s.
        double length = std::max(0.01, end - start - (1.0 - ins.gate) * stepLen);
        std::vector<float> freqs;
        if (tok == "x") {
            freqs.push_back(ins.freq);
        } else if (tok == "o") {
            freqs.push_back(ins.freq);
            vel *= 0.55f;
        } else {
            std::istringstream chord(tok);
            for (std::string one; std::getline(chord, one, '+');)
                freqs.push_back(pitch(one) * std::pow(2.0f, p.transpose / 12.0f));
        }
        for (size_t k = 0; k < freqs.size(); ++k) {
            const float f = freqs[k];
            Note n;
            n.instrument = p.instrument;
            n.start = start;
            n.length = length;
            n.freq = f;
            n.velocity = vel;
            // Keyed by pattern and step, so every repeat of a pattern sounds the
            // same and a loop's later passes match its first.
            n.seed = nameHash(p.name) ^ uint32_t(s * 131 + k) * 2246822519u;
            piece_.notes.push_back(n);
        }
    }
}

void Reader::placeTrack(const TrackLine& t) {
    line_ = t.line;
    int bar = 0;
    size_t first = 1;
    // Only the first word after "track" may be at=BAR, which sets the starting bar.
    if (t.words.size() > 1 && t.words[1].rfind("at=", 0) == 0) {
        bar = int(number(t.words[1].substr(3)));
        first = 2;
    }
    for (size_t i = first; i < t.words.size(); ++i) {
        std::string name = t.words[i];
        int times = 1;
        // NAME*N repeats NAME N times.
        if (size_t star = name.find('*'); star != std::string::npos) {
            times = int(number(name.substr(star + 1)));
            name = name.substr(0, star);
        }
        if (times < 1) fail("a repeat count must be positive");
        // "_*3" skips three bars without placing notes.
        if (name == "_") {
            bar += times;
            continue;
        }
        auto it = patterns_.find(name);
        if (it == patterns_.end()) fail("unknown pattern \"" + name + "\"");
        const Pattern& p = it->second;
        // A wrong step count belongs to the pattern, so the fault is reported at the pattern's
        // line.
        if (p.steps.empty() || p.steps.size() % steps_ != 0) {
            line_ = p.line;
            fail("pattern \"" + name + "\" has " + std::to_string(p.steps.size()) +
                 " steps, not a whole number of bars of " + std::to_string(steps_));
        }
        int patternBars = int(p.steps.size()) / steps_;
        // Repeats follow each other directly. A two-bar pattern with *3 at bar 4 lands at bars 4,
        // 6 and 8, leaving bar at 10.
        for (int r = 0; r < times; ++r, bar += patternBars) placePattern(p, bar);
    }
    // bar now holds the first bar after the track, so ending exactly on bars_ is allowed.
    if (bars_ && bar > bars_) fail("track runs past bar " + std::to_string(bars_));
}

void Reader::finish() {
    if (!kindSet_) fail("no kind given (effect or music)");
    // Tracks are placed in source order, after every pattern and timing setting is known.
    for (auto& t : tracks_) placeTrack(t);
    if (piece_.music) {
        if (!bars_) fail("music needs bars");
        // Music always lasts whole bars and overrides any length directive: 8 bars at 120 bpm give
        // 16 s.
        piece_.length = bars_ * 240.0 / tempo_;
    } else if (piece_.length <= 0) {
        if (piece_.loop) fail("a looping effect needs a length");
        // Without a length, an effect lasts until the end of its last note's release, and any tail
        // is dropped.
        for (auto& n : piece_.notes)
            piece_.length = std::max(piece_.length,
                                     n.start + n.length + piece_.instruments[n.instrument].release);
        piece_.tail = 0.0;
    }
    if (piece_.notes.empty()) fail("no notes");
    if (piece_.tail < 0) fail("tail must not be negative");
    // A looping effect needs a crossfade that fits twice into its length. Music loops ignore it.
    if (piece_.loop && !piece_.music && (piece_.crossfade <= 0 || piece_.crossfade > piece_.length / 2))
        fail("crossfade must be positive and at most half the length");
    // Converts beats to seconds at the final tempo: 0.75 beats at 120 bpm is 0.375 s.
    piece_.echo.delay = echoBeats_ * 60.0 / tempo_;
    // Mixes the piece seed into every note seed, so a different seed directive changes all note
    // noise while the output stays repeatable.
    for (Note& n : piece_.notes) n.seed = piece_.seed * 2654435761u + n.seed * 40503u + 1u;
}

}  // namespace

// Reads LETTER, then an optional '#' or 'b', then an octave from 0 to 9.
float pitchToFreq(const std::string& p) {
    static const int offsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    // Only an uppercase A to G starts a pitch. A one-character string is refused.
    if (p.size() < 2 || p[0] < 'A' || p[0] > 'G') throw SourceError(p);
    int semis = offsets[p[0] - 'A'];
    size_t i = 1;
    // Accidentals may cross the octave line: Cb4 becomes semitone -1, which is B3, and B#3 equals
    // C4.
    if (p[i] == '#') ++semis, ++i;
    else if (p[i] == 'b') --semis, ++i;
    if (i >= p.size()) throw SourceError(p);
    int octave = 0;
    for (; i < p.size(); ++i) {
        if (p[i] < '0' || p[i] > '9') throw SourceError(p);
        octave = octave * 10 + (p[i] - '0');
    }
    if (octave > 9) throw SourceError(p);
    // MIDI numbering puts C-1 at 0. A4 gives 69, which is 440 Hz, and C4 gives 60, about 261.6 Hz.
    int midi = (octave + 1) * 12 + semis;
    return float(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

Piece readPiece(const std::string& text, const std::string& path) {
    return Reader(path).read(text);
}

Piece readPieceFile(const std::string& path) {
    // Reads every byte of the file; read() then splits lines with getline.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(path + ": cannot be opened");
    std::ostringstream all;
    all << in.rdbuf();
    return readPiece(all.str(), path);
}

}  // namespace sndgen
