use super::Visitor;
use std::fmt::{self, Display, Formatter};

pub trait Error: Sized {
    fn custom(message: impl Display) -> Self;

    fn invalid_type(found: Unexpected, expected: &dyn Expected) -> Self {
        Self::custom(format!("invalid type: {found}, expected {expected}"))
    }

    fn invalid_value(found: Unexpected, expected: &dyn Expected) -> Self {
        Self::custom(format!("invalid value: {found}, expected {expected}"))
    }

    fn invalid_length(len: usize, expected: &dyn Expected) -> Self {
        Self::custom(format!("invalid length {len}, expected {expected}"))
    }

    fn unknown_variant(name: &str, known: &[&str]) -> Self {
        Self::custom(format!(
            "unknown variant `{name}`, expected one of {known:?}"
        ))
    }

    fn unknown_field(name: &str, known: &[&str]) -> Self {
        Self::custom(format!("unknown field `{name}`, expected one of {known:?}"))
    }

    fn missing_field(name: &'static str) -> Self {
        Self::custom(format!("missing field `{name}`"))
    }

    fn duplicate_field(name: &'static str) -> Self {
        Self::custom(format!("duplicate field `{name}`"))
    }
}

/// What the input held.
pub enum Unexpected {
    Unsigned(u64),
    Other(&'static str),
}

impl Display for Unexpected {
    fn fmt(&self, formatter: &mut Formatter) -> fmt::Result {
        match self {
            Unexpected::Unsigned(number) => write!(formatter, "integer `{number}`"),
            Unexpected::Other(kind) => formatter.write_str(kind),
        }
    }
}

/// What it should have held: a text, or a visitor that can tell.
pub trait Expected {
    fn describe(&self, formatter: &mut Formatter) -> fmt::Result;
}

impl Expected for &str {
    fn describe(&self, formatter: &mut Formatter) -> fmt::Result {
        formatter.write_str(self)
    }
}

impl<'de, V: Visitor<'de>> Expected for V {
    fn describe(&self, formatter: &mut Formatter) -> fmt::Result {
        self.expecting(formatter)
    }
}

impl Display for dyn Expected + '_ {
    fn fmt(&self, formatter: &mut Formatter) -> fmt::Result {
        self.describe(formatter)
    }
}
