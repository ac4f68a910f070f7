// libFuzzer target for the data-file reader: any bytes, loaded as a file
// (byte-order mark detection included), must give a document or a DataError,
// and whatever loads must save as text that loads again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frame/tsc.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = writeFuzzInput("tsc_fuzz_input", data, size);
    const TSCDoc doc = CreateTSCFile();
    try {
        LoadTSCFile(doc, path);
    } catch (const DataError&) {
        return 0;
    }
    for (const TTSCGroup* group : GetTSCGroupList(doc, ""))
        for (const TTSCKey* key : GetTSCKeyList(doc, group->Name)) doc->GetNumberKey(key->Path, key->Name, 0);
    const std::string saved = doc->SaveToText();
    try {
        CreateTSCFile()->LoadFromText(saved);
    } catch (const DataError&) {
        std::abort();  // a saved document that does not load again
    }
    return 0;
}
