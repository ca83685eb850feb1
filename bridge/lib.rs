#![doc = include_str!("attributes.md")]

mod abi;
mod call;
mod input;
mod output;

use proc_macro::TokenStream;

/// Implements `vorlo::Serialize`. See the [crate documentation](crate) for the attributes.
#[proc_macro_derive(Serialize, attributes(vorlo))]
pub fn derive_serialize(item: TokenStream) -> TokenStream {
    call::expand(abi::vorlo_derive_serialize, item)
}

/// Implements `vorlo::Deserialize`. See the [crate documentation](crate) for the attributes.
#[proc_macro_derive(Deserialize, attributes(vorlo))]
pub fn derive_deserialize(item: TokenStream) -> TokenStream {
    call::expand(abi::vorlo_derive_deserialize, item)
}
