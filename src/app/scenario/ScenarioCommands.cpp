// The scenario command table: argument kinds and what each command does.
#include "app/scenario/ScenarioCommands.h"

#include "app/GameSession.h"

#include <cmath>
#include <functional>
#include <iostream>
#include <sstream>

#include "app/GameSession.h"
#include "app/scenario/ObjectDump.h"
#include "app/scenario/ScenarioInput.h"
#include "app/scenario/ScenarioRunner.h"
#include "content/flow/StartUp.h"
#include "engine/FieldCodec.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "game/wildlife/Water.h"
#include "platform/Clock.h"
#include "platform/ScriptedAdverts.h"
#include "platform/ScriptedHost.h"
#include "platform/ScriptedPictures.h"
#include "platform/MemoryPreferences.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"

namespace prowl {
namespace {

using Args = std::vector<std::string>;
using Handler = std::function<StepResult(ScenarioRunner&, const Args&)>;

// Holds the scenario language as one table of commands, each a keyword, an argument pattern and a
// handler. CheckScenarioCommand and PlayScenarioCommand both look a line up through Match, so the
// command that was checked is the one that is played. Handlers index and convert their arguments
// without testing them again, so a line has to pass the check before it is played. They act on the
// runner's session and on services reached without it, such as Prefs, Clock and Urls, and give
// back a StepResult that tells expectations from plain actions.
struct CommandSpec {
    // The words a line must begin with, one per element; what follows them are the arguments.
    std::vector<std::string> keyword;
    // argument kinds: S selector, W word, T text, N finite number, I integer, B bool,
    // F frame time, D duration in seconds; ? optional
    std::string pattern;
    // Gets the arguments without the keyword. An optional one that was not given is simply missing
    // from the end, so a handler looks at the size before it reads one.
    Handler play;
};

// Infinity and NaN are shut out because every comparison with NaN is false: a tolerance of NaN
// could never be met.
bool IsNumber(const std::string& s) {
    double d;
    return ParseFloat(s, d) && std::isfinite(d);
}
// Handlers hand such text straight to std::stoi, std::stol or std::stoll, which throw on text that
// is no number, so it has to be refused before a handler sees it.
bool IsInteger(const std::string& s) {
    int v;
    return FieldCodec<int>::Read(s, v);
}
// Does not report a failed parse: the text must already have passed IsNumber or IsFrameTime.
double Num(const std::string& s) {
    double d = 0;
    ParseFloat(s, d);
    return d;
}
// Puts quotes round a word that is empty or holds a space, so the borders between words stay
// visible: the words expect, text, X and "a b" come out as expect text X "a b".
std::string Joined(const Args& words) {
    std::string out;
    for (auto& w : words) {
        if (!out.empty()) out += ' ';
        out += w.find(' ') != std::string::npos || w.empty() ? "\"" + w + "\"" : w;
    }
    return out;
}

// A default StepResult stands for an action carried out.
StepResult Done() { return {}; }
// For an action that could not be carried out; the expectation flag keeps its default, and got
// holds the reason.
StepResult Failed(std::string got) {
    StepResult r;
    r.ok = false;
    r.got = std::move(got);
    return r;
}
// Sets the expectation flag whether the check held or not, and fills got in both cases with what
// was found.
StepResult Expect(bool ok, std::string got) {
    StepResult r;
    r.ok = ok;
    r.expectation = true;
    r.got = std::move(got);
    return r;
}

// Reads "Class.field" of an object's component (behaviours and engine components alike).
std::optional<std::string> ReadField(GameObject& o, const std::string& classField, std::string& why) {
    // The first dot splits the name, so "A.b.c" asks component A for the field "b.c". Each failure
    // below leaves its reason in why; on success why is not touched.
    size_t dot = classField.find('.');
    if (dot == std::string::npos) {
        why = "no Class.field";
        return std::nullopt;
    }
    Component* c = o.GetByTypeName(std::string_view(classField).substr(0, dot));
    if (!c) {
        why = "no " + classField.substr(0, dot) + " on " + o.Name();
        return std::nullopt;
    }
    const FieldInfo* f = c->Type().FindField(std::string_view(classField).substr(dot + 1));
    if (!f) {
        why = classField.substr(0, dot) + " has no field " + classField.substr(dot + 1);
        return std::nullopt;
    }
    return f->read(*c);
}

// Compares as numbers where it can, so "1" and "1.0" are the same even with a tolerance of 0. When
// both sides are single numbers that answer is final; otherwise it goes word by word, and the
// plain text comparison decides what is not a list of numbers.
bool SameValue(const std::string& got, const std::string& want, double tol) {
    double a, b;
    if (ParseFloat(got, a) && ParseFloat(want, b)) return std::fabs(a - b) <= tol;
    // Vectors: compare component-wise.
    std::istringstream ga(got), wa(want);
    std::string x, y;
    // any records that at least one pair was compared; without it a text with no words would count
    // as an equal vector.
    bool numeric = true, any = false;
    while (ga >> x) {
        // Reached with "1 2 3" against "1 2": the third word has no partner, so the text
        // comparison below decides, and says no.
        if (!(wa >> y) || !ParseFloat(x, a) || !ParseFloat(y, b)) {
            numeric = false;
            break;
        }
        any = true;
        // The tolerance holds for each component by itself, not for the distance between the two
        // vectors.
        if (std::fabs(a - b) > tol) return false;
    }
    // The last read makes sure the wanted side is used up too: "1 2" against "1 2 3" leaves a 3
    // over and is not equal.
    if (numeric && any && !(wa >> y)) return true;
    return got == want;
}

// A missing object, component or field counts as a failed expectation, not as a failed action,
// with the reason in got. The expectations on Text, Image and Slider below are this one with the
// field filled in.
StepResult ExpectField(ScenarioRunner& r, const std::string& sel, const std::string& classField,
                       const std::string& want, double tol) {
    GameObject* o = r.Resolve(sel);
    if (!o) return Expect(false, "no active " + sel);
    std::string why;
    auto value = ReadField(*o, classField, why);
    if (!value) return Expect(false, why);
    return Expect(SameValue(*value, want, tol), *value);
}

// Unlike ExpectField, it reports every problem through Failed, since setting a field is an action.
// The object, the component and the field are each looked up before anything is written, so a
// wrong name changes nothing.
StepResult WriteField(ScenarioRunner& r, const Args& a) {
    GameObject* o = r.Resolve(a[0]);
    if (!o) return Failed("no active " + a[0]);
    size_t dot = a[1].find('.');
    // A name without a dot takes the same way out as an unknown class: substr(0, npos) is the
    // whole text, so the message names all of it.
    Component* c = dot == std::string::npos ? nullptr : o->GetByTypeName(std::string_view(a[1]).substr(0, dot));
    if (!c) return Failed("no " + a[1].substr(0, dot) + " on " + o->Name());
    const FieldInfo* f = c->Type().FindField(std::string_view(a[1]).substr(dot + 1));
    if (!f) return Failed("no field " + a[1]);
    if (!f->write(*c, a[2])) return Failed("cannot write " + a[2] + " to " + a[1]);
    return Done();
}

// Runs "Class.Operation" of an object's component, with the text given; a bare "Operation"
// goes as SendMessage sends it, to every behaviour of the object that has it.
StepResult CallOperation(ScenarioRunner& r, const Args& a) {
    GameObject* o = r.Resolve(a[0]);
    if (!o) return Failed("no active " + a[0]);
    size_t dot = a[1].find('.');
    if (dot == std::string::npos) {
        // The optional keeps a call without an argument apart from a call with an empty one.
        std::optional<std::string_view> argument;
        if (a.size() > 2) argument = a[2];
        // No receiver is a failure, so a misspelt operation cannot pass unnoticed.
        if (r.GetWorld().SendMessage(*o, a[1], argument) == 0) return Failed("nothing on " + a[0] + " takes " + a[1]);
        return Done();
    }
    std::string className = a[1].substr(0, dot), operation = a[1].substr(dot + 1);
    Component* c = o->GetByTypeName(className);
    if (!c) return Failed("no " + className + " on " + o->Name());
    const OperationInfo* op = c->Type().FindOperation(operation);
    if (!op) return Failed(className + " has no operation " + operation);
    // The pattern "S W T?" cannot know which operations take an argument, so a surplus one is
    // caught here, when the step is played.
    if (!op->takesArgument && a.size() > 2) return Failed(a[1] + " takes no argument");
    // An operation that takes an argument but was given none is called with an empty text.
    op->call(*c, a.size() > 2 ? a[2] : std::string());
    return Done();
}

// A date alone means its midnight, since 00:00:00 is added before parsing. On failure out keeps
// its old value.
bool ParseDate(const Args& a, DateTime& out) {
    std::string text = a[0] + " " + (a.size() > 1 ? a[1] : "00:00:00");
    auto d = DateTime::Parse(text);
    if (!d) return false;
    out = *d;
    return true;
}

StepResult SwitchScene(ScenarioRunner& r, const std::string& name) {
    World& w = r.GetWorld();
    // Tested before anything is changed, so a wrong name leaves the running scene as it was.
    if (!SceneManager::IsRegistered(name)) return Failed("no scene named " + name);
    // A scene opened out of turn still finds the bridge and the other lasting pieces.
    if (name != "Boot") EnsurePersistentPieces(w);
    w.Scenes().LoadScene(name);
    // A game switch happens at the end of a frame; run one so the scene is active after it.
    r.StepFrame();
    // Looks at the scene that is active after that frame; if it is any other than the one asked
    // for, the step fails and names it.
    if (w.Scenes().ActiveSceneName() != name) return Failed("active scene " + w.Scenes().ActiveSceneName());
    return Done();
}

// Builds the whole table once. A handler may rely on what its pattern promises, so a pattern and
// the indices its handler uses have to change together: with "S N N?" the third argument, a[2],
// may be read only after a look at the size.
std::vector<CommandSpec> BaseCommands() {
    std::vector<CommandSpec> t;
    auto add = [&](std::vector<std::string> kw, std::string pattern, Handler h) {
        t.push_back({std::move(kw), std::move(pattern), std::move(h)});
    };
    // Swaps the whole store for a new one in memory, so what earlier prefs commands set is gone.
    add({"fresh"}, "", [](ScenarioRunner&, const Args&) {
        Prefs::Install(std::make_unique<MemoryPreferences>());
        return Done();
    });
    add({"seed"}, "I", [](ScenarioRunner& r, const Args& a) {
        // A negative seed wraps round in the cast: -1 becomes the largest 64-bit value, which is
        // still one fixed seed.
        r.GetWorld().Rng().Seed(static_cast<uint64_t>(std::stoll(a[0])));
        return Done();
    });
    add({"dt"}, "F", [](ScenarioRunner& r, const Args& a) {
        r.SetFrameTime(static_cast<float>(Num(a[0])));
        return Done();
    });
    add({"date"}, "W W?", [](ScenarioRunner&, const Args& a) {
        DateTime d;
        if (!ParseDate(a, d)) return Failed("not a date: " + Joined(a));
        Clock::Set(d);
        return Done();
    });
    add({"prefs", "int"}, "W I", [](ScenarioRunner&, const Args& a) {
        Prefs::SetInt(a[0], std::stoi(a[1]));
        return Done();
    });
    add({"prefs", "text"}, "W T", [](ScenarioRunner&, const Args& a) {
        Prefs::SetString(a[0], a[1]);
        return Done();
    });
    add({"prefs", "delete"}, "W", [](ScenarioRunner&, const Args& a) {
        Prefs::DeleteKey(a[0]);
        return Done();
    });
    add({"scene"}, "W", [](ScenarioRunner& r, const Args& a) { return SwitchScene(r, a[0]); });
    add({"frames"}, "I", [](ScenarioRunner& r, const Args& a) {
        // Zero or a negative count runs no frame and still succeeds.
        for (int i = 0, n = std::stoi(a[0]); i < n; ++i) r.StepFrame();
        return Done();
    });
    add({"seconds"}, "D", [](ScenarioRunner& r, const Args& a) {
        World& w = r.GetWorld();
        // Aims at a point in time, not at a number of frames: with a frame time of 0.25, 1 second
        // takes four frames, and with 0.3 also four, ending at 1.2. The small margin keeps a sum
        // that ends a rounding error short of the target from costing one more frame.
        double until = w.Time().unscaledTime + Num(a[0]) - 1e-9;
        while (w.Time().unscaledTime < until) r.StepFrame();
        return Done();
    });
    // The longer keywords "host clear" and "host fail" are matched first, so host methods with
    // these two names cannot be called from a scenario.
    add({"host"}, "W T?", [](ScenarioRunner& r, const Args& a) {
        std::optional<std::string> arg;
        if (a.size() > 1) arg = a[1];
        r.Session().PostHostCall(r.bridgeObject, a[0], arg);
        return Done();
    });
    add({"place"}, "S N N N", [](ScenarioRunner& r, const Args& a) {
        GameObject* o = r.Resolve(a[0]);
        if (!o) return Failed("no active " + a[0]);
        // Sets the same position that "expect near" reads back, not the local one.
        o->SetPosition({float(Num(a[1])), float(Num(a[2])), float(Num(a[3]))});
        return Done();
    });
    add({"face"}, "S N", [](ScenarioRunner& r, const Args& a) {
        GameObject* o = r.Resolve(a[0]);
        if (!o) return Failed("no active " + a[0]);
        // Replaces the whole rotation by a turn about the up axis, so an earlier tilt is lost.
        o->SetRotation(Quat::AngleAxis(float(Num(a[1])), Vec3::Up()));
        return Done();
    });
    add({"spawn"}, "W N N N W?", [](ScenarioRunner& r, const Args& a) {
        // Asked first because the result of Load is dereferenced without a test.
        if (!Templates::Has(a[0])) return Failed("no template named " + a[0]);
        GameObject& o = r.GetWorld().Instantiate(*Templates::Load(a[0]),
                                                 {float(Num(a[1])), float(Num(a[2])), float(Num(a[3]))});
        // Without the optional name, several objects spawned from one template are harder to tell
        // apart later.
        if (a.size() > 4) o.SetName(a[4]);
        return Done();
    });
    add({"set"}, "S W T", WriteField);
    add({"call"}, "S W T?", CallOperation);
    add({"expect", "scene"}, "W", [](ScenarioRunner& r, const Args& a) {
        const std::string& active = r.GetWorld().Scenes().ActiveSceneName();
        return Expect(active == a[0], active);
    });
    add({"expect", "active"}, "S B", [](ScenarioRunner& r, const Args& a) {
        // The true lets Resolve find inactive objects too; got could not say "inactive" otherwise.
        // An absent object counts as not active, so expecting false passes for it as well.
        GameObject* o = r.Resolve(a[0], true);
        bool active = o && o->ActiveInHierarchy();
        return Expect(active == (a[1] == "true"), !o ? "absent" : (active ? "active" : "inactive"));
    });
    add({"expect", "exists"}, "S B", [](ScenarioRunner& r, const Args& a) {
        // An inactive object exists here, while "expect active" would call it inactive.
        bool exists = r.Resolve(a[0], true) != nullptr;
        return Expect(exists == (a[1] == "true"), exists ? "exists" : "absent");
    });
    add({"expect", "text"}, "S T", [](ScenarioRunner& r, const Args& a) {
        // The comparison is still SameValue's, so a text that is a number matches by value: "5"
        // and "5.0" agree.
        return ExpectField(r, a[0], "Text.text", a[1], 0);
    });
    // The text as the player reads it: through the catalog of the run's language (--lang).
    add({"expect", "drawn"}, "S T", [](ScenarioRunner& r, const Args& a) {
        return ExpectField(r, a[0], "Text.drawn", a[1], 0);
    });
    add({"expect", "fill"}, "S N N?", [](ScenarioRunner& r, const Args& a) {
        // Unless a tolerance is given, 0.5 accepts about 0.499 to 0.501.
        return ExpectField(r, a[0], "Image.fillAmount", a[1], a.size() > 2 ? Num(a[2]) : 0.001);
    });
    add({"expect", "value"}, "S N N?", [](ScenarioRunner& r, const Args& a) {
        return ExpectField(r, a[0], "Slider.value", a[1], a.size() > 2 ? Num(a[2]) : 0.001);
    });
    add({"expect", "scale"}, "S N", [](ScenarioRunner& r, const Args& a) {
        GameObject* o = r.Resolve(a[0], true);
        if (!o) return Expect(false, "absent");
        // Only x is compared, and it is the local scale, so what the parents add has no part in
        // it.
        float x = o->LocalScale().x;
        return Expect(std::fabs(x - Num(a[1])) <= 1e-4, FormatFloat(x));
    });
    add({"expect", "size"}, "S N N", [](ScenarioRunner& r, const Args& a) {
        GameObject* o = r.Resolve(a[0], true);
        if (!o) return Expect(false, "absent");
        std::string why;
        auto size = ReadField(*o, "RectTransform.sizeDelta", why);
        if (!size) return Expect(false, why);
        // The two wanted numbers are joined with a space so that SameValue takes them pair by pair
        // with the two parts of the field.
        return Expect(SameValue(*size, a[1] + " " + a[2], 1e-3), *size);
    });
    add({"expect", "near"}, "S N N N N", [](ScenarioRunner& r, const Args& a) {
        GameObject* o = r.Resolve(a[0]);
        if (!o) return Expect(false, "no active " + a[0]);
        Vec3 p = o->Position();
        Vec3 want{float(Num(a[1])), float(Num(a[2])), float(Num(a[3]))};
        // The last argument is a radius with its edge included, and got shows where the object
        // really is.
        return Expect(Distance(p, want) <= Num(a[4]), FieldCodec<Vec3>::Write(p));
    });
    add({"expect", "field"}, "S W T N?", [](ScenarioRunner& r, const Args& a) {
        // The tolerance matters only where both sides are numbers; other texts have to be equal.
        return ExpectField(r, a[0], a[1], a[2], a.size() > 3 ? Num(a[3]) : 1e-4);
    });
    add({"expect", "prefs", "int"}, "W I", [](ScenarioRunner&, const Args& a) {
        int v = Prefs::GetInt(a[0]);
        return Expect(v == std::stoi(a[1]), std::to_string(v));
    });
    add({"expect", "prefs", "text"}, "W T", [](ScenarioRunner&, const Args& a) {
        std::string v = Prefs::GetString(a[0]);
        return Expect(v == a[1], "\"" + v + "\"");
    });
    add({"expect", "prefs", "missing"}, "W", [](ScenarioRunner&, const Args& a) {
        bool has = Prefs::HasKey(a[0]);
        return Expect(!has, has ? "present" : "missing");
    });
    add({"expect", "count"}, "W I I?", [](ScenarioRunner& r, const Args& a) {
        // The pattern lets any word through, so the tag: prefix is tested here; substr(4) then
        // cuts off its four characters.
        if (a[0].rfind("tag:", 0) != 0) return Expect(false, "count takes tag:TAG");
        size_t n = r.GetWorld().CountWithTag(std::string_view(a[0]).substr(4));
        // One number asks for exactly that many. Two give a range with both ends included: 2 4
        // passes for 2, 3 or 4 objects.
        long lo = std::stol(a[1]), hi = a.size() > 2 ? std::stol(a[2]) : lo;
        return Expect(long(n) >= lo && long(n) <= hi, std::to_string(n));
    });
    add({"expect", "dry"}, "W", [](ScenarioRunner& r, const Args& a) {
        if (a[0].rfind("tag:", 0) != 0) return Expect(false, "dry takes tag:TAG");
        // A tag that no object carries passes as "0 dry", so a scenario that needs objects there
        // has to count them as well.
        const auto& all = r.GetWorld().FindAllWithTag(std::string_view(a[0]).substr(4));
        for (GameObject* o : all)
            if (float depth = Water::DepthAt(o->Position()); depth > 0)
                return Expect(false, o->Name() + " in " + FormatFloat(depth) + " m of water at " + FieldCodec<Vec3>::Write(o->Position()));
        return Expect(true, std::to_string(all.size()) + " dry");
    });
    add({"expect", "log"}, "T", [](ScenarioRunner& r, const Args& a) {
        return Expect(r.Log().Contains(a[0]), "no such line");
    });
    add({"expect", "nolog"}, "T", [](ScenarioRunner& r, const Args& a) {
        return Expect(!r.Log().Contains(a[0]), "such a line");
    });
    add({"expect", "host"}, "W T?", [](ScenarioRunner& r, const Args& a) {
        std::optional<std::string_view> arg;
        if (a.size() > 1) arg = a[1];
        return Expect(r.Host().Called(a[0], arg), std::to_string(r.Host().Calls().size()) + " other calls");
    });
    add({"expect", "url"}, "T", [](ScenarioRunner&, const Args& a) {
        // The opener in use may be of another kind; the cast then gives null and the expectation
        // fails with that reason.
        const auto* urls = dynamic_cast<const RecordingUrlOpener*>(&Urls::Opener());
        if (!urls) return Expect(false, "no recording URL opener");
        // An address opened that begins with the text: mails carry the device's own facts.
        const auto& opened = urls->Opened();
        const bool found = std::any_of(opened.begin(), opened.end(), [&](const std::string& url) { return url.starts_with(a[0]); });
        // On success got still names the last address opened, which need not be the one that
        // matched.
        return Expect(found, opened.empty() ? "none opened" : "last " + opened.back());
    });
    // From `url fail` on, every address opened is reported back unopened, as on a desktop
    // without a mail program.
    add({"url", "fail"}, "", [](ScenarioRunner&, const Args&) {
        auto* urls = dynamic_cast<RecordingUrlOpener*>(&Urls::Opener());
        if (!urls) return Failed("no recording URL opener");
        urls->FailEveryOpening(true);
        return Done();
    });
    // Banner pictures: the scripted downloader answers every address with a picture of its
    // own colour, or with an error from `download fail URL` on.
    add({"download", "fail"}, "T", [](ScenarioRunner&, const Args& a) {
        // RunHeadless installs the scripted downloader for a scenario; with another one this fails
        // instead of having no effect.
        auto* pictures = dynamic_cast<ScriptedPictures*>(&Pictures::Downloader());
        if (!pictures) return Failed("no scripted picture downloader");
        pictures->FailOn(a[0]);
        return Done();
    });
    add({"expect", "download"}, "T", [](ScenarioRunner&, const Args& a) {
        const auto* pictures = dynamic_cast<const ScriptedPictures*>(&Pictures::Downloader());
        if (!pictures) return Expect(false, "no scripted picture downloader");
        const auto& asked = pictures->Requested();
        return Expect(pictures->WasRequested(a[0]), asked.empty() ? "none asked for" : "last " + asked.back());
    });
    // After this, "expect log" and "expect nolog" see only lines logged from here on, so one line
    // can be looked for again later in a scenario.
    add({"log", "clear"}, "", [](ScenarioRunner& r, const Args&) {
        r.Log().Clear();
        return Done();
    });
    add({"host", "clear"}, "", [](ScenarioRunner& r, const Args&) {
        r.Host().Clear();
        return Done();
    });
    add({"host", "fail"}, "W", [](ScenarioRunner& r, const Args& a) {
        r.Host().FailOn(a[0]);
        return Done();
    });
    // What the player does with a rewarded video: it showed, was watched to the end, closed.
    for (auto [word, event] : {std::pair{"shown", RewardedEvent::Shown}, std::pair{"finished", RewardedEvent::Finished},
                               std::pair{"closed", RewardedEvent::Closed}})
        add({"advert", word}, "", [event = event](ScenarioRunner& r, const Args&) {
            // The handler holds its own copy of the event, because it runs long after the loop
            // that made it has ended.
            r.Adverts().Fire(event);
            return Done();
        });
    add({"advert", "clear"}, "", [](ScenarioRunner& r, const Args&) {
        r.Adverts().Clear();
        return Done();
    });
    add({"expect", "advert"}, "T", [](ScenarioRunner& r, const Args& a) {
        return Expect(r.Adverts().Requested(a[0]), std::to_string(r.Adverts().Requests().size()) + " other requests");
    });
    add({"dump"}, "S", [](ScenarioRunner& r, const Args& a) {
        // Inactive objects can be dumped too, and the JSON goes to the standard output, where
        // RunHeadless also sends the scenario's report.
        GameObject* o = r.Resolve(a[0], true);
        if (!o) return Failed("absent");
        std::cout << DumpObject(*o) << "\n";
        return Done();
    });
    for (auto& input : ScenarioInputCommands())
        add(std::move(input.keyword), std::move(input.pattern), [play = input.play](ScenarioRunner& r, const Args& a) {
            // Input commands answer with a text that is empty on success and otherwise gives the
            // reason; it is turned into a StepResult here so that both kinds share one table.
            std::string problem = play(r, a);
            return problem.empty() ? Done() : Failed(problem);
        });
    // Longest keywords first, so "host clear" wins over "host METHOD".
    std::stable_sort(t.begin(), t.end(), [](auto& x, auto& y) { return x.keyword.size() > y.keyword.size(); });
    // The sort is stable, so of two commands with the same keyword the one added first would be
    // found.
    return t;
}

// Built at the first call and not changed afterwards, so the pointers that Match returns stay
// valid.
const std::vector<CommandSpec>& Table() {
    static const std::vector<CommandSpec> table = BaseCommands();
    return table;
}

// Compares whole words and takes the first hit, which is the longest keyword that fits because of
// the table's order. Null means that no command fits, as for a line without words.
const CommandSpec* Match(const Args& words) {
    for (const CommandSpec& command : Table()) {
        // std::equal reads as many words as the keyword has, so a shorter line must be skipped
        // first.
        if (words.size() < command.keyword.size()) continue;
        if (std::equal(command.keyword.begin(), command.keyword.end(), words.begin())) return &command;
    }
    return nullptr;
}

// What an argument of the kind must be, when it is not that; null when it is.
const char* ArgumentProblem(char kind, const std::string& v) {
    switch (kind) {
    case 'N': return IsNumber(v) ? nullptr : "a finite number";
    case 'I': return IsInteger(v) ? nullptr : "a whole number";
    case 'B': return v == "true" || v == "false" ? nullptr : "true or false";
    case 'F': return IsFrameTime(v) ? nullptr : "a frame time from 0.0001 to 1 seconds";
    // Num may be called only because IsNumber comes first. The limit is written out in the
    // message, so it has to be kept in step with MaxScenarioSeconds.
    case 'D': return IsNumber(v) && Num(v) >= 0 && Num(v) <= MaxScenarioSeconds ? nullptr : "seconds from 0 to 86400";
    // S, W and T take any text; whether a selector finds an object shows only when the step is
    // played.
    default: return nullptr;
    }
}

// Matches arguments to kinds by position, so optional kinds have to stand at the end of a pattern:
// "W I I?" takes two or three arguments. It stops at the first problem and leaves error alone when
// there is none.
bool CheckArguments(const CommandSpec& command, const Args& args, std::string& error) {
    std::istringstream in(command.pattern);
    std::vector<std::string> kinds;
    // An empty pattern gives no kinds, and the count test below then refuses every argument.
    for (std::string k; in >> k;) kinds.push_back(k);
    size_t required = 0;
    for (auto& k : kinds)
        if (k.back() != '?') ++required;
    std::string name = Joined(command.keyword);
    if (args.size() < required || args.size() > kinds.size()) {
        error = name + " takes " + (required == kinds.size() ? std::to_string(required)
                                                             : std::to_string(required) + " to " + std::to_string(kinds.size())) +
                " arguments, not " + std::to_string(args.size());
        return false;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        // The count test above keeps i inside kinds. Only the first letter is the kind, so an
        // optional argument that is given must fit it as well.
        const char* what = ArgumentProblem(kinds[i][0], args[i]);
        if (what) {
            error = name + ": argument " + std::to_string(i + 1) + " must be " + what + ", not " + args[i];
            return false;
        }
    }
    return true;
}

}  // namespace

// The lower bound matters to "seconds": with a frame time of 0 its clock would never reach the
// target. NaN fails both comparisons and is refused.
bool IsFrameTime(const std::string& text) {
    double d = 0;
    return ParseFloat(text, d) && d >= 0.0001 && d <= 1;
}

// Judges the form alone, that is the keyword and the number and kinds of arguments, and needs no
// session for it. Unknown objects, scenes or fields come to light only in play.
bool CheckScenarioCommand(const std::vector<std::string>& words, std::string& error) {
    const CommandSpec* command = Match(words);
    if (!command) {
        error = "unknown command " + Joined(words);
        return false;
    }
    Args args(words.begin() + static_cast<long>(command->keyword.size()), words.end());
    return CheckArguments(*command, args, error);
}

StepResult PlayScenarioCommand(ScenarioRunner& runner, const std::vector<std::string>& words) {
    // The result is used without a null test: only words that CheckScenarioCommand accepted may
    // come here.
    const CommandSpec* command = Match(words);
    Args args(words.begin() + static_cast<long>(command->keyword.size()), words.end());
    StepResult r = command->play(runner, args);
    // Filled in here for every command, so handlers need not name themselves.
    r.what = Joined(words);
    return r;
}

}  // namespace prowl
