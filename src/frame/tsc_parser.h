// The parser of the data-file language: groups, keys and defines from the
// lexer's tokens. Defines stay in force for every later parse.
#pragma once
#include <list>
#include <string>
#include <vector>

#include "frame/tsc_types.h"

class TTSCParser {
public:
    // Keys and groups of one text, in file order; the defines accumulate.
    void Parse(std::vector<TTSCToken> tokens);

    std::list<TTSCKey> KeyList;
    std::vector<TTSCGroup> GroupList;
    std::vector<TTSCDefine> DefineList;
    std::vector<TTSCToken> TokenArray;
    size_t TokenPosition = 0;
    TTSCToken CurrentToken;
    std::vector<std::string> PathArray;

private:
    const std::string& PeekPath() const;
    void PushPath(const std::string& name);
    void PopPath();
    [[noreturn]] void ErrorAtPos(const std::string& message) const;
    [[noreturn]] void ErrorExpecting(int id) const;
    void ParseStatement();
    void ParseDirective();
    void ParseDefine();
    void ParseIdent();
    void ParseGroup(const std::string& name);
    void ParseKey(const std::string& name);
    void ParseValue(TTSCKey& key);
    const TTSCToken& NextToken();
    const TTSCToken& LookAheadToken() const;
    const TTSCToken& ReadToken(int id);
    bool EOTS() const { return TokenPosition >= TokenArray.size(); }
    const TTSCDefine* FindDefine(const std::string& ident) const;
};
