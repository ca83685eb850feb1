use super::access::{Elements, Entries};
use super::{Deserialize, Deserializer, Error, Expected, Unexpected, Visitor};
use std::marker::PhantomData;

/// A whole value of the input. Tests build one by hand for what JSON cannot say, such as keys that
/// are indices or bytes.
#[derive(Clone, Debug, PartialEq)]
pub enum Content<'de> {
    Unit,
    Bool(bool),
    I8(i8),
    I16(i16),
    I32(i32),
    I64(i64),
    I128(i128),
    U8(u8),
    U16(u16),
    U32(u32),
    U64(u64),
    U128(u128),
    F32(f32),
    F64(f64),
    Char(char),
    String(String),
    Str(&'de str),
    ByteBuf(Vec<u8>),
    Bytes(&'de [u8]),
    Seq(Vec<Content<'de>>),
    Map(Vec<(Content<'de>, Content<'de>)>),
}

impl<'de> Content<'de> {
    pub fn read<T: Deserialize<'de>, E: Error>(self) -> Result<T, E> {
        T::deserialize(ContentDeserializer::new(self))
    }

    /// A string, or bytes that spell one.
    pub fn as_str(&self) -> Option<&str> {
        match self {
            Content::String(text) => Some(text),
            Content::Str(text) => Some(text),
            Content::ByteBuf(bytes) => std::str::from_utf8(bytes).ok(),
            Content::Bytes(bytes) => std::str::from_utf8(bytes).ok(),
            _ => None,
        }
    }

    pub(crate) fn mismatch<E: Error>(&self, expected: &dyn Expected) -> E {
        let kind = match self {
            Content::Unit => "null",
            Content::Bool(_) => "boolean",
            Content::F32(_) | Content::F64(_) => "float",
            Content::Char(_) | Content::String(_) | Content::Str(_) => "string",
            Content::ByteBuf(_) | Content::Bytes(_) => "bytes",
            Content::Seq(_) => "sequence",
            Content::Map(_) => "map",
            _ => "integer",
        };
        E::invalid_type(Unexpected::Other(kind), expected)
    }

    pub(crate) fn visit<V: Visitor<'de>, E: Error>(self, visitor: V) -> Result<V::Value, E> {
        match self {
            Content::Unit => visitor.visit_unit(),
            Content::Bool(value) => visitor.visit_bool(value),
            Content::I8(value) => visitor.visit_i8(value),
            Content::I16(value) => visitor.visit_i16(value),
            Content::I32(value) => visitor.visit_i32(value),
            Content::I64(value) => visitor.visit_i64(value),
            Content::U8(value) => visitor.visit_u8(value),
            Content::U16(value) => visitor.visit_u16(value),
            Content::U32(value) => visitor.visit_u32(value),
            Content::U64(value) => visitor.visit_u64(value),
            Content::I128(_) | Content::U128(_) => Err(self.mismatch(&visitor)),
            Content::F32(value) => visitor.visit_f32(value),
            Content::F64(value) => visitor.visit_f64(value),
            Content::Char(value) => visitor.visit_char(value),
            Content::String(text) => visitor.visit_str(&text),
            Content::Str(text) => visitor.visit_borrowed_str(text),
            Content::ByteBuf(bytes) => visitor.visit_bytes(&bytes),
            Content::Bytes(bytes) => visitor.visit_borrowed_bytes(bytes),
            Content::Seq(elements) => Elements::visit(elements, visitor),
            Content::Map(entries) => visitor.visit_map(Entries::new(entries)),
        }
    }
}

impl<'de> Deserialize<'de> for Content<'de> {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        deserializer.into_content()
    }
}

pub struct ContentDeserializer<'de, E>(Content<'de>, PhantomData<E>);

impl<'de, E> ContentDeserializer<'de, E> {
    pub fn new(content: Content<'de>) -> Self {
        ContentDeserializer(content, PhantomData)
    }
}

impl<'de, E: Error> Deserializer<'de> for ContentDeserializer<'de, E> {
    type Error = E;

    fn into_content(self) -> Result<Content<'de>, E> {
        Ok(self.0)
    }
}
