// Loading and looking up the texts table.
#include "frame/texts.h"

#include "platform/files.h"
#include "platform/message_box.h"

// Each line feed closes one text, so "a\n\nb" gives three texts, the middle one empty; a blank
// line keeps its place and the numbers after it stay aligned with the file.
std::shared_ptr<TTxtFile> textsFromString(const std::string& text) {
    auto file = std::make_shared<TTxtFile>();
    size_t start = 0;
    for (size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1)
        file->txt.push_back(text.substr(start, at - start));
    // When the text ends in a line feed, start already equals the size, so no empty text is added
    // after it.
    if (start < text.size()) file->txt.push_back(text.substr(start));
    return file;
}

std::shared_ptr<TTxtFile> loadTextFile(const std::string& path) {
    std::string why;
    auto text = platform::loadText(path, platform::dataFileLimit, &why);
    if (!text) platform::fatal("ERROR: Cannot read the texts file \"" + path + "\": " + why);
    // Without a single text every caption of the game would read as out of range.
    if (!holdsText(*text))
        platform::fatal("ERROR: The texts file \"" + path + "\" holds no text");
    auto texts = textsFromString(*text);
    texts->path = path;
    return texts;
}

bool holdsText(const std::string& text) { return text.find_first_not_of("\r\n") != std::string::npos; }

// The range check comes before the size_t cast, so a zero or negative n never wraps to a huge
// index; n of 1 reads txt[0].
std::string getText(const TTxtFile& texts, int n) {
    if (n < 1 || n > texts.lines()) return "(BEYOND TEXT ARRAY LENGTH!)";
    return texts.txt[size_t(n) - 1];
}

// Fields are written through their pointers in list order; a line outside the table leaves the
// out-of-range marker in that field and raises nothing.
void getTexts(const TTxtFile& texts, std::initializer_list<TextLine> lines) {
    for (const TextLine& line : lines) *line.field = getText(texts, line.n);
}
