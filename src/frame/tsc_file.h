// A document of the data-file language: keys found through a hash index on
// path and name over one ordered key list (the first-letter index decides
// where new keys go), groups in file order, and the writer.
#pragma once
#include <array>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/tsc_lexer.h"
#include "frame/tsc_parser.h"

class TTSCFile {
public:
    using KeyLink = std::list<TTSCKey>::iterator;

    TTSCFile();
    TTSCFile(const TTSCFile&) = delete;
    TTSCFile& operator=(const TTSCFile&) = delete;

    // Replaces the keys and groups with those of the file or text; defines of
    // earlier loads stay in force. Raises DataError.
    void Load(const std::string& url);
    void LoadFromText(std::string_view text);
    void Save(const std::string& url) const;
    std::string SaveToText() const;

    const TTSCKey* ResolveKey(const std::string& path, const std::string& name) const;
    std::string GetStringKey(const std::string& path, const std::string& name, int index) const;
    float GetNumberKey(const std::string& path, const std::string& name, int index) const;
    void SetStringKey(const std::string& path, const std::string& name, const std::string& value, int index,
                      int check);
    void SetNumberKey(const std::string& path, const std::string& name, float value, int index, int check);
    std::vector<const TTSCKey*> GetKeyList(const std::string& path) const;
    std::vector<const TTSCGroup*> GetGroupList(const std::string& path) const;
    void CreateGroup(const std::string& path, const std::string& name);

    std::string url;  // the file last loaded, named by every error about its content
    // A player's own file, edited by hand, may hold numbers in the forms a C
    // reader takes ("1e30", "-inf", "nan"): read then as numbers, not as damage.
    bool numberWords = false;
    TTSCLexer Lexer;
    TTSCParser Parser;
    std::list<TTSCKey> KeyList;
    std::vector<TTSCGroup> GroupList;
    // For each character code, the first key of KeyList whose lower-cased
    // name begins with it; KeyList.end() when there is none.
    std::array<KeyLink, 256> index;

private:
    // The first key of KeyList with each lower-cased path and name: the key
    // a walk from the name's first-letter entry would meet first.
    std::unordered_map<std::string, KeyLink> firstByName;
    static std::string HashKey(const std::string& lowerPath, const std::string& lowerName);

    void OptimizeKeys();
    void ClearIndex();
    TTSCKey* FindKey(const std::string& path, const std::string& name) const;
    TTSCKey& KeyToSet(const std::string& path, const std::string& name, int index, int check);
    TTSCKey& CreateKey(const std::string& path, const std::string& name);
    void SaveGroup(std::string& out, const TTSCGroup& group, const std::string& indent) const;
};
