//! The compiler's tokens, laid flat.

use crate::abi::{Chunk, Delimiter, Kind, Slice, Token};
use proc_macro::{Spacing, Span, TokenStream, TokenTree};
use std::fmt::Write;

pub struct Input {
    tokens: Vec<Token>,
    text: String,
    /// What the span numbers stand for. Number 0 is the call site.
    pub spans: Vec<Span>,
    /// The token whose origin is `n` is at `n - 1`.
    pub originals: Vec<TokenTree>,
}

impl Input {
    /// Does not recurse, so no depth of nesting overflows the stack.
    pub fn new(item: TokenStream) -> Self {
        let mut input = Input {
            tokens: Vec::new(),
            text: String::new(),
            spans: vec![Span::call_site()],
            originals: Vec::new(),
        };
        let mut trees = item.into_iter();
        let mut enclosing = Vec::new();
        loop {
            if let Some(tree) = trees.next() {
                if let TokenTree::Group(group) = &tree {
                    enclosing.push((input.tokens.len(), trees));
                    trees = group.stream().into_iter();
                }
                input.push(tree);
            } else if let Some((group, rest)) = enclosing.pop() {
                input.tokens[group].length = narrow(input.tokens.len() - group - 1);
                trees = rest;
            } else {
                return input;
            }
        }
    }

    pub fn lend(&self) -> Chunk<'_> {
        Chunk {
            tokens: Slice::lend(&self.tokens),
            text: Slice::lend(self.text.as_bytes()),
        }
    }

    fn push(&mut self, tree: TokenTree) {
        let text_start = self.text.len();
        let mut token = Token {
            kind: Kind::Ident,
            delimiter: Delimiter::Invisible,
            is_joint: false,
            span: self.number(tree.span()),
            close_span: 0,
            origin: narrow(self.originals.len() + 1),
            text_start: narrow(text_start),
            length: 0,
        };
        match &tree {
            TokenTree::Ident(_) => {}
            TokenTree::Literal(_) => token.kind = Kind::Literal,
            TokenTree::Punct(punct) => {
                token.kind = Kind::Punct;
                token.is_joint = matches!(punct.spacing(), Spacing::Joint);
            }
            TokenTree::Group(group) => {
                token.kind = Kind::Group;
                token.close_span = self.number(group.span_close());
                token.delimiter = match group.delimiter() {
                    proc_macro::Delimiter::Parenthesis => Delimiter::Parenthesis,
                    proc_macro::Delimiter::Brace => Delimiter::Brace,
                    proc_macro::Delimiter::Bracket => Delimiter::Bracket,
                    proc_macro::Delimiter::None => Delimiter::Invisible,
                };
            }
        }
        if !matches!(tree, TokenTree::Group(_)) {
            write!(self.text, "{tree}").expect("a string accepts any text");
            token.length = narrow(self.text.len() - text_start);
        }
        self.tokens.push(token);
        self.originals.push(tree);
    }

    fn number(&mut self, span: Span) -> u32 {
        self.spans.push(span);
        narrow(self.spans.len() - 1)
    }
}

fn narrow(size: usize) -> u32 {
    u32::try_from(size).expect("the item is too large")
}
