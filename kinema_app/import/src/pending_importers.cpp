// The kinds of file whose importers are not built yet: each fails from its own function
// here, which its importer replaces.

#include "import/lottie_import.hpp"

namespace importing {

namespace {

ImportResult not_yet() { return import_failure("this kind of file cannot be imported yet"); }

}  // namespace

ImportResult import_lottie(const std::filesystem::path&) { return not_yet(); }

}  // namespace importing
