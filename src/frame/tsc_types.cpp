// Small helpers shared by the lexer, the parser and the document.
#include "frame/tsc_types.h"

const char* tokenKindName(int id) {
    switch (id) {
        case tokOpenBrace: return "{";
        case tokCloseBrace: return "}";
        case tokHash: return "#";
        case tokSemicolon: return ";";
        case tokComma: return ",";
        case tokEquals: return "=";
        case tokString: return "String";
        case tokNumber: return "Number";
        case tokIdent: return "Ident";
        case tokDefine: return "Define";
        default: return "Unknown";
    }
}

void TTSCKey::setValue(int index, const std::string& value, int type) {
    // Writing past the end grows both vectors: setValue(3, ...) on an empty key makes four
    // entries, the first three empty strings typed valueFromDefine.
    if (index >= ValueCount()) {
        Values.resize(static_cast<size_t>(index) + 1);
        ValuesType.resize(static_cast<size_t>(index) + 1, valueFromDefine);
    }
    Values[static_cast<size_t>(index)] = value;
    ValuesType[static_cast<size_t>(index)] = type;
}

std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}
