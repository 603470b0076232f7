// TextCatalog: the texts of one language, read from a gettext catalog (.po), by canonical text.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace prowl {

/// A line of a catalog that was not taken in, and why.
struct CatalogProblem {
    int line = 0;
    std::string message;
};

/// Maps the game's canonical texts (its Chinese captions, which objects keep) to the words of
/// another language. An empty catalog is the canonical language: every text reads as itself.
///
/// Entries are the msgid/msgstr pairs of a .po file. An entry whose msgid holds "{}" is a
/// pattern: each "{}" stands for a piece of text made at run time (a number, a time, a name),
/// and its msgstr places the pieces with "{}" in order, or "{0}", "{1}"... in any order:
///
///     msgid "本局价值 {} 金币"            msgid "{}：{}"
///     msgstr "This run is worth {} gold"  msgstr "{}: {}"
///
/// A text is looked up whole first; failing that, it is matched against the patterns, those
/// with the most fixed text first. A piece a pattern captures is itself looked up whole and
/// translated when the catalog has it; a piece holding Chinese that the catalog lacks makes
/// the pattern not apply, so a pattern never leaves Chinese in the middle of another language.
class TextCatalog {
public:
    TextCatalog() = default;
    // Moved, never copied: the list of patterns points into the entries.
    TextCatalog(TextCatalog&&) = default;
    TextCatalog& operator=(TextCatalog&&) = default;
    TextCatalog(const TextCatalog&) = delete;
    TextCatalog& operator=(const TextCatalog&) = delete;
    /// Reads the text of a .po file. Fuzzy, obsolete and untranslated entries are left out
    /// silently, as gettext does; what cannot be read (a malformed line, plural forms, a
    /// pattern whose translation places other pieces, a repeated msgid) is reported in
    /// `problems` with its line and left out, and the rest is used.
    static TextCatalog Parse(std::string_view po, std::vector<CatalogProblem>& problems);

    bool Empty() const { return exact_.empty() && patterns_.empty(); }
    /// Entries taken in, patterns included.
    size_t Size() const { return exact_.size() + patterns_.size(); }

    /// The text in this catalog's language, when the catalog has an entry or a pattern for it.
    std::optional<std::string> Find(std::string_view canonical) const;
    /// The text as drawn: its translation, or the text itself when the catalog has none.
    std::string Text(std::string_view canonical) const;
    /// The canonical pattern `pattern` ("{}：{}") filled with `pieces`, in this catalog's
    /// language: its own translation, each piece translated when the catalog has it. For text
    /// whose parts are known where it is made (the desktop's overlays), so no matching is needed.
    std::string Format(std::string_view pattern, std::initializer_list<std::string_view> pieces) const;

private:
    struct Slot {
        std::string text;   // fixed text before the piece
        int piece = -1;     // -1: none (the tail)
    };
    struct Pattern {
        std::vector<std::string> fixed;  // the msgid's text around its pieces: pieces + 1 parts
        std::vector<Slot> output;        // the msgstr: fixed text and pieces in its order
        size_t fixedLength = 0;
    };
    /// Reads the msgstr of a pattern with `pieces` pieces; none when it places others.
    static std::optional<std::vector<Slot>> ParseOutput(std::string_view msgstr, size_t pieces, std::string& why);
    bool AddEntry(std::string msgid, std::string msgstr, std::string& why);
    std::optional<std::string> Piece(std::string_view piece) const;
    std::optional<std::string> Match(const Pattern& p, std::string_view text) const;
    static std::string Fill(const std::vector<Slot>& output, const std::vector<std::string>& pieces);

    std::map<std::string, std::string, std::less<>> exact_;
    std::map<std::string, Pattern, std::less<>> byPattern_;  // by msgid
    std::vector<const Pattern*> patterns_;                   // most fixed text first
};

}  // namespace prowl
