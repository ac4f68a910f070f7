// The texts table: every user-visible text is one line of "data/texts.txt",
// addressed by its 1-based line number. Users load the file when they need it.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class TTxtFile {
public:
    int lines() const { return int(txt.size()); }
    std::vector<std::string> txt;  // element 0 holds line 1
    std::string path;              // the file read; empty for a table built in memory
};

// Cut at line feeds only (a carriage return stays at the end of its text); a
// final line feed adds no empty text. A file that cannot be read, or holds
// nothing but line ends, ends the program.
std::shared_ptr<TTxtFile> loadTextFile(const std::string& path);
std::shared_ptr<TTxtFile> textsFromString(const std::string& text);
// Whether a texts file holds something besides line ends.
bool holdsText(const std::string& text);

// Line n (1-based), or "(BEYOND TEXT ARRAY LENGTH!)" outside the table.
std::string getText(const TTxtFile& texts, int n);

// A field and the line of the table that fills it.
struct TextLine {
    std::string* field;
    int n;
};

// Fills each field with its line, as getText would.
void getTexts(const TTxtFile& texts, std::initializer_list<TextLine> lines);
