/*
 * Pins the two text forms of ModelError: display() gives a sentence around the detail, debug()
 * gives the kind's name with the detail quoted. Either form may be compared by other tests, so a
 * changed word here shows up there too.
 */
#include <gtest/gtest.h>

#include "shell/ml/model_error.hpp"

namespace shell::ml {
namespace {

using Kind = ModelError::Kind;

TEST(ModelError, DisplaysEachVariantsTextWithItsDetail) {
    const struct {
        Kind kind;
        const char* shown;
        const char* debug;
    } cases[] = {
        {Kind::Manifest, "the model list is damaged: too large", "Manifest(\"too large\")"},
        {Kind::NotInstalled, "the model too large is not downloaded", "NotInstalled(\"too large\")"},
        {Kind::NotForThisComputer, "the model too large is not made for this computer",
         "NotForThisComputer(\"too large\")"},
        {Kind::Download, "download: too large", "Download(\"too large\")"},
        {Kind::Damaged, "the model file too large does not match its checksum", "Damaged(\"too large\")"},
        {Kind::Io, "file: too large", "Io(\"too large\")"},
        {Kind::Cancelled, "cancelled", "Cancelled"},
        {Kind::Model, "the model could not run: too large", "Model(\"too large\")"},
        {Kind::Input, "the input is not usable: too large", "Input(\"too large\")"},
        {Kind::Unavailable, "not available here: too large", "Unavailable(\"too large\")"},
    };
    for (const auto& c : cases) {
        // Every kind gets the same detail, so the Cancelled row proves that this kind drops it
        // from both forms.
        const ModelError error(c.kind, "too large");
        EXPECT_EQ(error.display(), c.shown);
        EXPECT_EQ(error.debug(), c.debug);
    }
}

TEST(ModelError, KeepsAQuoteAndALineBreakInTheDisplayAndEscapesThemInTheDebugForm) {
    const ModelError error(Kind::Io, "say \"no\"\nback\\slash");
    EXPECT_EQ(error.display(), "file: say \"no\"\nback\\slash");
    EXPECT_EQ(error.debug(), R"(Io("say \"no\"\nback\\slash"))");
    // The long form puts the detail on its own line, indented by four spaces and followed by a
    // comma. A kind without detail has nothing to break up and stays on one line.
    EXPECT_EQ(error.debug(true), "Io(\n    \"say \\\"no\\\"\\nback\\\\slash\",\n)");
    EXPECT_EQ(ModelError::cancelled().debug(true), "Cancelled");
}

}  // namespace
}  // namespace shell::ml
