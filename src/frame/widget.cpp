// What every widget kind reads the same way from its block.
#include "frame/widget.h"

#include "frame/block_file.h"
#include "frame/button.h"
#include "frame/texts.h"
#include "frame/tsc_types.h"

std::string widgetText(const TBlock& block, const TTxtFile* texts) {
    const std::string* value = block.find("text");
    if (!value) return "";
    if (!texts) return *value;
    // A texts table cut short would put its out-of-range mark on every caption.
    const int line = readWholeNumber(*value);
    if (line < 1 || line > texts->lines())
        throw DataError("ERROR: The texts file " + texts->path + " holds " + std::to_string(texts->lines()) +
                        " lines; " + block.tag + " of " + block.file + " asks for line " + std::to_string(line));
    return getText(*texts, line);
}

std::string widgetId(const TBlock& block) {
    const std::string* value = block.find("id");
    return value ? std::to_string(readWholeNumber(*value)) : "";
}

void readWidgetKeys(const TBlock& block, TObjectAbstract& widget) {
    widget.enable = block.whole("enable", 1);
    widget.visible = block.whole("visible", 1);
    widget.id = widgetId(block);
}

std::shared_ptr<TButtonAbstract> TButtonAbstract::CreateNull() {
    auto b = std::make_shared<TButton>();
    b->enable = b->visible = 0;
    return b;
}
