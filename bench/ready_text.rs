//! The least that a macro can cost: derives that hand over their output as ready text.

extern crate proc_macro;

use proc_macro::{TokenStream, TokenTree};

#[proc_macro_derive(Serialize, attributes(vorlo))]
pub fn derive_serialize(item: TokenStream) -> TokenStream {
    ready_text(item, "ser")
}

#[proc_macro_derive(Deserialize, attributes(vorlo))]
pub fn derive_deserialize(item: TokenStream) -> TokenStream {
    ready_text(item, "de")
}

fn ready_text(item: TokenStream, extension: &str) -> TokenStream {
    let mut words = item
        .into_iter()
        .filter(|tree| matches!(tree, TokenTree::Ident(_)));
    let name = words.nth(1).expect("`struct` or `enum`, then the name");
    let text = std::fs::read_to_string(format!("{name}.{extension}"));
    text.unwrap().parse().unwrap()
}
