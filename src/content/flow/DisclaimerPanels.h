// The disclaimer's three panels over the main menu, answered by their named buttons.
#pragma once

namespace prowl {

class Scene;
class DisclaimerHandler;

/// A canvas above every dialog of the menu with the panels `disclaimer`,
/// `DisclaimerHandler_disclaimer2` and `warning` (hidden; the handler opens the first on a
/// first launch), each a readable card over a shade that keeps presses off the menu, and a
/// small "Showdisclaimer" button in the corner to read it again. The buttons "Agree",
/// "disclaimer2", "disclaimer2Agree", "disclaimer2Notagree", "warningAgree" and
/// "warningNotagree" pass their names to the handler "DisclaimerHandler"; "disclaimer2" also
/// hides the first panel, so each answer ends the disclaimer the player sees. "privacypolicy"
/// calls its operation of that name and opens the panel "PrivacyPolicy" over the first,
/// which "PrivacyPolicyClose" hides again.
DisclaimerHandler& BuildDisclaimer(Scene& s);

}  // namespace prowl
