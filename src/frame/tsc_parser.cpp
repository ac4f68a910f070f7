// Parsing the data-file language by recursive descent over the token array.
#include "frame/tsc_parser.h"

#include <algorithm>

namespace {

// Deeper nesting than the data model allows is refused rather than risking
// the stack on a hostile file.
constexpr size_t maxNesting = 1000;

// PeekPath returns this by reference while no group is open, so it must have static storage.
const std::string emptyPath;

}  // namespace

// DefineList is not cleared, so defines from earlier texts keep resolving in this one.
void TTSCParser::Parse(std::vector<TTSCToken> tokens) {
    KeyList.clear();
    GroupList.clear();
    PathArray.clear();
    TokenArray = std::move(tokens);
    TokenPosition = 0;
    CurrentToken = TTSCToken{};
    while (!EOTS()) ParseStatement();
}

const std::string& TTSCParser::PeekPath() const { return PathArray.empty() ? emptyPath : PathArray.back(); }

void TTSCParser::PushPath(const std::string& name) {
    // The depth is checked before the push, so no more than 1000 groups are open at once.
    if (PathArray.size() >= maxNesting) ErrorAtPos("Groups nested too deeply");
    // Paths are joined with "::": group "b" inside "a" pushes "a::b".
    PathArray.push_back(PeekPath().empty() ? name : PeekPath() + "::" + name);
}

void TTSCParser::PopPath() { PathArray.pop_back(); }

void TTSCParser::ErrorAtPos(const std::string& message) const {
    throw DataError("ERROR: " + message + " at line " + std::to_string(CurrentToken.Line) + ", character " +
                    std::to_string(CurrentToken.Char));
}

void TTSCParser::ErrorExpecting(int id) const {
    throw DataError(std::string("ERROR: Expecting token \"") + tokenKindName(id) + "\" at line " +
                    std::to_string(CurrentToken.Line) + ", position " + std::to_string(CurrentToken.Char));
}

void TTSCParser::ParseStatement() {
    const int kind = LookAheadToken().ID;
    if (kind == tokIdent) {
        ParseIdent();
    } else if (kind == tokHash) {
        ParseDirective();
    } else {
        // The bad token is taken first, so the message names its line and character.
        NextToken();
        ErrorAtPos(std::string("Unexpected ") + tokenKindName(kind));
    }
}

void TTSCParser::ParseDirective() {
    NextToken();
    // The token after "#" must be the define keyword; anything else names that token's kind.
    const int kind = NextToken().ID;
    if (kind != tokDefine) ErrorAtPos(std::string("Unknown directive \"") + tokenKindName(kind) + "\"");
    ParseDefine();
}

// The value is kept as written: an identifier here is not itself resolved.
void TTSCParser::ParseDefine() {
    // A define is "#" and "define", then a name, then one string, number or identifier.
    std::string ident = ReadToken(tokIdent).Value;
    const TTSCToken& value = NextToken();
    if (value.ID != tokString && value.ID != tokNumber && value.ID != tokIdent)
        ErrorAtPos(std::string("Unexpected token ") + tokenKindName(value.ID));
    DefineList.push_back(TTSCDefine{std::move(ident), value.Value});
}

void TTSCParser::ParseIdent() {
    const std::string name = NextToken().Value;
    // A name followed by "{" opens a group; any other token makes it a key, which must then have
    // "=".
    if (LookAheadToken().ID == tokOpenBrace)
        ParseGroup(name);
    else
        ParseKey(name);
}

void TTSCParser::ParseGroup(const std::string& name) {
    ReadToken(tokOpenBrace);
    // The group is recorded before its contents, with its parent's path, so a parent always comes
    // before its children in GroupList.
    GroupList.push_back(TTSCGroup{PeekPath(), name, lowerCase(PeekPath())});
    PushPath(name);
    while (LookAheadToken().ID != tokCloseBrace) ParseStatement();
    ReadToken(tokCloseBrace);
    PopPath();
}

void TTSCParser::ParseKey(const std::string& name) {
    ReadToken(tokEquals);
    // KeyList is a std::list, so this reference stays valid while the values are parsed.
    TTSCKey& key = KeyList.emplace_back();
    key.Path = PeekPath();
    key.Name = name;
    key.lowerPath = lowerCase(key.Path);
    key.lowerName = lowerCase(key.Name);
    ParseValue(key);
    // A key may end the file; any token other than a comma ends the value list.
    while (!EOTS() && LookAheadToken().ID == tokComma) {
        NextToken();
        ParseValue(key);
    }
}

void TTSCParser::ParseValue(TTSCKey& key) {
    const TTSCToken& token = NextToken();
    // The index is the current count, so each value is appended after the last one.
    const int index = key.ValueCount();
    if (token.ID == tokNumber) {
        key.setValue(index, token.Value, valueNumber);
    } else if (token.ID == tokString) {
        key.setValue(index, token.Value, valueString);
    } else if (const TTSCDefine* define = token.ID == tokIdent ? FindDefine(token.Value) : nullptr) {
        key.setValue(index, define->Value, valueFromDefine);
    } else {
        ErrorAtPos(std::string("Unexpected token ") + tokenKindName(token.ID));
    }
}

// Running out of tokens where the grammar needs one more is an error at the
// last token taken.
const TTSCToken& TTSCParser::NextToken() {
    if (EOTS()) ErrorAtPos("Unexpected end of file");
    // The returned reference is to CurrentToken, so it holds only until the next NextToken call.
    CurrentToken = std::move(TokenArray[TokenPosition++]);  // taken tokens are never looked at again
    return CurrentToken;
}

const TTSCToken& TTSCParser::LookAheadToken() const {
    // At the end of the tokens, the error names the position of the last token taken.
    if (EOTS()) ErrorAtPos("Unexpected end of file");
    return TokenArray[TokenPosition];
}

const TTSCToken& TTSCParser::ReadToken(int id) {
    const TTSCToken& token = NextToken();
    if (token.ID != id) ErrorExpecting(id);
    return token;
}

const TTSCDefine* TTSCParser::FindDefine(const std::string& ident) const {
    const std::string wanted = lowerCase(ident);
    // The search runs from the back, so the latest define of a name wins, and it ignores case:
    // "red" finds "#define RED".
    const auto found = std::find_if(DefineList.rbegin(), DefineList.rend(),
                                    [&](const TTSCDefine& d) { return lowerCase(d.Ident) == wanted; });
    return found == DefineList.rend() ? nullptr : &*found;
}
