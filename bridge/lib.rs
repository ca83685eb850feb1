#![doc = include_str!("attributes.md")]

mod abi;
mod input;
mod output;

use input::Input;
use proc_macro::TokenStream;

/// Implements `vorlo::Serialize`. See the [crate documentation](crate) for the attributes.
#[proc_macro_derive(Serialize, attributes(vorlo))]
pub fn derive_serialize(item: TokenStream) -> TokenStream {
    expand(abi::vorlo_derive_serialize, item)
}

/// Implements `vorlo::Deserialize`. See the [crate documentation](crate) for the attributes.
#[proc_macro_derive(Deserialize, attributes(vorlo))]
pub fn derive_deserialize(item: TokenStream) -> TokenStream {
    expand(abi::vorlo_derive_deserialize, item)
}

fn expand(derive: abi::Derive, item: TokenStream) -> TokenStream {
    let input = Input::new(item);
    match abi::call(derive, &input.flat) {
        Ok(flat) => output::rebuild(&flat, &input),
        Err(bug) => panic!("{bug}"),
    }
}
