//! A stand-in for the runtime library, so that generated code can be compiled and run.
//!
//! It has what generated code names and little else. To stay small it does not stream: a value is
//! written by recording it as a [`ser::Record`], and read from a finished [`de::Content`].

pub mod de;
pub mod json;
pub mod ser;

#[doc(hidden)]
#[path = "private/mod.rs"]
pub mod __private229;

pub use de::{Deserialize, Deserializer};
pub use ser::{Serialize, Serializer};

use std::fmt::{self, Display};

/// What went wrong in writing or reading.
#[derive(Clone, Debug, PartialEq)]
pub struct Error(String);

impl Display for Error {
    fn fmt(&self, formatter: &mut fmt::Formatter) -> fmt::Result {
        formatter.write_str(&self.0)
    }
}

impl std::error::Error for Error {}

impl ser::Error for Error {
    fn custom(message: impl Display) -> Self {
        Error(message.to_string())
    }
}

impl de::Error for Error {
    fn custom(message: impl Display) -> Self {
        Error(message.to_string())
    }
}

#[doc(hidden)]
#[macro_export]
macro_rules! __require_vorlo_not_vorlo_core {
    () => {};
}
