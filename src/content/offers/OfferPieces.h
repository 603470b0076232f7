// The small offer templates: the notice icon, the pop-up and the gift's confirmation.
#pragma once

namespace prowl {

/// Registers OfferTemplates::Icon, OfferTemplates::Pop and OfferTemplates::BuyOk.
void RegisterOfferPieces();

}  // namespace prowl
