#pragma once
// The widget library's own texts in the seven UI languages, and the one/few/other choice
// of counted texts. Lookups read the current UI language (taken modulo 7) at every call,
// so a change of language shows on the next frame.

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

struct WidgetStrings {
    std::string_view step_of_total;  // "{current}", "{total}"
    std::string_view next;
    std::string_view back;
    std::string_view done;
    std::string_view skip_tour;
    std::string_view also_called;  // "{name}"
    std::string_view dismiss;
    std::string_view reset;
    std::string_view not_saved;
    std::string_view close_tab;
    std::string_view close_guide;
    std::string_view number_entry_hint;
    std::string_view more;
};

struct CommonStrings {
    std::string_view cancel;
    std::string_view menu;
};

struct ColorPickerStrings {
    std::string_view custom_colour;
    std::string_view recently_used;
    std::string_view apply;
    std::string_view hue;
    std::string_view saturation;
    std::string_view brightness;
};

const WidgetStrings& widget_strings();
const CommonStrings& common_strings();
const ColorPickerStrings& color_picker_strings();
// The records of one language (the index taken modulo 7).
const WidgetStrings& widget_strings(std::uint8_t language);
const CommonStrings& common_strings(std::uint8_t language);
const ColorPickerStrings& color_picker_strings(std::uint8_t language);

// A counted text in the current language, each form normally holding "{n}".
struct PluralForms {
    std::string one;
    std::string few;
    std::string other;
};

enum class PluralForm : std::uint8_t { One, Few, Other };

// Which form a count takes in a language (the index taken modulo 7).
PluralForm plural_form(std::uint8_t language, std::uint32_t n);
// The form of the current language with "{n}" filled with the count.
std::string format_plural(const PluralForms& forms, std::uint32_t n);

}  // namespace ui
