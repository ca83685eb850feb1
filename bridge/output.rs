//! Flat tokens, made into the compiler's again.
//!
//! Cargo builds this crate unoptimised and it sees every generated token, so the loops are plain.

use crate::abi::{Delimiter, Flat, Kind, Token};
use crate::input::Input;
use proc_macro::{Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

/// A group that is being filled.
struct Open {
    token: Token,
    end: usize,
    outer: Vec<TokenTree>,
}

/// Does not recurse, so no depth of nesting overflows the stack.
pub fn rebuild(flat: &Flat, input: &Input) -> TokenStream {
    let (tokens, spans): (&[Token], &[Span]) = (&flat.tokens, &input.spans);
    let mut trees = Vec::new();
    let mut enclosing: Vec<Open> = Vec::new();
    let mut index = 0;
    let mut end = tokens.len();
    loop {
        while index < end {
            let token = tokens[index];
            index += 1;
            match token.kind {
                Kind::Group if token.origin == 0 => {
                    let outer = std::mem::take(&mut trees);
                    enclosing.push(Open { token, end, outer });
                    end = index + token.length as usize;
                }
                Kind::Group => {
                    trees.push(original(token, input));
                    index += token.length as usize;
                }
                _ if token.origin == 0 => {
                    trees.push(new_leaf(token, &flat.text, spans[token.span as usize]));
                }
                _ => {
                    let mut leaf = original(token, input);
                    leaf.set_span(spans[token.span as usize]);
                    trees.push(leaf);
                }
            }
        }
        let stream = trees.into_iter().collect();
        let Some(open) = enclosing.pop() else {
            return stream;
        };
        (trees, end) = (open.outer, open.end);
        trees.push(new_group(
            open.token,
            stream,
            spans[open.token.span as usize],
        ));
    }
}

fn original(token: Token, input: &Input) -> TokenTree {
    input.originals[token.origin as usize - 1].clone()
}

fn new_leaf(token: Token, text: &str, span: Span) -> TokenTree {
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
        let mut literal: Literal = spelling
            .parse()
            .expect("the lexer admits only valid literals");
        literal.set_span(span);
        return TokenTree::Literal(literal);
    }
    TokenTree::Ident(match spelling.as_bytes() {
        [b'r', b'#', ..] => Ident::new_raw(&spelling[2..], span),
        _ => Ident::new(spelling, span),
    })
}

fn new_group(token: Token, contents: TokenStream, span: Span) -> TokenTree {
    let delimiter = match token.delimiter {
        Delimiter::Parenthesis => proc_macro::Delimiter::Parenthesis,
        Delimiter::Brace => proc_macro::Delimiter::Brace,
        Delimiter::Bracket => proc_macro::Delimiter::Bracket,
        Delimiter::Invisible => proc_macro::Delimiter::None,
    };
    let mut group = Group::new(delimiter, contents);
    group.set_span(span);
    TokenTree::Group(group)
}
