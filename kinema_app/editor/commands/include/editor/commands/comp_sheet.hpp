#pragma once
// The composition sheet's confirmation: a new project, a new composition in the current
// document, or new settings for the composition in view.

#include <array>
#include <cstdint>
#include <string>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "model/project.hpp"

namespace editor::commands {

// The frame rates the sheet offers, in its order.
inline constexpr std::array<model::Rate, 8> FRAME_RATE_CHOICES{{
    {24000, 1001},
    {24, 1},
    {25, 1},
    {30000, 1001},
    {30, 1},
    {50, 1},
    {60000, 1001},
    {60, 1},
}};

// What the sheet hands back.
struct CompSheetSettings {
    CompSheetMode mode = CompSheetMode::NewProject;
    std::string name;  // "Composition 1" when empty
    std::uint8_t rate_choice = 0;  // 0..7: 23.976, 24, 25, 29.97, 30, 50, 59.94, 60; above 7 as 7
    double width = 0;
    double height = 0;
    double duration = 0;  // seconds
    double shutter_angle = 180;  // degrees
    std::array<std::uint8_t, 3> background{0, 0, 0};  // red, green, blue
    // New settings only: values the user left as the sheet showed them stay as the
    // composition has them (a rate that is not one of the choices, a background with its
    // exact channels and alpha).
    bool keep_rate = false;
    bool keep_background = false;
};

// A new project adds a document named after its composition; a new composition (a new
// project without a document) is one "New composition" step and comes into view; new
// settings are one "Composition settings" step, after which the viewer fits the
// composition again; they keep the composition's dizore-blur sample count. Settings that
// cannot be used are refused and add or change nothing.
void confirm_comp_sheet(Editor& editor, EditorHost& host, const CompSheetSettings& settings);

}  // namespace editor::commands
