//! Assertions about JSON.

use std::fmt::Debug;
use vorlo::{json, Deserialize, Serialize};

#[track_caller]
pub fn round_trips<'de, T>(value: T, text: &'de str)
where
    T: Serialize + Deserialize<'de> + PartialEq + Debug,
{
    assert_eq!(json::to_string(&value).as_deref(), Ok(text));
    reads(text, value);
}

#[track_caller]
pub fn reads<'de, T: Deserialize<'de> + PartialEq + Debug>(text: &'de str, value: T) {
    assert_eq!(json::from_str(text), Ok(value));
}

/// Each case is a document and its error.
#[track_caller]
pub fn rejects<'de, T: Deserialize<'de> + Debug>(cases: &[(&'de str, &str)]) {
    for (text, error) in cases {
        assert_eq!(
            json::from_str::<T>(text).expect_err(text).to_string(),
            *error,
            "{text}"
        );
    }
}

/// A `with` module that writes a number as a string.
pub mod as_text {
    use vorlo::{de::Error, Deserialize, Deserializer, Serializer};

    pub fn serialize<S: Serializer>(value: &u8, serializer: S) -> Result<S::Ok, S::Error> {
        serializer.serialize_str(&value.to_string())
    }

    pub fn deserialize<'de, D: Deserializer<'de>>(deserializer: D) -> Result<u8, D::Error> {
        String::deserialize(deserializer)?
            .parse()
            .map_err(Error::custom)
    }
}
