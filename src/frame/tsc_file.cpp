// Loading, looking up and setting keys of a data-file document.
#include "frame/tsc_file.h"

#include <cstdio>

#include "frame/tsc_number.h"
#include "platform/diagnostics.h"
#include "platform/files.h"
#include "platform/named_in.h"

namespace {

unsigned char firstCode(const std::string& lowerName) {
    return lowerName.empty() ? 0 : static_cast<unsigned char>(lowerName[0]);
}

void reportMissingKey(const std::string& path, const std::string& name) {
    const std::string line = "The key " + path + "::" + name + " does not exist\n";
    platform::diagnostic(line);
}

// The keys or groups of a list that stand at a path, whatever its case, in the list's order.
template <class List>
std::vector<const typename List::value_type*> entriesAt(const List& list, const std::string& path) {
    const std::string lowerPath = lowerCase(path);
    std::vector<const typename List::value_type*> found;
    for (const auto& entry : list)
        if (entry.lowerPath == lowerPath) found.push_back(&entry);
    return found;
}

}  // namespace

TTSCFile::TTSCFile() { ClearIndex(); }

void TTSCFile::ClearIndex() { index.fill(KeyList.end()); firstByName.clear(); }

// Every error names the file, after the message as the lexer or parser gave it.
void TTSCFile::Load(const std::string& url) {
    this->url = url;
    std::string why;
    const auto text = platform::loadText(url, platform::dataFileLimit, &why);
    if (!text) {
        KeyList.clear();
        GroupList.clear();
        ClearIndex();
        throw DataError("ERROR: Cannot read file " + platform::shortenedPath(url) + ": " + why + platform::namedIn());
    }
    try {
        LoadFromText(*text);
    } catch (const DataError& error) {
        throw DataError(std::string(error.what()) + " in " + platform::shortenedPath(url));
    }
    // Every file the game reads or writes holds keys: an empty one is damage.
    if (KeyList.empty()) throw DataError("ERROR: No key found in " + platform::shortenedPath(url));
}

// A text whose last character is not a line feed reads as if it had one:
// editors that drop the final line break must not break a file.
void TTSCFile::LoadFromText(std::string_view text) {
    if (!text.empty() && text.back() != '\n') {
        std::string ended(text);
        ended += '\n';
        LoadFromText(ended);
        return;
    }
    KeyList.clear();
    GroupList.clear();
    ClearIndex();
    std::vector<TTSCToken> tokens = Lexer.Lex(text);
    if (numberWords) joinNumberWords(tokens);
    Parser.Parse(std::move(tokens));
    KeyList.splice(KeyList.end(), Parser.KeyList);
    GroupList = std::move(Parser.GroupList);
    Parser.GroupList.clear();
    OptimizeKeys();
}

// Sorted by name, case-sensitively and stably, so that each first letter's
// keys start at or after its index entry.
void TTSCFile::OptimizeKeys() {
    KeyList.sort([](const TTSCKey& a, const TTSCKey& b) { return a.Name < b.Name; });
    ClearIndex();
    for (auto link = KeyList.begin(); link != KeyList.end(); ++link) {
        KeyLink& entry = index[firstCode(link->lowerName)];
        if (entry == KeyList.end()) entry = link;
        firstByName.emplace(HashKey(link->lowerPath, link->lowerName), link);  // the first stays
    }
}

// The separator cannot occur in a path or a name.
std::string TTSCFile::HashKey(const std::string& lowerPath, const std::string& lowerName) {
    std::string key;
    key.reserve(lowerPath.size() + 1 + lowerName.size());
    key += lowerPath;
    key += '\0';
    key += lowerName;
    return key;
}

TTSCKey* TTSCFile::FindKey(const std::string& path, const std::string& name) const {
    auto found = firstByName.find(HashKey(lowerCase(path), lowerCase(name)));
    return found == firstByName.end() ? nullptr : &*found->second;
}

const TTSCKey* TTSCFile::ResolveKey(const std::string& path, const std::string& name) const {
    return FindKey(path, name);
}

std::string TTSCFile::GetStringKey(const std::string& path, const std::string& name, int index) const {
    const TTSCKey* key = ResolveKey(path, name);
    if (!key) {
        reportMissingKey(path, name);
        return "";
    }
    if (index < 0 || index >= key->ValueCount()) return "";
    return key->Values[static_cast<size_t>(index)];
}

float TTSCFile::GetNumberKey(const std::string& path, const std::string& name, int index) const {
    return parseTSCNumber(GetStringKey(path, name, index));
}

void TTSCFile::SetStringKey(const std::string& path, const std::string& name, const std::string& value,
                            int index, int check) {
    if (index < 0) return;
    KeyToSet(path, name, index, check).setValue(index, value, valueString);
}

void TTSCFile::SetNumberKey(const std::string& path, const std::string& name, float value, int index,
                            int check) {
    if (index < 0) return;
    KeyToSet(path, name, index, check).setValue(index, formatTSCNumber(value), valueNumber);
}

// With index and check both 0 a new key is made even when one of that path
// and name exists: the game's writers always build fresh documents.
TTSCKey& TTSCFile::KeyToSet(const std::string& path, const std::string& name, int index, int check) {
    if (check != 0 || index != 0) {
        if (TTSCKey* key = FindKey(path, name)) return *key;
    }
    return CreateKey(path, name);
}

// A new key goes right after the first key of its initial letter, or at the
// end when it is the first of its letter; this decides the written order.
TTSCKey& TTSCFile::CreateKey(const std::string& path, const std::string& name) {
    TTSCKey key;
    key.Path = path;
    key.Name = name;
    key.lowerPath = lowerCase(path);
    key.lowerName = lowerCase(name);
    std::string hashed = HashKey(key.lowerPath, key.lowerName);
    KeyLink& entry = index[firstCode(key.lowerName)];
    if (entry == KeyList.end()) {
        entry = KeyList.insert(KeyList.end(), std::move(key));
        firstByName[hashed] = entry;
        return *entry;
    }
    // Right after the letter's first key, the new key comes before every
    // earlier one of its name, unless that first key is one.
    KeyLink made = KeyList.insert(std::next(entry), std::move(key));
    auto [known, isNew] = firstByName.try_emplace(hashed, made);
    if (!isNew && known->second != entry) known->second = made;
    return *made;
}

std::vector<const TTSCKey*> TTSCFile::GetKeyList(const std::string& path) const { return entriesAt(KeyList, path); }

std::vector<const TTSCGroup*> TTSCFile::GetGroupList(const std::string& path) const {
    return entriesAt(GroupList, path);
}

void TTSCFile::CreateGroup(const std::string& path, const std::string& name) {
    GroupList.push_back(TTSCGroup{path, name, lowerCase(path)});
}
