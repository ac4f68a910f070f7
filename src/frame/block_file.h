// Block files under "data/gui/": tagged blocks of key=value lines that list a
// screen's resources or widgets. Also the number readers their values use.
#pragma once
#include <array>
#include <string>
#include <vector>

struct TBlockEntry {
    std::string key, value;
};

struct TBlock {
    std::string tag;  // the whole tag line, e.g. "<label>"
    std::vector<TBlockEntry> entries;
    std::string file;  // the file read, for its errors

    // The value of the last line with this key (a later line wins), or null.
    const std::string* find(const std::string& key) const;
    std::string text(const std::string& key, const std::string& otherwise) const;
    int whole(const std::string& key, int otherwise) const;
    float fraction(const std::string& key, float otherwise) const;
    // A place or size in pixels, 0 without the key; beyond the positions a
    // data file may hold it raises DataError naming the key and the file.
    int position(const std::string& key) const;
};

// Bytes are Latin-1 characters; lines end at a line feed or a zero byte and
// carriage returns are dropped. Free text between blocks is ignored; a block
// cut off by the end of the file is still taken. Lines that look like a
// mistake (an entry without "=", a tag or a blank-padded "</>" inside a
// block, a block never closed) are taken as before and described in
// problems, each as "line N: ...".
std::vector<TBlock> parseBlockFile(const std::string& bytes, std::vector<std::string>* problems = nullptr);
// A file that cannot be read ends the program; each problem is printed with
// the file's path.
std::vector<TBlock> readBlockFile(const std::string& path);

// Leading blanks, an optional sign, then decimal digits ("$" hexadecimal,
// "%" binary) up to the first other character; no digits read as 0.
int readWholeNumber(const std::string& value);
// Decimal floating-point text, the same in every locale; unreadable text is 0.
float readFraction(const std::string& value);
// Three comma-separated whole numbers; missing pieces read as 0.
std::array<int, 3> readColor(const std::string& value);
