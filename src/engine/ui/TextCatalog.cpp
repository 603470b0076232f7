// TextCatalog: reading .po text, whole-text entries, and patterns matched against drawn text.
#include "engine/ui/TextCatalog.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Utf8.h"

namespace prowl {
namespace {

// Turns .po text into two lookups, whole texts and patterns with pieces, and answers from them.
// Parse gathers lines into one pending entry and takes it in when the next one begins; AddEntry
// then splits a pattern's msgid into fixed parts and its msgstr into slots. Find tries the whole
// text first, then the patterns, translating each captured piece on its own. Format skips the
// matching and fills the same kind of slots with pieces its caller already has.
constexpr std::string_view PieceMark = "{}";

// Also drops the carriage return of a CRLF file. The casts matter because std::isspace is
// undefined for negative values, which UTF-8 bytes become where char is signed.
std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
    return line;
}

/// The text of a C-quoted .po string ("a\"b\n"); none when it is not one.
std::optional<std::string> Unquoted(std::string_view quoted, std::string& why) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
        why = "a text in double quotes was expected";
        return std::nullopt;
    }
    std::string out;
    for (size_t i = 1; i + 1 < quoted.size(); ++i) {
        char c = quoted[i];
        if (c == '"') {
            why = "a double quote inside a text must be written \\\"";
            return std::nullopt;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // The character after the backslash must come before the closing quote. In the four
        // characters "a\" the backslash is at 2, and 2 + 2 reaches the size, so what it would
        // escape is the closing quote itself.
        if (i + 2 >= quoted.size()) {
            why = "the text ends in a lone backslash";
            return std::nullopt;
        }
        switch (quoted[++i]) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        default:
            why = std::string("unknown escape \\") + quoted[i];
            return std::nullopt;
        }
    }
    return out;
}

/// One entry as the .po file gives it, before it is taken in.
struct PoEntry {
    int line = 0;  // of its msgid
    std::optional<std::string> context, id, str;
    bool plural = false, fuzzy = false, obsolete = false;
    bool broken = false;  // a text of it could not be read (and was reported)
    // Points into this same entry, so it holds only while the entry stays in place; replacing the
    // entry with a fresh one clears it.
    std::string* field = nullptr;  // what a continuation line adds to
};

// Demands white space after the word, which keeps "msgid" from also matching "msgid_plural".
bool StartsWithWord(std::string_view line, std::string_view word) {
    return line.starts_with(word) && line.size() > word.size() && std::isspace(static_cast<unsigned char>(line[word.size()]));
}

}  // namespace

TextCatalog TextCatalog::Parse(std::string_view po, std::vector<CatalogProblem>& problems) {
    TextCatalog catalog;
    PoEntry entry;
    auto problem = [&](int line, std::string message) { problems.push_back({line, std::move(message)}); };
    // Empties the pending entry before any check, so each early return still leaves a clean start
    // for the next one. Calling it with nothing gathered does nothing, which is why repeated blank
    // lines are harmless.
    auto finish = [&] {
        PoEntry done = std::move(entry);
        entry = PoEntry{};
        // The header (empty msgid), gettext's fuzzy and obsolete entries and untranslated ones
        // are not translations.
        if (!done.id || done.obsolete || done.fuzzy || done.broken || done.id->empty()) return;
        // Entries dropped silently have already returned, so a fuzzy entry with plural forms is
        // not reported as a problem.
        if (done.plural) return problem(done.line, "plural forms are not used; entry left out");
        if (done.context) return problem(done.line, "msgctxt is not used (drawn text has no context); entry left out");
        if (!done.str) return problem(done.line, "msgid without msgstr; entry left out");
        if (done.str->empty()) return;
        std::string why;
        if (!catalog.AddEntry(std::move(*done.id), std::move(*done.str), why)) problem(done.line, why + "; entry left out");
    };

    int number = 0;
    // When the last line has no newline, end becomes po.size() and start moves one past it, which
    // ends the loop.
    for (size_t start = 0; start <= po.size();) {
        size_t end = po.find('\n', start);
        if (end == std::string_view::npos) end = po.size();
        std::string_view line = Trimmed(po.substr(start, end - start));
        start = end + 1;
        ++number;
        if (line.empty()) {
            finish();
            continue;
        }
        // A comment or a keyword after a complete (or obsolete) entry begins the next one,
        // blank line or not.
        const bool obsolete = line.starts_with("#~");
        const bool startsEntry = line.front() == '#' || StartsWithWord(line, "msgctxt") || StartsWithWord(line, "msgid");
        // An entry without a msgstr goes on: a fuzzy flag survives until the msgid below it, and a
        // comment between msgid and msgstr does not split the pair.
        if (startsEntry && (entry.str || (entry.obsolete && !obsolete))) finish();
        if (obsolete) {
            entry.obsolete = true;
            continue;
        }
        if (line.starts_with("#,")) {
            if (line.find("fuzzy") != std::string_view::npos) entry.fuzzy = true;
            continue;
        }
        if (line.front() == '#') continue;
        if (entry.obsolete) continue;

        std::string_view quoted = line;
        std::optional<std::string>* target = nullptr;
        if (StartsWithWord(line, "msgctxt")) {
            target = &entry.context;
            quoted = Trimmed(line.substr(7));
        } else if (StartsWithWord(line, "msgid_plural")) {
            entry.plural = true;
            // With no field to add to, the continued lines of a plural form are passed over
            // instead of growing the msgid.
            entry.field = nullptr;
            continue;
        } else if (StartsWithWord(line, "msgid")) {
            // A complete pair was taken in above, so an id still present here never got its
            // msgstr.
            if (entry.id) {
                problem(entry.line, "msgid without msgstr; entry left out");
                entry = PoEntry{};
            }
            entry.line = number;
            target = &entry.id;
            quoted = Trimmed(line.substr(5));
        } else if (line.starts_with("msgstr[")) {
            entry.plural = true;
            entry.field = nullptr;
            continue;
        } else if (StartsWithWord(line, "msgstr")) {
            if (!entry.id) {
                if (!entry.broken) problem(number, "msgstr without msgid");
                entry.field = nullptr;
                continue;
            }
            target = &entry.str;
            quoted = Trimmed(line.substr(6));
        } else if (line.front() != '"') {
            problem(number, "not a line of a .po catalog");
            continue;
        }
        std::string why;
        std::optional<std::string> text = Unquoted(quoted, why);
        if (!text) {
            problem(number, why);
            entry.broken = true;
            // An empty text takes the unreadable one's place, so lines continuing it have a field
            // and are not reported again. The broken flag keeps the entry out.
            text.emplace();
        }
        if (target) {
            *target = std::move(*text);
            entry.field = &**target;
        } else if (entry.field) {
            *entry.field += *text;
        } else if (!entry.plural) {
            problem(number, "a continued text with nothing before it");
        }
    }
    finish();
    return catalog;
}

// Cuts the msgstr into slots, each a run of text followed by a piece, and ends with a slot that
// has no piece. With two pieces, "{1} of {0}!" becomes "" then piece 1, " of " then piece 0, and
// "!" alone.
std::optional<std::vector<TextCatalog::Slot>> TextCatalog::ParseOutput(std::string_view msgstr, size_t pieces,
                                                                       std::string& why) {
    std::vector<Slot> out(1);
    size_t next = 0;
    for (size_t i = 0; i < msgstr.size();) {
        if (msgstr[i] == '{') {
            size_t close = msgstr.find('}', i);
            std::string_view inside = close == std::string_view::npos ? std::string_view() : msgstr.substr(i + 1, close - i - 1);
            bool digits = std::all_of(inside.begin(), inside.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
            // Braces around anything but digits stay as plain text, as does an unclosed brace. The
            // limit of three digits keeps std::stoi from overflowing.
            if (close != std::string_view::npos && digits && inside.size() <= 3) {
                // Plain "{}" marks count only themselves, so "{1} {}" places piece 1 and then
                // piece 0.
                size_t piece = inside.empty() ? next++ : static_cast<size_t>(std::stoi(std::string(inside)));
                if (piece >= pieces) {
                    why = "the translation places piece " + std::to_string(piece + 1) + " of a pattern with " +
                          std::to_string(pieces);
                    return std::nullopt;
                }
                out.back().piece = static_cast<int>(piece);
                out.emplace_back();
                i = close + 1;
                continue;
            }
        }
        out.back().text += msgstr[i++];
    }
    return out;
}

bool TextCatalog::AddEntry(std::string msgid, std::string msgstr, std::string& why) {
    if (exact_.count(msgid) || byPattern_.count(msgid)) {
        why = "the msgid is given twice; the first is kept";
        return false;
    }
    if (msgid.find(PieceMark) == std::string::npos) {
        exact_.emplace(std::move(msgid), std::move(msgstr));
        return true;
    }
    Pattern p;
    for (size_t from = 0;;) {
        size_t at = msgid.find(PieceMark, from);
        p.fixed.push_back(msgid.substr(from, at == std::string::npos ? std::string::npos : at - from));
        p.fixedLength += p.fixed.back().size();
        if (at == std::string::npos) break;
        from = at + PieceMark.size();
    }
    // The first and last parts may be empty, since a pattern may begin or end with a piece. An
    // empty part in the middle would be found at once by Match, leaving a single byte for the
    // piece before it.
    for (size_t i = 1; i + 1 < p.fixed.size(); ++i)
        if (p.fixed[i].empty()) {
            why = "two pieces side by side (\"{}{}\") cannot be told apart";
            return false;
        }
    if (p.fixedLength == 0) {
        why = "a pattern needs some fixed text";
        return false;
    }
    auto output = ParseOutput(msgstr, p.fixed.size() - 1, why);
    if (!output) return false;
    p.output = std::move(*output);
    // Map nodes keep their address as entries are added and when the map is moved, so the pointer
    // put into patterns_ stays valid.
    const Pattern& kept = byPattern_.emplace(std::move(msgid), std::move(p)).first->second;
    auto at = std::find_if(patterns_.begin(), patterns_.end(),
                           [&](const Pattern* q) { return q->fixedLength < kept.fixedLength; });
    // Goes before the first pattern with less fixed text, so patterns of equal length keep the
    // file's order and the earlier one is tried first.
    patterns_.insert(at, &kept);
    return true;
}

// No result makes Match give up the pattern, while Format uses the piece unchanged.
std::optional<std::string> TextCatalog::Piece(std::string_view piece) const {
    if (auto it = exact_.find(piece); it != exact_.end()) return it->second;
    if (HasCjk(piece)) return std::nullopt;
    return std::string(piece);
}

std::string TextCatalog::Fill(const std::vector<Slot>& output, const std::vector<std::string>& pieces) {
    std::string out;
    for (const Slot& slot : output) {
        out += slot.text;
        if (slot.piece >= 0 && static_cast<size_t>(slot.piece) < pieces.size()) out += pieces[static_cast<size_t>(slot.piece)];
    }
    return out;
}

// Walks the fixed parts from left to right and takes what lies between them as pieces. For "本局价值
// {} 金币" the parts are 13 and 7 bytes in UTF-8; "本局价值 120 金币" has 23, so the piece runs from 13 to
// 23 - 7 = 16 and is "120".
std::optional<std::string> TextCatalog::Match(const Pattern& p, std::string_view text) const {
    // Pieces cannot be empty, so a text no longer than the fixed parts together cannot match.
    if (text.size() <= p.fixedLength || !text.starts_with(p.fixed.front())) return std::nullopt;
    std::vector<std::string> pieces;
    size_t pos = p.fixed.front().size();
    for (size_t i = 1; i < p.fixed.size(); ++i) {
        const std::string& fixed = p.fixed[i];
        size_t end;
        // The last part is tied to the end of the text, so the last piece takes all that remains:
        // "{}：{}" splits "a：b：c" into "a" and "b：c". Where the last part would overlap what was
        // already matched, end falls at or before pos and the check below refuses it.
        if (i + 1 == p.fixed.size()) {
            if (!text.ends_with(fixed)) return std::nullopt;
            end = text.size() - fixed.size();
        } else {
            end = text.find(fixed, pos + 1);
        }
        // Every piece holds something; the search from pos + 1 keeps the first one so.
        if (end == std::string_view::npos || end <= pos) return std::nullopt;
        std::optional<std::string> piece = Piece(text.substr(pos, end - pos));
        if (!piece) return std::nullopt;
        pieces.push_back(std::move(*piece));
        pos = end + fixed.size();
    }
    return Fill(p.output, pieces);
}

std::optional<std::string> TextCatalog::Find(std::string_view canonical) const {
    if (auto it = exact_.find(canonical); it != exact_.end()) return it->second;
    // Numbers, times and other text without Chinese read the same in every language.
    if (patterns_.empty() || !HasCjk(canonical)) return std::nullopt;
    for (const Pattern* p : patterns_)
        if (auto text = Match(*p, canonical)) return text;
    return std::nullopt;
}

std::string TextCatalog::Text(std::string_view canonical) const {
    std::optional<std::string> text = Find(canonical);
    return text ? std::move(*text) : std::string(canonical);
}

std::string TextCatalog::Format(std::string_view pattern, std::initializer_list<std::string_view> pieces) const {
    std::vector<std::string> translated;
    for (std::string_view piece : pieces) translated.push_back(Piece(piece).value_or(std::string(piece)));
    // A pattern the catalog lacks serves as its own output: "{}：{}" with "a" and "b" reads "a：b".
    // If it places more pieces than were given, it comes back unfilled.
    if (auto it = byPattern_.find(pattern); it != byPattern_.end()) return Fill(it->second.output, translated);
    std::string why;
    auto canonical = ParseOutput(pattern, translated.size(), why);
    return canonical ? Fill(*canonical, translated) : std::string(pattern);
}

}  // namespace prowl
