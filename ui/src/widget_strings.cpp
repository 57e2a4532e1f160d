/*
 * Keeps the interface texts of seven languages in constant tables, hands out the row for a
 * language and picks the plural form a count needs. Lookups and plural rules turn a language
 * number into a row through the same wrapping step, so an out-of-range number gets texts and
 * plurals of one and the same language. The overloads without a language and the plural formatter
 * ask the platform for the current language on each call, then go the same way as the others.
 */
#include "ui/widget_strings.hpp"

#include <string>

#include "platform/placeholders.hpp"
#include "platform/ui_language.hpp"

namespace ui {

namespace {

// Each table in language order: en, de, fr, es, hu, sk, ro.
constexpr WidgetStrings kWidgetStrings[platform::kUiLanguageCount] = {
    {"Step {current} of {total}", "Next", "Back", "Done", "Skip tour", "Also called: {name}", "Dismiss", "Reset",
     "Not saved", "Close tab", "Close the guide", "Type a number, or a sum such as 12+4 or 50%.", "More"},
    {"Schritt {current} von {total}", "Weiter", "Zurück", "Fertig", "Tour überspringen", "Auch genannt: {name}",
     "Schließen", "Zurücksetzen", "Nicht gespeichert", "Tab schließen", "Anleitung schließen",
     "Zahl eingeben oder rechnen, etwa 12+4 oder 50%.", "Mehr"},
    {"Étape {current} sur {total}", "Suivant", "Retour", "Terminé", "Passer la visite", "Aussi appelé : {name}",
     "Ignorer", "Réinitialiser", "Non enregistré", "Fermer l'onglet", "Fermer le guide",
     "Tapez un nombre ou un calcul, comme 12+4 ou 50%.", "Plus"},
    {"Paso {current} de {total}", "Siguiente", "Atrás", "Listo", "Saltar el recorrido", "También llamado: {name}",
     "Descartar", "Restablecer", "Sin guardar", "Cerrar pestaña", "Cerrar la guía",
     "Escribe un número o una cuenta, como 12+4 o 50%.", "Más"},
    {"Lépés: {current}/{total}", "Tovább", "Vissza", "Kész", "Bemutató kihagyása", "Más néven: {name}", "Elvetés",
     "Visszaállítás", "Nincs mentve", "Lap bezárása", "Útmutató bezárása",
     "Írjon be egy számot vagy műveletet, például 12+4 vagy 50%.", "Továbbiak"},
    {"Krok {current} z {total}", "Ďalej", "Späť", "Hotovo", "Preskočiť prehliadku", "Nazýva sa aj: {name}", "Zavrieť",
     "Obnoviť", "Neuložené", "Zavrieť kartu", "Zavrieť sprievodcu",
     "Zadajte číslo alebo výpočet, napríklad 12+4 alebo 50%.", "Viac"},
    {"Pasul {current} din {total}", "Înainte", "Înapoi", "Gata", "Sari peste tur", "Numit și: {name}", "Închide",
     "Resetează", "Nesalvat", "Închide fila", "Închide ghidul",
     "Scrie un număr sau un calcul, de exemplu 12+4 sau 50%.", "Mai multe"},
};

// A row left out here would still compile, as the array size only rejects extra rows, so a new
// language needs its row in each table at the same position.
constexpr CommonStrings kCommonStrings[platform::kUiLanguageCount] = {
    {"Cancel", "Menu"}, {"Abbrechen", "Menü"}, {"Annuler", "Menu"},  {"Cancelar", "Menú"},
    {"Mégse", "Menü"},  {"Zrušiť", "Ponuka"},  {"Anulare", "Meniu"},
};

constexpr ColorPickerStrings kColorPickerStrings[platform::kUiLanguageCount] = {
    {"Custom colour", "Recently used", "Apply", "Hue", "Saturation", "Brightness"},
    {"Eigene Farbe", "Zuletzt verwendet", "Übernehmen", "Farbton", "Sättigung", "Helligkeit"},
    {"Couleur personnalisée", "Utilisées récemment", "Appliquer", "Teinte", "Saturation", "Luminosité"},
    {"Color personalizado", "Usados recientemente", "Aplicar", "Tono", "Saturación", "Brillo"},
    {"Egyéni szín", "Legutóbb használt", "Alkalmaz", "Színárnyalat", "Telítettség", "Fényerő"},
    {"Vlastná farba", "Naposledy použité", "Použiť", "Odtieň", "Sýtosť", "Jas"},
    {"Culoare personalizată", "Folosite recent", "Aplică", "Nuanță", "Saturație", "Luminozitate"},
};

// Row positions in the tables above, needed by the plural rules; reordering the languages means
// changing these too.
constexpr std::uint8_t kFrench = 2, kSlovak = 5, kRomanian = 6;

// Wraps instead of failing, which keeps each table access in bounds: with seven languages, 7 gives
// row 0 (English) and 9 gives row 2 (French).
std::uint8_t index_of(std::uint8_t language) { return language % platform::kUiLanguageCount; }

}  // namespace

// The reference points into a static table, so it stays valid for the whole run.
const WidgetStrings& widget_strings(std::uint8_t language) { return kWidgetStrings[index_of(language)]; }
const CommonStrings& common_strings(std::uint8_t language) { return kCommonStrings[index_of(language)]; }
const ColorPickerStrings& color_picker_strings(std::uint8_t language) {
    return kColorPickerStrings[index_of(language)];
}

// A kept reference goes on showing the old language after a switch; call again to get the new one.
const WidgetStrings& widget_strings() { return widget_strings(platform::current_ui_language()); }
const CommonStrings& common_strings() { return common_strings(platform::current_ui_language()); }
const ColorPickerStrings& color_picker_strings() { return color_picker_strings(platform::current_ui_language()); }

PluralForm plural_form(std::uint8_t language, std::uint32_t n) {
    switch (index_of(language)) {
        // French counts zero as singular, unlike the other languages here.
        case kFrench: return n <= 1 ? PluralForm::One : PluralForm::Other;
        case kSlovak:
            if (n == 1) return PluralForm::One;
            // Tests n itself, not its last digits, so 3 is Few but 23 is Other.
            return n >= 2 && n <= 4 ? PluralForm::Few : PluralForm::Other;
        case kRomanian: {
            if (n == 1) return PluralForm::One;
            const std::uint32_t rest = n % 100;
            // The last two digits decide: 119 leaves 19 and is Few, 120 leaves 20 and is Other.
            // Zero needs its own test because 100 also leaves 0 but is Other.
            return n == 0 || (rest >= 1 && rest <= 19) ? PluralForm::Few : PluralForm::Other;
        }
        // English, German, Spanish and Hungarian: 0 takes the Other form.
        default: return n == 1 ? PluralForm::One : PluralForm::Other;
    }
}

std::string format_plural(const PluralForms& forms, std::uint32_t n) {
    const PluralForm form = plural_form(platform::current_ui_language(), n);
    // Few comes up only for Slovak and Romanian, so the other languages never read that text.
    const std::string& text = form == PluralForm::One ? forms.one : form == PluralForm::Few ? forms.few : forms.other;
    const std::string count = std::to_string(n);
    return platform::fill_placeholders(text, {{"n", count}});
}

}  // namespace ui
