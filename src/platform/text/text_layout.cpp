/*
 * Breaks styled runs into lines and places each piece in pixels. Tokenize cuts the runs into
 * words, spaces and newlines; LayoutText measures these and feeds them to a LineBuilder, finishing
 * a line at a newline or when the next word does not fit. Positions are worked out only in Build,
 * after the last line is finished, since alignment needs the widest line and each baseline needs
 * the tallest font on its line.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>

namespace rumbler {

namespace {

enum class TokenKind { Word, Space, Newline };

struct Token {
    TokenKind kind;
    // Index into the runs, which supplies the look; a token belongs to exactly one run.
    size_t run;
    std::string text;
    float width = 0;
};

// Decodes one UTF-8 code point at `i` and advances `i`; bad bytes count as one character.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow: 0xE4 >> 4 is 14, so two more are read, and E4 B8
    // AD decodes to 0x4E2D. A byte that fits no lead pattern stands alone, which keeps `i` moving
    // forward.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3f);
    return cp;
}

// True for characters that form a word token of their own, so that a line may break on either side
// of them.
bool BreaksAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || cp >= 0x20000;
}

// Punctuation that stays on the line of the character before it.
bool IsClosingPunctuation(char32_t cp) {
    static constexpr char32_t kClosing[] = {U'，', U'。', U'！', U'？', U'、', U'；', U'：', U'）', U'」', U'』', U'》',
                                            U'”',  U'’',  U'…',  U',',  U'.',  U'!',  U'?',  U';',  U':',  U')'};
    return std::find(std::begin(kClosing), std::end(kClosing), cp) != std::end(kClosing);
}

// Builds the tokens in text order. Letters collect in the last token while `wordOpen` is set, and
// a change of run ends the word, so a word whose look changes midway becomes two tokens and may
// wrap between them.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    bool wordOpen = false;  // the last token is a word that may still grow
    for (size_t r = 0; r < runs.size(); ++r) {
        std::string_view s = runs[r].text;
        wordOpen = wordOpen && !tokens.empty() && tokens.back().run == r;
        for (size_t i = 0; i < s.size();) {
            size_t start = i;
            char32_t cp = NextCodePoint(s, i);
            std::string_view ch = s.substr(start, i - start);
            if (cp == U'\n') {
                tokens.push_back({TokenKind::Newline, r, {}});
                wordOpen = false;
            } else if (cp == U' ' || cp == U'\t') {
                // A tab is laid out as a single space.
                tokens.push_back({TokenKind::Space, r, " "});
                wordOpen = false;
            } else if (IsClosingPunctuation(cp) && !tokens.empty() && tokens.back().kind == TokenKind::Word &&
                       tokens.back().run == r) {
                tokens.back().text += ch;
            } else if (BreaksAnywhere(cp)) {
                tokens.push_back({TokenKind::Word, r, std::string(ch)});
                wordOpen = false;
            } else if (wordOpen) {
                tokens.back().text += ch;
            } else {
                tokens.push_back({TokenKind::Word, r, std::string(ch)});
                wordOpen = true;
            }
        }
    }
    return tokens;
}

// Splits a word into single characters (for words wider than a line).
std::vector<Token> SplitCharacters(const Token& word) {
    std::vector<Token> out;
    for (size_t i = 0; i < word.text.size();) {
        size_t start = i;
        NextCodePoint(word.text, i);
        // The width stays 0 here; `place` in LayoutText measures each character.
        out.push_back({TokenKind::Word, word.run, word.text.substr(start, i - start)});
    }
    return out;
}

// Collects tokens into the current line, stores finished lines, then turns them all into placed
// pieces. It keeps references to the runs and the measurer, so both must outlive it.
class LineBuilder {
  public:
    LineBuilder(const std::vector<TextRun>& runs, float lineSpacing, TextMeasurer& m)
        : runs_(runs), spacing_(lineSpacing), m_(m) {}

    float x() const { return x_; }
    bool empty() const { return line_.empty(); }
    void Add(Token t) {
        // A line does not start with a space, so the space at a wrap does not indent the next
        // line.
        if (t.kind == TokenKind::Space && line_.empty()) return;
        x_ += t.width;
        line_.push_back(std::move(t));
    }
    // Closes the current line even if it is empty, which is how blank lines arise. Trailing spaces
    // are removed along with their width so that they do not shift centred or right-aligned text.
    void Finish(size_t lastRun) {
        while (!line_.empty() && line_.back().kind == TokenKind::Space) {
            x_ -= line_.back().width;
            line_.pop_back();
        }
        lines_.push_back({std::move(line_), x_, lastRun});
        line_.clear();
        x_ = 0;
    }
    TextLayout Build(float alignX) {
        TextLayout out;
        // The block is as wide as its widest line, not as `maxWidth`, and lines are aligned within
        // that width.
        for (auto& l : lines_) out.size.x = std::max(out.size.x, l.width);
        float top = 0;
        for (auto& l : lines_) {
            float height = 0, ascent = 0;
            for (auto& t : l.tokens) Grow(runs_[t.run], height, ascent);
            // An empty line has no token to size it, so it takes its height from the run that was
            // current when it was finished.
            if (l.tokens.empty() && !runs_.empty()) Grow(runs_[std::min(l.lastRun, runs_.size() - 1)], height, ascent);
            float x = std::round((out.size.x - l.width) * alignX);
            for (auto& t : l.tokens) {
                const TextRun& run = runs_[t.run];
                // `lineCount` is raised only at the end of each pass, so here it is the index of
                // the current line. Neighbouring tokens with the same look on that line merge into
                // one piece, even across runs.
                bool joins = !out.pieces.empty() && out.pieces.back().line == out.lineCount &&
                             out.pieces.back().color == run.color && out.pieces.back().size == run.size &&
                             out.pieces.back().bold == run.bold;
                if (joins) {
                    out.pieces.back().text += t.text;
                    out.pieces.back().width += t.width;
                } else {
                    // Puts different sizes on one baseline: with a line ascent of 30, a piece
                    // whose own ascent is 20 starts 10 lower.
                    float pieceTop = top + ascent - m_.Ascent(run.size, run.bold);
                    out.pieces.push_back({t.text, run.color, run.size, run.bold, x, pieceTop, t.width, out.lineCount});
                }
                x += t.width;
            }
            // Spacing stretches each line but the last: three lines of height 40 at 1.5 give 60 +
            // 60 + 40 = 160.
            top += height * (out.lineCount + 1 < int(lines_.size()) ? spacing_ : 1.f);
            ++out.lineCount;
        }
        out.size.y = top;
        return out;
    }

  private:
    struct Line {
        std::vector<Token> tokens;
        float width;
        size_t lastRun;
    };
    const std::vector<TextRun>& runs_;
    float spacing_;
    TextMeasurer& m_;
    std::vector<Token> line_;
    std::vector<Line> lines_;
    float x_ = 0;

    void Grow(const TextRun& run, float& height, float& ascent) {
        height = std::max(height, m_.LineHeight(run.size, run.bold));
        ascent = std::max(ascent, m_.Ascent(run.size, run.bold));
    }
};

}  // namespace

TextLayout LayoutText(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing, float alignX,
                      TextMeasurer& measurer) {
    LineBuilder lines(runs, lineSpacing, measurer);
    auto measure = [&](Token& t) {
        const TextRun& run = runs[t.run];
        t.width = measurer.Width(t.text, run.size, run.bold);
    };
    size_t lastRun = 0;
    auto place = [&](Token t) {
        measure(t);
        // Only words wrap; an overhanging space is trimmed by Finish. The check for an empty line
        // lets a character wider than `maxWidth` be placed instead of producing blank lines, and
        // the half pixel absorbs rounding in the summed widths.
        if (maxWidth > 0 && t.kind == TokenKind::Word && !lines.empty() && lines.x() + t.width > maxWidth + 0.5f)
            lines.Finish(lastRun);
        lines.Add(std::move(t));
    };
    for (auto& token : Tokenize(runs)) {
        lastRun = token.run;
        if (token.kind == TokenKind::Newline) {
            lines.Finish(lastRun);
            continue;
        }
        measure(token);
        if (maxWidth > 0 && token.kind == TokenKind::Word && token.width > maxWidth) {
            // The characters begin on the current line, filling what room is left there, and wrap
            // one by one.
            for (auto& ch : SplitCharacters(token)) place(std::move(ch));
        } else {
            place(std::move(token));
        }
    }
    // Stores the last line, which no newline or wrap has closed. Empty text thus gives one line,
    // and text ending in a newline gives a blank last one.
    lines.Finish(lastRun);
    return lines.Build(alignX);
}

}  // namespace rumbler
