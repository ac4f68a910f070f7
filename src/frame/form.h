// A form: the widgets of a screen or dialog read from a block file, their
// images, fonts and sounds taken from a resource list.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "frame/block_file.h"
#include "frame/widget.h"

class TResources;
class TTxtFile;
class TLabel;

class TForm {
public:
    virtual ~TForm() = default;
    // Loads "data/texts.txt" and then the form's block file.
    static std::shared_ptr<TForm> Create(const std::string& path,
                                         std::shared_ptr<TResources> resources);
    virtual void Load(const TTxtFile* texts);
    virtual void reset();
    virtual void setGlobalAlpha(float value);
    virtual void setGlobalButtonAlpha(float value);
    virtual void holdFromOver();
    virtual void move(float dx, float dy);
    virtual void AddObject(const TBlock& block, const TTxtFile* texts);
    // The first button with that id, or a detached null button whose flags read 0.
    virtual std::shared_ptr<TButtonAbstract> Button(const std::string& id) const;
    // Raises DataError naming the file and the first of ids no button has, or
    // whose picture its resource list lacks: a screen cannot work, or be
    // left, without the buttons it acts on.
    void requireButtons(std::initializer_list<std::string> ids) const;
    virtual int setLabel(const std::string& id, const std::string& text);
    virtual int setLabelColor(const std::string& id, int r, int g, int b);
    virtual std::string getLabel(const std::string& id) const;
    virtual std::shared_ptr<TLabel> getLabelObject(const std::string& id) const;
    virtual void Update();
    virtual void Draw() const;

    std::string config;
    std::vector<std::shared_ptr<TObjectAbstract>> controls;
    std::shared_ptr<TResources> resources;
    std::shared_ptr<TObjectAbstract> wybrany;  // the button clicked in the last Update
    float xo = 0;
    float a = 1.0f;  // kept for the owning screen

private:
    // The first button with that id, or null.
    std::shared_ptr<TButtonAbstract> findButton(const std::string& id) const;
};
