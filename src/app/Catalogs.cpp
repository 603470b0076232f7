// Catalogs: reading a language's .po file and reporting what it could not take in.
#include "app/Catalogs.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/Log.h"
#include "platform/PlayerSettings.h"

namespace prowl {

// Reads a language's .po file from the compiled-in folder into a TextCatalog, turning a missing
// file or unreadable lines into warnings so that the caller gets a catalog either way.
std::string CatalogFolder() { return PROWL_CATALOG_DIR; }

TextCatalog LoadCatalog(std::string_view language, const std::string& folder) {
    // Kept texts are already in this language, so no file is looked for and no warning is given.
    if (language == PlayerSettings::CanonicalLanguage) return {};
    const std::string path = fmt::format("{}/{}.po", folder, language);
    // Binary mode gives the parser the file's bytes without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::Warn(fmt::format("language: no catalog for \"{}\" at {}; texts are drawn as they are kept (Chinese)",
                                language, path));
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<CatalogProblem> problems;
    TextCatalog catalog = TextCatalog::Parse(text.str(), problems);
    for (const CatalogProblem& p : problems) Debug::Warn(fmt::format("language: {} line {}: {}", path, p.line, p.message));
    return catalog;
}

}  // namespace prowl
