// Text inspection and the text as drawn.
#include "engine/ui/Text.h"

#include "engine/World.h"
#include "engine/ui/UISystem.h"

namespace prowl {

std::string Text::Drawn() const { return GetWorld().Service<UISystem>().Catalog().Text(text); }

void Text::Bind(Binder& b) {
    b.Field("text", &Text::text);
    b.Field("fontSize", &Text::fontSize);
    b.Field("wrap", &Text::wrap);
    b.Field("lineSpacing", &Text::lineSpacing);
    b.ReadOnly("drawn", &Text::Drawn);
}

}  // namespace prowl
