// Lexing the data-file language character by character.
#include "frame/tsc_lexer.h"

#include <charconv>
#include <cstdio>

#include "frame/tsc_number.h"
#include "platform/utf8.h"

namespace {

// Only these four characters count as blank; a form feed, for example, falls through to ErrorChar.
// Letters are ASCII only, so an accented letter that starts a word is refused.
bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isIdentChar(char32_t c) { return isLetter(c) || isDecimalDigit(c) || c == '_'; }

std::string utf8Of(char32_t c) {
    std::string text;
    platform::appendUtf8(text, c);
    return text;
}

// A character outside printable ASCII is damage more often than a letter:
// it is named by its code, \xNN (or \uNNNN), which no terminal garbles.
std::string shownChar(char32_t c) {
    if (c >= 0x20 && c < 0x7f) return utf8Of(c);
    char code[16];
    std::snprintf(code, sizeof code, c <= 0xff ? "\\x%02x" : "\\u%04x", unsigned(c));
    return code;
}

// Returns 0 for every other character, which LexStep takes to mean the character is not
// punctuation.
int singleCharKind(char32_t c) {
    switch (c) {
        case '#': return tokHash;
        case '{': return tokOpenBrace;
        case '}': return tokCloseBrace;
        case ';': return tokSemicolon;
        case ',': return tokComma;
        case '=': return tokEquals;
        default: return 0;
    }
}

// Only the listed letters and the string's own quote may follow a backslash, so inside single
// quotes \" is refused; \0 puts a NUL character into the value.
bool escapedChar(char32_t c, char32_t quote, char32_t& out) {
    switch (c) {
        case 'a': out = 7; return true;
        case 'b': out = 8; return true;
        case 'f': out = 12; return true;
        case 'n': out = '\n'; return true;
        case 'r': out = '\r'; return true;
        case 't': out = '\t'; return true;
        case 'v': out = 11; return true;
        case '0': out = 0; return true;
        case '\\': out = '\\'; return true;
        default: out = c; return c == quote;
    }
}

}  // namespace

std::vector<TTSCToken> TTSCLexer::Lex(std::string_view text) {
    TokenList.clear();
    TokenList.reserve(text.size() / 4);
    TokenLine = 1;
    TokenChar = 0;
    FirstTokenChar = 0;
    afterLineFeed = false;
    Stream = text;
    poz = 0;
    size = text.size();
    // An empty text takes no character and makes no token.
    if (!koniecS()) NextChar();
    while (!koniecS()) LexStep();
    // Stream is cleared so the lexer keeps no view into text after returning; the token list is
    // moved out to the caller.
    Stream = {};
    return std::move(TokenList);
}

void TTSCLexer::ErrorChar() const {
    throw DataError("ERROR: Unknown character ('" + shownChar(FirstTokenChar) + "') at line " +
                    std::to_string(TokenLine) + ", character " + std::to_string(TokenChar));
}

void TTSCLexer::ErrorAtPos(const std::string& message) const {
    throw DataError("ERROR: " + message + " at line " + std::to_string(TokenLine) + ", character " +
                    std::to_string(TokenChar));
}

// Makes the character at the read position current. At the end nothing is
// left to take: the current character becomes 0 and the position stays.
void TTSCLexer::NextChar() {
    if (koniecS()) {
        FirstTokenChar = 0;
        return;
    }
    if (afterLineFeed) {
        ++TokenLine;
        TokenChar = 0;
    }
    // TokenChar grows by one for each decoded character, so positions count characters, not bytes.
    ++TokenChar;
    FirstTokenChar = platform::decodeUtf8(Stream, poz);
    afterLineFeed = FirstTokenChar == '\n';
}

void TTSCLexer::LexStep() {
    const char32_t c = FirstTokenChar;
    if (isBlank(c)) {
        NextChar();
    } else if (const int kind = singleCharKind(c)) {
        NewToken(kind, utf8Of(c));
        NextChar();
    } else if (c == '\'' || c == '"') {
        // LexString stops on the closing quote, so this NextChar steps past it.
        LexString(c);
        NextChar();
    } else if (c == '/') {
        LexSlash();
    } else if (isDecimalDigit(c) || c == '.' || c == '-') {
        LexNumber();
    } else if (isLetter(c) || c == '_') {
        LexIdent();
    } else {
        ErrorChar();
    }
}

void TTSCLexer::LexSlash() {
    NextChar();
    // A line comment stops on the line feed without taking it, and the blank branch then consumes
    // it.
    if (FirstTokenChar == '/') {
        while (FirstTokenChar != '\n' && !koniecS()) NextChar();
    } else if (FirstTokenChar == '*') {
        bool afterStar = false;
        for (;;) {
            // Without this check NextChar at the end would keep the current character at 0, and
            // the loop would never stop.
            if (koniecS()) ErrorAtPos("Unfinished block comment");
            NextChar();
            if (afterStar && FirstTokenChar == '/') break;
            afterStar = FirstTokenChar == '*';
        }
        NextChar();
    } else {
        ErrorChar();
    }
}

// The token is made at the closing quote; the quote being the text's last
// character counts as the end of the text.
void TTSCLexer::LexString(char32_t quote) {
    std::string value;
    for (;;) {
        NextChar();
        if (koniecS()) ErrorAtPos("Unfinished string");
        if (FirstTokenChar == quote) break;
        if (FirstTokenChar == '\\') {
            NextChar();
            if (koniecS()) ErrorAtPos("Unfinished string");
            char32_t escaped;
            if (!escapedChar(FirstTokenChar, quote, escaped))
                ErrorAtPos("Unknown escape sequence ('\\" + utf8Of(FirstTokenChar) + "')");
            // Escapes are stored decoded, so a backslash followed by n in the file becomes a real
            // line feed in the value.
            platform::appendUtf8(value, escaped);
        } else {
            platform::appendUtf8(value, FirstTokenChar);
        }
    }
    NewToken(tokString, std::move(value));
}

void TTSCLexer::LexIdent() {
    std::string value;
    while (isIdentChar(FirstTokenChar)) {
        // The cast loses nothing, because isIdentChar admits only ASCII characters.
        value += static_cast<char>(FirstTokenChar);
        if (koniecS()) ErrorAtPos("Unexpected end of file");
        NextChar();
    }
    // define is recognised in any case, but the token keeps the spelling as written.
    const int kind = lowerCase(value) == "define" ? tokDefine : tokIdent;
    NewToken(kind, std::move(value));
}

// A "-" is allowed first and right after an exponent's "e", so that the
// writer's own form of tiny numbers ("1.00000000e-05") reads back.
void TTSCLexer::LexNumber() {
    std::string value;
    while (continuesNumber(value, FirstTokenChar)) {
        const char c = static_cast<char>(FirstTokenChar);
        // Each '.' is checked against the text read so far, so "1.2.3" is refused at the second
        // point.
        if (c == '.' && value.find('.') != std::string::npos)
            ErrorAtPos("Multiple radix points found in floating point value");
        // A '-' passes only first or right after a lower-case 'e'.
        if (c == '-' && !value.empty() && value.back() != 'e')
            ErrorAtPos("Unary minus must come at the start of a number");
        value += c;
        if (koniecS()) ErrorAtPos("Unexpected end of file");
        NextChar();
    }
    NewToken(tokNumber, std::move(value));
}

void TTSCLexer::NewToken(int id, std::string value) {
    TokenList.push_back(TTSCToken{id, std::move(value), TokenLine, TokenChar});
}

namespace {

// from_chars must consume the whole text. An out-of-range value still counts, because ec is then
// result_out_of_range and not invalid_argument, so "1e999" passes.
bool isCNumber(const std::string& text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ptr == text.data() + text.size() && result.ec != std::errc::invalid_argument;
}

// A token's place is that of the character after it: the word follows the
// number with nothing between them.
bool joinsPrevious(const TTSCToken& previous, const TTSCToken& word) {
    // For "-inf" read as a number "-" followed by a word "inf", the number's place is character 2
    // and the word's is 5; 5 − 3 = 2, so the two touch and are joined.
    return previous.ID == tokNumber && previous.Line == word.Line &&
           word.Char - static_cast<int>(word.Value.size()) == previous.Char &&
           isCNumber(previous.Value + word.Value);
}

}  // namespace

void joinNumberWords(std::vector<TTSCToken>& tokens) {
    std::vector<TTSCToken> joined;
    joined.reserve(tokens.size());
    for (TTSCToken& token : tokens) {
        if (token.ID == tokIdent && !joined.empty()) {
            TTSCToken& previous = joined.back();
            if (joinsPrevious(previous, token)) {
                previous.Value += token.Value;
                continue;
            }
            // A word standing alone after '=' or ',' becomes a number token when its text reads as
            // one, as in "x = nan", and keeps that text.
            if ((previous.ID == tokEquals || previous.ID == tokComma) && isCNumber(token.Value)) token.ID = tokNumber;
        }
        joined.push_back(std::move(token));
    }
    // The parser then sees each joined value as a single number token.
    tokens = std::move(joined);
}
