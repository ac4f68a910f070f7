// Reading the map tool's source files: lines of blank-separated words,
// comments from "# " to the line's end, double-quoted words that may hold blanks, and errors that
// name the file and line.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

struct SourceLine {
    std::string file;
    int number = 0;
    std::vector<std::string> words;

    const std::string& word(size_t i) const;
    int integer(size_t i) const;
    double real(size_t i) const;
    [[noreturn]] void fail(const std::string& message) const;
};

// A source or map fault; main prints it after "ERROR: " and exits non-zero.
struct BuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<SourceLine> readSource(const std::string& path);
