// Fuzz target: scenarios played by the runner on a small scene of UI and plain objects.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/ScenarioScript.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"
#include "platform/ScriptedAdverts.h"
#include "platform/ScriptedHost.h"

namespace {

using namespace prowl;

// Builder of the scene registered below as "Small". Btn and exp sit under HUD, Label under Btn,
// and Thing has an inactive child, so scripts meet nested, tagged and inactive objects.
void BuildSmallScene(Scene& s) {
    GameObject& hud = s.Spawn("HUD");
    hud.Add<Canvas>();
    hud.Add<RectTransform>().StretchToParent();
    GameObject& button = s.Spawn("Btn", &hud);
    button.Add<RectTransform>([](RectTransform& r) { r.sizeDelta = {160, 60}; });
    button.Add<Image>().SetFillAmount(0.5f);
    // A plain + 1 would be signed overflow, which is undefined, if the stored count were already
    // the largest int.
    button.Add<Button>().AddListener([] { Prefs::SetInt("GameCredits", SaturatedSum(Prefs::GetInt("GameCredits"), 1)); });
    GameObject& label = s.Spawn("Label", &button);
    label.Add<RectTransform>().StretchToParent();
    label.Add<Text>([](Text& t) { t.text = "点"; });
    GameObject& slider = s.Spawn("exp", &hud);
    slider.Add<RectTransform>();
    slider.Add<Slider>();
    GameObject& thing = s.Spawn("Thing");
    thing.SetTag("pig");
    s.Spawn("Part", &thing).SetActive(false);
}

// Frames a script may ask for: enough for every command to do its work, few enough for
// thousands of runs a minute.
bool WithinBudget(const ScenarioScript& script) {
    // Summed as a double: a huge request cannot overflow it as it would an int, and a NaN total
    // fails the comparison below and is refused.
    double frames = 0;
    for (const ScenarioCommand& c : script.commands) {
        // stod throws on text that is not a number, so this relies on the parser having checked
        // the arguments first.
        if (c.words[0] == "frames") frames += std::stod(c.words[1]);
        else if (c.words[0] == "seconds") frames += std::stod(c.words[1]) * 60;
        else if (c.words[0] == "dt") return false;  // the budget counts frames of 1/60 s
        else frames += 1;
    }
    // "seconds 9" and "frames 60" make 540 + 60 = 600 frames, which still passes; one more command
    // of any other kind makes 601 and the script is skipped.
    return frames <= 600 && script.commands.size() <= 64;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScenarioParseResult parsed = ParseScenarioText("fuzz.scn", std::string(reinterpret_cast<const char*>(data), size));
    if (!parsed.script || !WithinBudget(*parsed.script)) return 0;
    auto host = std::make_unique<ScriptedHost>();
    auto adverts = std::make_unique<ScriptedAdverts>();
    // Taken before the moves below: moving a unique_ptr hands over the pointer and leaves the
    // object where it is, so the references hold while the session's parts live.
    ScriptedHost& hostRef = *host;
    ScriptedAdverts& advertsRef = *adverts;
    SessionParts parts;
    parts.host = std::move(host);
    parts.adverts = std::move(adverts);
    parts.prepareInline = true;
    auto capture = std::make_shared<CaptureSink>();
    std::ostringstream report;
    std::streambuf* terminal = std::cout.rdbuf(report.rdbuf());  // `dump` writes to the terminal
    {
        GameSession session(std::move(parts));
        Debug::SetEnabled(false);
        SceneManager::Register({"Small", BuildSmallScene, {}});  // into the session's world
        if (session.Start("Small")) {
            ScenarioRunner runner(session, hostRef, advertsRef, capture, report);
            runner.Play(*parsed.script);
        }
    }
    // Put back before `report` is destroyed, or later writes to std::cout would go to a dead
    // buffer. The session has already ended, so its teardown output is captured too.
    std::cout.rdbuf(terminal);
    return 0;
}
