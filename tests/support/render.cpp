/*
 * Turns tokens into text in two steps: the token trees are flattened into words, with operators
 * and lifetimes joined, and the words are then spaced. `flat` puts one space between words, while
 * `pretty` feeds them to a printer that decides breaks and span marks from the state the previous
 * words left. `underlined_errors` works on the tokens themselves and turns their spans into
 * columns of carets.
 */
#include "render.h"

#include <algorithm>
#include <cstddef>

#include "support/format.h"
#include "support/utf8.h"
#include "tokens/unescape.h"

namespace vorlo::test {
namespace {

// An identifier, a literal, a whole operator or lifetime, or one delimiter.
struct Word {
  std::string text;
  Span span;
};

// Only these pairs join. `>` `>` stays two words, so that the printer can count each closing angle
// bracket, and a quote joins whatever follows it, as `'` and `a` give `'a`.
bool fuses(std::string_view first, std::string_view second) {
  const std::string both = std::string(first).append(second);
  return first == "'" || both == "::" || both == "->" || both == "=>" || both == ".." ||
         both == "||";
}

// Steps from tree to tree and recurses into groups. After a group, `tokens[i - 1]` is the last
// token inside it, but `out.back()` is then the closer, which fuses with nothing.
void collect_words(const Tokens& tokens, std::size_t begin, std::size_t end,
                   std::vector<Word>& out) {
  for (std::size_t i = begin; i < end; i = tokens.tree_end(i)) {
    const Token& token = tokens[i];
    if (token.kind == TokenKind::Group) {
      out.push_back({std::string(opener(token.delimiter)), token.span});
      collect_words(tokens, i + 1, tokens.tree_end(i), out);
      out.push_back({std::string(closer(token.delimiter)), token.close_span});
    } else if (i > begin && tokens[i - 1].spacing == Spacing::Joint &&
               fuses(out.back().text, tokens.spelling(i))) {
      // The joined word keeps the span of its first token.
      out.back().text += tokens.spelling(i);
    } else {
      out.push_back({std::string(tokens.spelling(i)), token.span});
    }
  }
}

std::vector<Word> words_of(const Tokens& tokens) {
  std::vector<Word> words;
  collect_words(tokens, 0, tokens.size(), words);
  return words;
}

// In characters, from the start of its line.
std::size_t column_of(std::string_view text, std::size_t offset) {
  std::string_view line = text.substr(0, offset);
  // Without a newline `rfind` gives `npos`, and adding 1 wraps to 0, so the first line is kept
  // whole.
  line.remove_prefix(line.rfind('\n') + 1);
  std::size_t column = 0;
  for (; !line.empty(); utf8::take(line)) ++column;
  return column;
}

// What ends a run of words that share a kind of span; empty at the call site.
std::string span_mark(const Word& word, const Source& input) {
  if (word.span == Span::CallSite) return "";
  const std::string_view text = input.text;
  const std::size_t offset = input.extent(word.span).begin;
  // The text at the span reads the same as the word, so the user wrote it there and no position is
  // needed.
  if (text.substr(offset).starts_with(word.text)) return "›";
  const auto line = static_cast<std::size_t>(std::ranges::count(text.substr(0, offset), '\n'));
  return format(" @{}:{}›", decimal(line + 1), decimal(column_of(text, offset) + 1));
}

bool is_one_of(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::ranges::find(words, word) != words.end();
}

// The left word is asked first. An opening bracket or `::` normally closes up, as in `f(`, but
// stands apart after the words listed, as in `let (` or `: <`.
bool wants_space(std::string_view left, std::string_view right) {
  if (is_one_of(left, {"(", "[", "<", "::", ".", "&", "#", "!", "*"})) return false;
  if (is_one_of(right, {")", "]", ">", ",", ";", ":", ".", "?"})) return false;
  if (is_one_of(right, {"(", "[", "<", "::", "!"})) {
    return is_one_of(left, {",", ":", "=", "=>", "let", "if"});
  }
  return true;
}

class PrettyPrinter {
 public:
  explicit PrettyPrinter(const Source& input) : input_(input) {}

  // Uses the printer up, as its state is not reset afterwards. The last `mark_` closes a run that
  // is still open.
  std::string print(const std::vector<Word>& words) && {
    for (const Word& word : words) add(word);
    return out_ + mark_ + '\n';
  }

 private:
  bool breaks_line_before(std::string_view next) const {
    // Breaks after `{` and before `}`, except between the two, so an empty block stays `{}`.
    if (last_ == "{" || next == "}") return last_ != "{" || next != "}";
    if (last_ == "}") return !is_one_of(next, {",", ";", ")", "else", "{"});
    if (last_ == "]") return closed_attribute_;
    // A comma ends a line in a block or at the top level, but not in `(a, b)` or `<T, U>`;
    // likewise the semicolon of `[u8; 4]` does not.
    const bool in_block = open_.empty() || open_.back() == "{";
    return in_block && angle_depth_ == 0 && is_one_of(last_, {";", ","}) && next != "{";
  }

  void add(const Word& word) {
    // Must come before the updates below: it reads the brackets and the last word as they were
    // before this word.
    const bool breaks = breaks_line_before(word.text);
    if (is_one_of(word.text, {")", "]", "}", "»"})) {
      closed_attribute_ = open_.back() == "#[";
      open_.pop_back();
    }
    const std::string mark = span_mark(word, input_);
    // The old run is closed before the white space and the new one opened after it, so breaks and
    // spaces between runs stay outside the marks.
    if (mark != mark_) out_ += mark_;
    if (breaks) {
      // A `}` has already been popped here, so it is indented like the line that opened its block.
      const auto depth = static_cast<std::size_t>(std::ranges::count(open_, "{"));
      out_ += '\n' + std::string(2 * depth, ' ');
    } else if (!out_.empty() && wants_space(last_, word.text)) {
      out_ += ' ';
    }
    if (mark != mark_ && !mark.empty()) out_ += "‹";
    out_ += word.text;

    if (is_one_of(word.text, {"(", "[", "{", "«"})) {
      // `last_` is still the word before the bracket, which tells `#[` from a plain `[`.
      open_.push_back(last_ == "#" ? "#[" : word.text);
    }
    // The `>` of `->` and `=>` is not counted, because those arrive as one word.
    angle_depth_ += (word.text == "<" ? 1 : 0) - (word.text == ">" ? 1 : 0);
    last_ = word.text;
    mark_ = mark;
  }

  // Held by reference, so the input must outlive the printer.
  const Source& input_;
  std::string out_;
  std::string last_;
  std::string mark_;
  // The open brackets, innermost last, with an attribute's kept as `#[`.
  std::vector<std::string> open_;
  int angle_depth_ = 0;
  bool closed_attribute_ = false;
};

// For `a: u8`, a range over `u8` has columns 3 and 5, which gives three spaces and two carets. The
// range must end on the line it begins on and not before its start, since the difference is
// unsigned.
std::string underline(SpanRange range, const Source& input) {
  if (range.first == Span::CallSite) return "(at the derive)";
  const std::size_t begin = column_of(input.text, input.extent(range.first).begin);
  const std::size_t end = column_of(input.text, input.extent(range.last).end);
  return std::string(begin, ' ') + std::string(end - begin, '^');
}

}  // namespace

std::string_view opener(Delimiter delimiter) {
  // Indexed by the value of the enumerator, so the order here must follow that of `Delimiter`, as
  // it must in `closer`.
  constexpr std::string_view openers[] = {"(", "{", "[", "«"};
  return openers[static_cast<std::size_t>(delimiter)];
}

std::string_view closer(Delimiter delimiter) {
  constexpr std::string_view closers[] = {")", "}", "]", "»"};
  return closers[static_cast<std::size_t>(delimiter)];
}

std::string flat(const Tokens& tokens) {
  std::string text;
  for (const Word& word : words_of(tokens)) text.append(text.empty() ? "" : " ").append(word.text);
  return text;
}

std::string pretty(const Tokens& tokens, const Source& input) {
  return PrettyPrinter(input).print(words_of(tokens));
}

std::vector<std::string> underlined_errors(const Tokens& output, const Source& input) {
  std::vector<std::string> lines;
  // compile_error ! { "message" }
  for (std::size_t i = 0; i < output.size() && output.spelling(i) == "compile_error"; i += 4) {
    // The name, the `!`, the group and the message in it are four tokens, hence the message at `i
    // + 3` and the step of 4. The loop stops at the first other token, so output that starts with
    // anything else gives no lines.
    const std::string message = read_quoted_literal(output.spelling(i + 3)).value().value;
    lines.push_back(
        format("{} {}", underline({output[i].span, output[i + 2].span}, input), message));
  }
  return lines;
}

}  // namespace vorlo::test
