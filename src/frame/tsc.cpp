// The procedural face of the data-file language: thin calls into TTSCFile.
#include "frame/tsc.h"

// The document starts with no keys and no groups; its constructor clears the first-letter index,
// so lookups on it find nothing until a load or a set.
TSCDoc CreateTSCFile() { return std::make_shared<TTSCFile>(); }

void LoadTSCFile(const TSCDoc& doc, const std::string& url) { doc->Load(url); }

void SaveTSCFile(const TSCDoc& doc, const std::string& url) { doc->Save(url); }

// Every function here forwards to the document's own method and dereferences doc, so callers must
// pass a document made by CreateTSCFile, never an empty pointer.
std::string GetTSCString(const TSCDoc& doc, const std::string& path, const std::string& name, int index) {
    return doc->GetStringKey(path, name, index);
}

float GetTSCNumber(const TSCDoc& doc, const std::string& path, const std::string& name, int index) {
    return doc->GetNumberKey(path, name, index);
}

// With index and check both 0 a fresh key is appended even when one exists; a nonzero check
// overwrites the existing key instead, and a negative index sets nothing.
void SetTSCString(const TSCDoc& doc, const std::string& path, const std::string& name, const std::string& value,
                  int index, int check) {
    doc->SetStringKey(path, name, value, index, check);
}

void SetTSCNumber(const TSCDoc& doc, const std::string& path, const std::string& name, float value, int index,
                  int check) {
    doc->SetNumberKey(path, name, value, index, check);
}

std::vector<const TTSCKey*> GetTSCKeyList(const TSCDoc& doc, const std::string& path) {
    return doc->GetKeyList(path);
}

// Group pointers point into a vector that CreateGroup and loads grow or replace, so hold them only
// until the document changes.
std::vector<const TTSCGroup*> GetTSCGroupList(const TSCDoc& doc, const std::string& path) {
    return doc->GetGroupList(path);
}

void CreateTSCGroup(const TSCDoc& doc, const std::string& path, const std::string& name) {
    doc->CreateGroup(path, name);
}
