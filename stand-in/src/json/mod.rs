//! Compact JSON.

mod read;
mod write;

use crate::de::ContentDeserializer;
use crate::{ser, Deserialize, Error, Serialize};

pub fn to_string<T: Serialize + ?Sized>(value: &T) -> Result<String, Error> {
    write::json(&ser::record(value)?)
}

/// Strings that have no escapes are lent out of `text`.
pub fn from_str<'de, T: Deserialize<'de>>(text: &'de str) -> Result<T, Error> {
    T::deserialize(ContentDeserializer::new(read::parse(text)?))
}
