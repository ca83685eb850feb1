mod flatten;
mod tagged;

pub use crate::de::{Content, ContentDeserializer};
pub use flatten::FlatMapDeserializer;
pub use tagged::*;

use crate::de::{Deserialize, DeserializeSeed, Deserializer, Error};
use std::borrow::Cow;
use std::marker::PhantomData;

pub fn content_as_str<'a>(content: &'a Content) -> Option<&'a str> {
    content.as_str()
}

/// Buffers any value.
#[derive(Default)]
pub struct ContentVisitor;

impl ContentVisitor {
    pub fn new() -> Self {
        ContentVisitor
    }
}

impl<'de> DeserializeSeed<'de> for ContentVisitor {
    type Value = Content<'de>;

    fn deserialize<D: Deserializer<'de>>(self, deserializer: D) -> Result<Content<'de>, D::Error> {
        deserializer.into_content()
    }
}

/// Reads one buffer any number of times.
pub struct ContentRefDeserializer<'a, 'de, E>(&'a Content<'de>, PhantomData<E>);

impl<'a, 'de, E> ContentRefDeserializer<'a, 'de, E> {
    pub fn new(content: &'a Content<'de>) -> Self {
        ContentRefDeserializer(content, PhantomData)
    }
}

impl<E> Copy for ContentRefDeserializer<'_, '_, E> {}

impl<E> Clone for ContentRefDeserializer<'_, '_, E> {
    fn clone(&self) -> Self {
        *self
    }
}

impl<'de, E: Error> Deserializer<'de> for ContentRefDeserializer<'_, 'de, E> {
    type Error = E;

    fn into_content(self) -> Result<Content<'de>, E> {
        Ok(self.0.clone())
    }
}

/// An absent `Option` is `None`; any other absent value is an error.
pub fn missing_field<'de, T: Deserialize<'de>, E: Error>(name: &'static str) -> Result<T, E> {
    struct Absent<E>(&'static str, PhantomData<E>);

    impl<'de, E: Error> Deserializer<'de> for Absent<E> {
        type Error = E;

        fn into_content(self) -> Result<Content<'de>, E> {
            Err(E::missing_field(self.0))
        }

        fn deserialize_option<T>(self) -> Result<Option<T>, E> {
            Ok(None)
        }
    }

    T::deserialize(Absent(name, PhantomData))
}

pub fn borrow_cow_str<'de: 'a, 'a, D: Deserializer<'de>>(
    deserializer: D,
) -> Result<Cow<'a, str>, D::Error> {
    match deserializer.into_content()? {
        Content::Str(text) => Ok(Cow::Borrowed(text)),
        other => other.read(),
    }
}

pub fn borrow_cow_bytes<'de: 'a, 'a, D: Deserializer<'de>>(
    deserializer: D,
) -> Result<Cow<'a, [u8]>, D::Error> {
    match deserializer.into_content()? {
        Content::Bytes(bytes) => Ok(Cow::Borrowed(bytes)),
        Content::Str(text) => Ok(Cow::Borrowed(text.as_bytes())),
        Content::ByteBuf(bytes) => Ok(Cow::Owned(bytes)),
        Content::String(text) => Ok(Cow::Owned(text.into_bytes())),
        other => other.read(),
    }
}

/// An identifier that lives as long as the input.
pub struct Borrowed<'de, T: ?Sized>(pub &'de T);

/// Hands an unknown identifier on to the catch-all variant.
pub trait IdentifierDeserializer<'de, E> {
    fn from(self) -> ContentDeserializer<'de, E>;
}

macro_rules! identifiers {
    ($($type:ty => |$identifier:pat_param| $content:expr;)*) => {$(
        impl<'de, E> IdentifierDeserializer<'de, E> for $type {
            fn from(self) -> ContentDeserializer<'de, E> {
                let $identifier = self;
                ContentDeserializer::new($content)
            }
        }
    )*};
}

identifiers! {
    u64 => |index| Content::U64(index);
    &str => |text| Content::String(text.to_owned());
    &[u8] => |bytes| Content::ByteBuf(bytes.to_vec());
    Borrowed<'de, str> => |Borrowed(text)| Content::Str(text);
    Borrowed<'de, [u8]> => |Borrowed(bytes)| Content::Bytes(bytes);
}
