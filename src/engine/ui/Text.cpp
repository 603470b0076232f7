// Text inspection.
#include "engine/ui/Text.h"

namespace prowl {

void Text::Bind(Binder& b) {
    b.Field("text", &Text::text);
    b.Field("fontSize", &Text::fontSize);
    b.Field("wrap", &Text::wrap);
    b.Field("lineSpacing", &Text::lineSpacing);
}

}  // namespace prowl
