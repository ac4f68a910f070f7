// The records of the data-file language: tokens, defines, keys and groups,
// and the error every reader of a data file raises.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/diagnostics.h"

// A data file that cannot be read or parsed; the text begins with "ERROR: ".
// It is kept on one line with control characters shown as \xNN, so that a
// damaged file's bytes (a NUL among them) never cut the message short.
class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& message) : std::runtime_error(platform::oneLine(message)) {}
};

enum TSCTokenKind : int {
    tokOpenBrace = 1,
    tokCloseBrace = 2,
    tokHash = 3,
    tokSemicolon = 4,
    tokComma = 5,
    tokEquals = 6,
    tokString = 7,
    tokNumber = 8,
    tokIdent = 9,
    tokDefine = 10,
};

// The kind's name as error messages show it; "Unknown" for any other number.
const char* tokenKindName(int id);

struct TTSCToken {
    int ID = 0;
    std::string Value;
    int Line = 0;
    int Char = 0;
};

struct TTSCDefine {
    std::string Ident;
    std::string Value;
};

// The most values one key of the game's files holds.
constexpr int maxKeyValues = 1000;

enum TSCValueType : int { valueFromDefine = 0, valueNumber = 1, valueString = 2 };

struct TTSCKey {
    std::string Path;
    std::string Name;
    std::vector<std::string> Values;
    std::vector<int> ValuesType;
    // Lower-cased copies: lookups ignore letter case and run often.
    std::string lowerPath;
    std::string lowerName;

    int ValueCount() const { return static_cast<int>(Values.size()); }
    void setValue(int index, const std::string& value, int type);
};

struct TTSCGroup {
    std::string Path;
    std::string Name;
    std::string lowerPath;
};

std::string lowerCase(std::string text);
