/*
 * Checks the words made from a model id: the question asked before a download, and the label that
 * fills {from} and {to} in a template. The tables include ids that are cut short or name an
 * unknown language. The last test checks that equal labels share one stored text, also when
 * several threads ask at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "shell/ml/download_question.hpp"
#include "shell/ml/translation_label.hpp"

namespace shell::ml {
namespace {

TEST(DownloadQuestion, AsksByModelAndNamesBothLanguagesOfATranslation) {
    // An id that is neither a listed model nor a translation with both its dashes falls back to
    // the runtime's question. Within a translation, an empty or unknown language reads as English,
    // as the target of translate-hu- does.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"people", "Download the people finder?"},
        {"subject", "Download the subject finder?"},
        {"picture-runtime", "Download the picture model runtime?"},
        {"speech-base", "Download the picture model runtime?"},
        {"translate-de-en", "Download the German → English translation model?"},
        {"translate-hu-", "Download the Hungarian → English translation model?"},
        {"translate-en-ro-x", "Download the English → English translation model?"},
        {"translate-fr", "Download the picture model runtime?"},
        {"translate-", "Download the picture model runtime?"},
        {"translate", "Download the picture model runtime?"},
    };
    for (const auto& [id, question] : cases) EXPECT_EQ(download_question(id), question) << id;
}

TEST(TranslationLabel, FillsOnlyTranslationIds) {
    // Here too an unknown language such as sk becomes English. Without the second dash there is no
    // label, and the prefix counts only at the start of the id.
    const struct {
        std::string_view id;
        std::optional<std::string_view> label;
    } cases[] = {
        {"translate-de-en", "German to English"},
        {"translate-es-fr", "Spanish to French"},
        {"translate--hu", "English to Hungarian"},
        {"translate-sk-de", "English to German"},
        {"translate-xx", std::nullopt},
        {"translate-", std::nullopt},
        {"subject", std::nullopt},
        {"xtranslate-de-en", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(translation_label(c.id, "{from} to {to}"), c.label) << c.id;
}

TEST(TranslationLabel, HandsOutOneStoredTextPerDistinctLabelAcrossThreads) {
    // The tests compare data(), since equal contents alone would not show that the storage is
    // shared.
    const std::string_view first = *translation_label("translate-ro-de", "{from}/{to}");
    // Another id filling to the same text shares it; another template does not.
    EXPECT_EQ(translation_label("translate-ro-de", std::string("{from}/{to}"))->data(), first.data());
    EXPECT_EQ(translation_label("translate-ro-de", "Romanian/{to}")->data(), first.data());
    EXPECT_EQ(translation_label("translate-ro-sk", "Romanian/German")->data(), first.data());
    EXPECT_NE(translation_label("translate-ro-de", "{from} {to}")->data(), first.data());

    std::vector<const char*> seen(8);
    std::vector<std::thread> threads;
    // This test has not asked for this text before, so the eight threads may race to store it.
    // Each writes its own slot of a vector that does not grow, which needs no lock.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = translation_label("translate-fr-es", "{from}+{to}")->data(); });
    }
    for (std::thread& thread : threads) thread.join();
    for (const char* text : seen) EXPECT_EQ(text, seen[0]);
}

}  // namespace
}  // namespace shell::ml
