// The lexer of the data-file language: turns a whole text into tokens with
// their line and column, or raises a DataError naming where it stopped.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "frame/tsc_types.h"

// Makes one number token of each value written in a C reader's number form
// that the lexer split or took for a name: "1e30" (lexed as "1" and "e30"),
// "-inf" and "nan".
void joinNumberWords(std::vector<TTSCToken>& tokens);

class TTSCLexer {
public:
    // Tokens of text (UTF-8); the text's last character is never examined.
    std::vector<TTSCToken> Lex(std::string_view text);

    std::vector<TTSCToken> TokenList;
    int TokenLine = 1;
    int TokenChar = 0;
    char32_t FirstTokenChar = 0;
    std::string_view Stream;
    size_t poz = 0;
    size_t size = 0;

private:
    [[noreturn]] void ErrorChar() const;
    [[noreturn]] void ErrorAtPos(const std::string& message) const;
    bool koniecS() const { return poz >= size; }
    void NextChar();
    void LexStep();
    void LexSlash();
    void LexString(char32_t quote);
    void LexIdent();
    void LexNumber();
    void NewToken(int id, std::string value);

    bool afterLineFeed = false;
};
