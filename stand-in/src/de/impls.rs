//! `Deserialize` for the standard types.

use super::{Content, Deserialize, Deserializer, Error, IgnoredAny, Unexpected};
use crate::json;
use std::borrow::Cow;
use std::collections::BTreeMap;
use std::marker::PhantomData;

/// `[generics] Type, "what it expects" => { arms over its Content }`
macro_rules! from_content {
    ($([$($generics:tt)*] $type:ty, $expected:expr => { $($arms:tt)* })*) => {$(
        impl<'de, $($generics)*> Deserialize<'de> for $type {
            fn deserialize<De: Deserializer<'de>>(deserializer: De) -> Result<Self, De::Error> {
                match deserializer.into_content()? {
                    $($arms)*
                    other => Err(other.mismatch(&$expected)),
                }
            }
        }
    )*};
}

macro_rules! integers {
    ($($type:ty)*) => {$(
        integers!($type: I8 I16 I32 I64 I128 U8 U16 U32 U64 U128);
    )*};
    ($type:ty: $($width:ident)*) => {
        from_content!([] $type, stringify!($type) => {
            $(Content::$width(value) => narrow(value, stringify!($type)),)*
        });
    };
}

macro_rules! floats {
    ($($type:ty)*) => {$(
        from_content!([] $type, stringify!($type) => {
            Content::F32(value) => Ok(value as $type),
            Content::F64(value) => Ok(value as $type),
            Content::I64(value) => Ok(value as $type),
            Content::U64(value) => Ok(value as $type),
        });
    )*};
}

macro_rules! tuples {
    ($($len:literal ($($name:ident $element:ident)*))*) => {$(
        from_content!([$($name: Deserialize<'de>),*] ($($name,)*), "a tuple" => {
            Content::Seq(elements) => {
                let [$($element),*] = exactly::<_, _, $len>(elements)?;
                Ok(($($element.read()?,)*))
            }
        });
    )*};
}

integers!(i8 i16 i32 i64 i128 isize u8 u16 u32 u64 u128 usize);
floats!(f32 f64);
tuples!(1 (A a) 2 (A a B b) 3 (A a B b C c) 4 (A a B b C c D d));

from_content! {
    [] (), "null" => { Content::Unit => Ok(()), }
    [T: ?Sized] PhantomData<T>, "null" => { Content::Unit => Ok(PhantomData), }
    [] bool, "a boolean" => { Content::Bool(value) => Ok(value), }
    [] char, "a character" => {
        Content::Char(character) => Ok(character),
        text if text.as_str().is_some() => text.read::<String, _>()?.parse().map_err(Error::custom),
    }
    [] String, "a string" => {
        Content::String(text) => Ok(text),
        Content::Str(text) => Ok(text.to_owned()),
        Content::ByteBuf(bytes) => String::from_utf8(bytes).map_err(Error::custom),
        Content::Bytes(bytes) => String::from_utf8(bytes.to_vec()).map_err(Error::custom),
    }
    [T: Deserialize<'de>] Vec<T>, "a sequence" => {
        Content::Seq(elements) => elements.into_iter().map(Content::read).collect(),
    }
    [T: Deserialize<'de>, const N: usize] [T; N], "an array" => {
        elements @ Content::Seq(_) => exactly(elements.read()?),
    }
    [K: Deserialize<'de> + Ord, V: Deserialize<'de>] BTreeMap<K, V>, "a map" => {
        Content::Map(entries) => {
            entries.into_iter().map(|(key, value)| Ok((read_key(key)?, value.read()?))).collect()
        }
    }
}

fn narrow<T: TryFrom<U>, U, E: Error>(value: U, expected: &str) -> Result<T, E> {
    T::try_from(value)
        .map_err(|_| E::invalid_value(Unexpected::Other("integer out of range"), &expected))
}

fn exactly<T, E: Error, const N: usize>(elements: Vec<T>) -> Result<[T; N], E> {
    let len = elements.len();
    elements
        .try_into()
        .map_err(|_| E::invalid_length(len, &format!("{N} elements").as_str()))
}

/// JSON has only strings for keys, so any other key comes as a string of its JSON.
fn read_key<'de, K: Deserialize<'de>, E: Error>(key: Content<'de>) -> Result<K, E> {
    key.clone().read().or_else(|error| match key {
        Content::Str(text) => json::from_str(text).or(Err(error)),
        _ => Err(error),
    })
}

impl<'de: 'a, 'a> Deserialize<'de> for &'a str {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        match deserializer.into_content()? {
            Content::Str(text) => Ok(text),
            other => Err(other.mismatch(&"a borrowed string")),
        }
    }
}

impl<'de: 'a, 'a> Deserialize<'de> for &'a [u8] {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        match deserializer.into_content()? {
            Content::Bytes(bytes) => Ok(bytes),
            Content::Str(text) => Ok(text.as_bytes()),
            other => Err(other.mismatch(&"borrowed bytes")),
        }
    }
}

impl<'de, T: ToOwned<Owned: Deserialize<'de>> + ?Sized> Deserialize<'de> for Cow<'_, T> {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        Deserialize::deserialize(deserializer).map(Cow::Owned)
    }
}

impl<'de, T: Deserialize<'de>> Deserialize<'de> for Box<T> {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        T::deserialize(deserializer).map(Box::new)
    }
}

impl<'de, T: Deserialize<'de>> Deserialize<'de> for Option<T> {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        deserializer.deserialize_option()
    }
}

impl<'de> Deserialize<'de> for IgnoredAny {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        deserializer.into_content().map(|_| IgnoredAny)
    }
}
