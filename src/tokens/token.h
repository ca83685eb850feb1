// One token. This layout crosses the C boundary: bridge/abi.rs declares its twin.
#pragma once

#include <cstdint>
#include <type_traits>

#include "tokens/span.h"

namespace vorlo {

enum class TokenKind : std::uint8_t { Ident, Punct, Literal, Group };

// The compiler wraps what a `macro_rules!` variable stands for in an `Invisible` group.
enum class Delimiter : std::uint8_t { Parenthesis, Brace, Bracket, Invisible };

// A `Joint` punctuation character forms one operator or lifetime with the token after it.
enum class Spacing : std::uint8_t { Alone, Joint };

// Which token of the compiler's input this is. The bridge hands such a token back instead of making
// it again: `$crate` cannot be made, and only an original group keeps the invisible groups inside
// it in force. Whoever changes what a group holds must therefore reset its origin.
enum class Origin : std::uint32_t { Generated = 0 };

struct Token {
  TokenKind kind = TokenKind::Ident;
  Delimiter delimiter = Delimiter::Invisible;  // groups only
  Spacing spacing = Spacing::Alone;            // punctuation only
  Span span = Span::CallSite;
  Span close_span = Span::CallSite;  // groups only: the closing delimiter
  Origin origin = Origin::Generated;
  // Where the token's spelling starts in the text of its chunk.
  std::uint32_t text_start = 0;
  // For a group, how many of the following tokens are inside it; else the size of the spelling.
  std::uint32_t length = 0;
};

static_assert(sizeof(Token) == 24 && std::is_trivially_copyable_v<Token>);

}  // namespace vorlo
