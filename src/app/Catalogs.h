// Catalogs: the message catalog of a language, found in the catalog folder (po/) by its code.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/TextCatalog.h"

namespace prowl {

/// The folder the catalogs are read from at run time: the source tree's po/, whose path
/// the build compiles in, so every build of a checkout (and ./play.sh) reads the same files.
std::string CatalogFolder();

/// The catalog of `language` ("en": po/en.po). The game's own language ("zh") is the empty
/// catalog. A language without a catalog file is reported and gives the empty catalog; the
/// lines of a catalog that cannot be read are reported with their numbers and the rest is used.
TextCatalog LoadCatalog(std::string_view language, const std::string& folder = CatalogFolder());

}  // namespace prowl
