// RawImage inspection.
#include "engine/ui/RawImage.h"

namespace prowl {

void RawImage::Bind(Binder& b) { b.ReadOnly("texture", &RawImage::TextureName); }

}  // namespace prowl
