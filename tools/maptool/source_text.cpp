// Splitting source files into lines of words.
#include "source_text.h"

#include <cstdlib>
#include <fstream>

const std::string& SourceLine::word(size_t i) const {
    // readSource never keeps a line without words, so words[0], the line's first word, is always
    // there for the message.
    if (i >= words.size()) fail("'" + words[0] + "' needs more values");
    return words[i];
}

int SourceLine::integer(size_t i) const {
    const std::string& w = word(i);
    char* end = nullptr;
    // Base 10, and any character left after the digits fails, so "12px" is rejected. The long is
    // then narrowed to int.
    long v = std::strtol(w.c_str(), &end, 10);
    if (*end) fail("'" + w + "' is not a whole number");
    return int(v);
}

double SourceLine::real(size_t i) const {
    const std::string& w = word(i);
    char* end = nullptr;
    // Same rule with strtod, which also accepts forms such as "1.5e2".
    double v = std::strtod(w.c_str(), &end);
    if (*end) fail("'" + w + "' is not a number");
    return v;
}

void SourceLine::fail(const std::string& message) const {
    // The message is prefixed "file:line: " so errors point into the source.
    throw BuildError(file + ":" + std::to_string(number) + ": " + message);
}

std::vector<SourceLine> readSource(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw BuildError(path + ": cannot be read");
    std::vector<SourceLine> lines;
    std::string text;
    // Lines are counted from 1, blank and comment lines included, so numbers match the file.
    for (int number = 1; std::getline(in, text); ++number) {
        SourceLine line{path, number, {}};
        size_t i = 0;
        while (i < text.size()) {
            char c = text[i];
            // "# " opens a comment; "#rrggbb" is a colour.
            if (c == '#' && (i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\t')) break;
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
            } else if (c == '"') {
                // The word is the text between the quotes, blanks kept, with no escapes. A quote
                // met inside an unquoted word stays part of it.
                size_t close = text.find('"', i + 1);
                if (close == std::string::npos) line.fail("unfinished quoted text");
                line.words.push_back(text.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                size_t end = text.find_first_of(" \t\r", i);
                if (end == std::string::npos) end = text.size();
                line.words.push_back(text.substr(i, end - i));
                i = end;
            }
        }
        // Lines left with no words are dropped here.
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}
