// One hint of the help strip at the bottom of the level screen: a translucent
// band with a picture and wrapped text that fades in, holds and fades out.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/fonts.h"
#include "platform/draw.h"

class THelpTip {
public:
    int id = 0;
    std::string txt;
    float alpha = 0;
    float dAlpha = 0;
    int time = 0;      // clock time at which the hold ends
    int tipTime = 0;   // how long the tip holds, ms
    int showTime = 0;  // clock time of the last start
    int y = 520;
    int state = 0;     // 0 fading in, 1 holding, 2 fading out
    float h = 0;       // height of the text's lines; the band is at least the picture's

    // Shared by every tip: loaded by the display with the tip list.
    static platform::Image picture;
    static BitmapFontPtr font;

    void start();
    void update();
    // The band's height: the text's with a margin above and below, and at
    // least the picture's plus ten.
    float bandHeight() const;
    // The band's top; while the tip shows, the strip holds the screen below it.
    int bandTop() const { return y - 10; }
    void draw(int dy) const;
    // Without the band, for the tips panel.
    void draw2(int dy, float a) const;
    float _drawWrappedText(const std::string& text, int x, int y) const;
    float _drawWrappedText2(const std::string& text, int x, int y) const;

    // The text broken into lines of at most 600 pixels, and the height of
    // those lines together.
    static std::vector<std::string> wrapLines(const std::string& text);
    static float measure(const std::vector<std::string>& lines);

private:
    static float drawLines(const std::vector<std::string>& lines, int x, int y);
};

// Every help-strip tip of the run, in the order of "data/tips.tsc".
extern std::vector<std::unique_ptr<THelpTip>> helpTipList;

// Makes the tip with this id the display's current one and starts it; with
// no such tip the strip stays empty.
void showHelpTip(int id);
