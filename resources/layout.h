// The editor window's layout. The artwork in pictures/ is drawn to the same coordinates.
#pragma once

#include "editor/TPluginEditorWindow.h"

#include <variant>

namespace marrowtide::layout {

using W = TPluginEditorWindow;
using MouseHandler = void (W::*)(const ui::MouseEvent&);
using Handler = void (W::*)();

// One child of the window, written as constant data. The entries name their fields, and C++ wants
// them in the order declared here, so moving a field means reordering the entries too. What an
// entry leaves out keeps its default: d1delay, for one, starts with the caption "00".
struct Component {
    // The type of pointer held tells which kind of component this is, so there is no separate tag.
    // It points to a member of the class and not into an object, which lets the table be a
    // constant that exists before any window does.
    std::variant<ui::TDIBImage W::*, ui::TLabel W::*, TLabelKnob W::*> member;
    ui::Rect bounds; ///< a label takes its size from its text
    ui::TCursor cursor = ui::crDefault;

    // Labels
    const char* caption = "00";
    ui::Colour colour = ui::kWhite;

    // Images
    std::optional<int> picture{};
    std::uint8_t opacity = ui::kOpaque;
    bool movable = false;

    // Null unless an entry names a handler, so check before calling: the red ball has no
    // onMouseDown.
    MouseHandler onMouseDown{}, onMouseMove{}, onMouseUp{};
    Handler onClick{};
};

struct Form {
    ui::WindowStyle style;
    ui::Rect backgroundBounds;
    int backgroundPicture;
    // At 40, onTimer is due 25 times a second.
    int timerInterval; ///< milliseconds
    Handler onTimer;
    // The info page spans 35 to 335 from the top, so it lies over both balls. DIBImage2 starts at
    // 320 and comes later, which keeps it on top where the two overlap. A list of fewer than 16
    // would still compile and end in entries whose member pointer is null.
    std::array<Component, 16> components; ///< each lies over those before it
};

// These are positions in kPictures, so both lists must keep the same order: kBlueBall is 2, and
// the entry at 2 is "bluebutton".
enum PictureIndex : int { kBackground, kRedBall, kBlueBall, kInfoPage };

/// pictures.rc stores them under these names.
constexpr std::array<ui::Picture, 4> kPictures{{
    {.name = "background", .size = {508, 383}},
    {.name = "red button", .size = {12, 12}, .masked = true},
    {.name = "bluebutton", .size = {12, 12}, .masked = true},
    {.name = "infopage", .size = {450, 300}},
}};

// The info page is put away by moving it, not by destroying it. With its top at 1000 it lies
// wholly below the client area, which is 374 high.
constexpr int kPageShownTop = 35;
constexpr int kPageHiddenTop = 1000;
constexpr ui::TCursor kHand = ui::crHandPoint;

// clang-format off
constexpr Form TPLUGINEDITORWINDOW{
    .style = {.caption = "Marrowtide by vontrelby",
              .clientSize = {501, 374},
              .font = {"MS Sans Serif", 11},
              .pictures = kPictures},
    .backgroundBounds = {0, 0, 500, 373},
    .backgroundPicture = kBackground,
    .timerInterval = 40,
    .onTimer = &W::UpdaterTimer,
    .components = {{
        {.member = &W::redball,   .bounds = {82, 154, 12, 12},    .cursor = kHand,
            .picture = kRedBall, .movable = true,
            .onMouseMove = &W::redballMouseMove, .onMouseUp = &W::redballMouseUp},
        {.member = &W::d1delay,   .bounds = {445, 58},            .colour = 0xCC9DAD},
        {.member = &W::d1pan,     .bounds = {445, 75},            .colour = 0xCC9DAD},
        {.member = &W::blueball,  .bounds = {288, 148, 12, 12},   .cursor = kHand,
            .picture = kBlueBall, .movable = true,
            .onMouseMove = &W::blueballMouseMove, .onMouseUp = &W::blueballMouseUp},
        {.member = &W::d2delay,   .bounds = {445, 200},           .colour = 0xB5BCD5},
        {.member = &W::d2pan,     .bounds = {445, 217},           .colour = 0xB5BCD5},
        {.member = &W::d2free,    .bounds = {445, 234},           .cursor = kHand,
            .caption = "free", .colour = 0xE1EFFF, .onClick = &W::d2freeClick},
        {.member = &W::d1free,    .bounds = {445, 92},            .cursor = kHand,
            .caption = "free", .colour = 0xFEEBFE, .onClick = &W::d1freeClick},
        {.member = &W::d1fb,      .bounds = {445, 108},           .cursor = kHand,
            .onMouseDown = &W::controlMouseDown, .onMouseMove = &W::d1fbMouseMove,
            .onMouseUp = &W::controlMouseUp},
        {.member = &W::d1vol,     .bounds = {445, 125},           .cursor = kHand,
            .onMouseDown = &W::controlMouseDown, .onMouseMove = &W::d1volMouseMove,
            .onMouseUp = &W::controlMouseUp},
        {.member = &W::d2fb,      .bounds = {445, 250},           .cursor = kHand,
            .onMouseDown = &W::controlMouseDown, .onMouseMove = &W::d2fbMouseMove,
            .onMouseUp = &W::controlMouseUp},
        {.member = &W::d2vol,     .bounds = {445, 265},           .cursor = kHand,
            .onMouseDown = &W::controlMouseDown, .onMouseMove = &W::d2volMouseMove,
            .onMouseUp = &W::controlMouseUp},
        {.member = &W::DIBImage1, .bounds = {10, kPageShownTop, 450, 300}, .cursor = kHand,
            .picture = kInfoPage, .opacity = 200, .onClick = &W::DIBImage1Click},
        {.member = &W::DIBImage2, .bounds = {360, 320, 121, 41},  .cursor = kHand,
            .onClick = &W::DIBImage2Click},
        {.member = &W::DIBImage3, .bounds = {368, 8, 121, 12},    .cursor = kHand,
            .onClick = &W::DIBImage3Click},
        {.member = &W::DIBImage4, .bounds = {368, 20, 121, 12},   .cursor = kHand,
            .onClick = &W::DIBImage4Click},
    }},
};
// clang-format on

} // namespace marrowtide::layout
