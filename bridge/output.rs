//! Flat tokens, made into the compiler's again.
//!
//! Cargo builds this crate unoptimised and it sees every generated token, so the loops are plain.

use crate::abi::{Chunk, Delimiter, Kind, Token};
use crate::input::Input;
use proc_macro::{Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::{mem, str};

/// Few groups hold more trees than this.
const TYPICAL_GROUP: usize = 32;

/// A group that is being filled, and the state of the one around it.
struct Open {
    token: Token,
    outer_trees: Vec<TokenTree>,
    outer_end: usize,
}

/// Does not recurse, so no depth of nesting overflows the stack.
pub fn rebuild(chunks: &[Chunk], input: &Input) -> TokenStream {
    let spans: &[Span] = &input.spans;
    let mut trees = Vec::new();
    let mut open: Vec<Open> = Vec::new();
    // Positions in the whole stream: of the next token, of the end of the innermost open group, and
    // of the end of the last original group, whose contents come with it.
    let (mut next, mut end, mut original_end) = (0, usize::MAX, 0);
    for chunk in chunks {
        let text = str::from_utf8(chunk.text.get()).expect("spellings are UTF-8");
        let mut rest = chunk.tokens.get();
        while let [token, after @ ..] = rest {
            rest = after;
            next += 1;
            let span = spans[token.span as usize];
            match token.kind {
                _ if next <= original_end => {}
                Kind::Group if token.origin == 0 => {
                    open.push(Open {
                        token: *token,
                        outer_trees: mem::replace(&mut trees, Vec::with_capacity(TYPICAL_GROUP)),
                        outer_end: end,
                    });
                    end = next + token.length as usize;
                }
                Kind::Group => {
                    trees.push(original(token, input));
                    original_end = next + token.length as usize;
                }
                _ if token.origin == 0 => trees.push(new_leaf(token, text, span)),
                _ => {
                    let mut leaf = original(token, input);
                    leaf.set_span(span);
                    trees.push(leaf);
                }
            }
            while next == end {
                let Open {
                    token,
                    outer_trees,
                    outer_end,
                } = open.pop().expect("a group ends here");
                let contents = mem::replace(&mut trees, outer_trees);
                trees.push(new_group(&token, contents, spans[token.span as usize]));
                end = outer_end;
            }
        }
    }
    TokenStream::from_iter(trees)
}

fn original(token: &Token, input: &Input) -> TokenTree {
    input.originals[token.origin as usize - 1].clone()
}

#[inline(always)]
fn new_leaf(token: &Token, text: &str, span: Span) -> TokenTree {
    let start = token.text_start as usize;
    if let Kind::Punct = token.kind {
        let spacing = if token.is_joint {
            Spacing::Joint
        } else {
            Spacing::Alone
        };
        let mut punct = Punct::new(text.as_bytes()[start] as char, spacing);
        punct.set_span(span);
        return TokenTree::Punct(punct);
    }
    let spelling = &text[start..start + token.length as usize];
    if let Kind::Literal = token.kind {
        let mut literal = new_literal(spelling).expect("only accepted literals are generated");
        literal.set_span(span);
        return TokenTree::Literal(literal);
    }
    TokenTree::Ident(match spelling.as_bytes() {
        [b'r', b'#', ..] => Ident::new_raw(&spelling[2..], span),
        _ => Ident::new(spelling, span),
    })
}

/// Parsing a literal starts up the compiler's parser, so the commonest forms go around it.
pub fn new_literal(spelling: &str) -> Option<Literal> {
    let made = match spelling.as_bytes() {
        escaped if escaped.contains(&b'\\') => None,
        [b'"', .., b'"'] => Some(Literal::string(&spelling[1..spelling.len() - 1])),
        [b'b', b'"', bytes @ .., b'"'] => Some(Literal::byte_string(bytes)),
        _ => None,
    };
    made.or_else(|| spelling.parse().ok())
}

fn new_group(token: &Token, contents: Vec<TokenTree>, span: Span) -> TokenTree {
    let delimiter = match token.delimiter {
        Delimiter::Parenthesis => proc_macro::Delimiter::Parenthesis,
        Delimiter::Brace => proc_macro::Delimiter::Brace,
        Delimiter::Bracket => proc_macro::Delimiter::Bracket,
        Delimiter::Invisible => proc_macro::Delimiter::None,
    };
    let mut group = Group::new(delimiter, TokenStream::from_iter(contents));
    group.set_span(span);
    TokenTree::Group(group)
}
