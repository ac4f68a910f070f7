// Writing a data-file document back as text: groups from the top, each with
// its keys and then its inner groups, indented by tabs.
#include "frame/tsc_file.h"

#include "frame/tsc_number.h"
#include "platform/files.h"

namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

// Texts are quoted with escapes; a number, or a define's value that reads as
// one, goes out as it is; anything else, a gap in the values included, is
// quoted so that the file always reads back.
std::string valueText(const TTSCKey& key, size_t i) {
    const std::string& value = key.Values[i];
    if (key.ValuesType[i] != valueString && readsAsNumber(value)) return value;
    return quoted(value);
}

}  // namespace

void TTSCFile::Save(const std::string& url) const {
    if (!platform::saveText(url, SaveToText())) throw DataError("ERROR: Cannot write file " + url);
}

std::string TTSCFile::SaveToText() const {
    std::string out;
    for (const TTSCGroup& group : GroupList)
        if (group.Path.empty()) SaveGroup(out, group, "");
    return out;
}

void TTSCFile::SaveGroup(std::string& out, const TTSCGroup& group, const std::string& indent) const {
    const std::string fullPath = group.Path.empty() ? group.Name : group.Path + "::" + group.Name;
    out += indent + group.Name + "{\n";
    for (const TTSCKey* key : GetKeyList(fullPath)) {
        out += indent + '\t' + key->Name + '=';
        for (size_t i = 0; i < key->Values.size(); ++i) {
            if (i > 0) out += ',';
            out += valueText(*key, i);
        }
        out += '\n';
    }
    for (const TTSCGroup* inner : GetGroupList(fullPath)) SaveGroup(out, *inner, indent + '\t');
    out += indent + "}\n";
}
