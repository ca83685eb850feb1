//! The reading half.

mod access;
mod content;
mod error;
mod impls;

pub use access::{EnumAccess, MapAccess, SeqAccess, VariantAccess};
pub use content::{Content, ContentDeserializer};
pub use error::{Error, Expected, Unexpected};

use access::Variant;
use std::fmt::{self, Formatter};
use std::marker::PhantomData;

pub trait Deserialize<'de>: Sized {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error>;
}

/// Like `Deserialize`, with some state to start from.
pub trait DeserializeSeed<'de>: Sized {
    type Value;

    fn deserialize<D: Deserializer<'de>>(self, deserializer: D) -> Result<Self::Value, D::Error>;
}

impl<'de, T: Deserialize<'de>> DeserializeSeed<'de> for PhantomData<T> {
    type Value = T;

    fn deserialize<D: Deserializer<'de>>(self, deserializer: D) -> Result<T, D::Error> {
        T::deserialize(deserializer)
    }
}

/// Any value, thrown away.
pub struct IgnoredAny;

type Read<'de, D, V> = Result<<V as Visitor<'de>>::Value, <D as Deserializer<'de>>::Error>;
type Names = &'static [&'static str];

/// A deserializer only has to give up its [`Content`]; the other methods show that to a visitor.
pub trait Deserializer<'de>: Sized {
    type Error: Error;

    fn into_content(self) -> Result<Content<'de>, Self::Error>;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Read<'de, Self, V> {
        self.into_content()?.visit(visitor)
    }

    fn deserialize_identifier<V: Visitor<'de>>(self, visitor: V) -> Read<'de, Self, V> {
        self.deserialize_any(visitor)
    }

    fn deserialize_option<T: Deserialize<'de>>(self) -> Result<Option<T>, Self::Error> {
        match self.into_content()? {
            Content::Unit => Ok(None),
            content => content.read().map(Some),
        }
    }

    fn deserialize_unit_struct<V: Visitor<'de>>(
        self,
        _name: &'static str,
        visitor: V,
    ) -> Read<'de, Self, V> {
        self.deserialize_any(visitor)
    }

    fn deserialize_newtype_struct<V: Visitor<'de>>(
        self,
        _name: &'static str,
        visitor: V,
    ) -> Read<'de, Self, V> {
        visitor.visit_newtype_struct(self)
    }

    fn deserialize_tuple<V: Visitor<'de>>(self, _len: usize, visitor: V) -> Read<'de, Self, V> {
        self.deserialize_any(visitor)
    }

    fn deserialize_tuple_struct<V: Visitor<'de>>(
        self,
        _name: &'static str,
        len: usize,
        visitor: V,
    ) -> Read<'de, Self, V> {
        self.deserialize_tuple(len, visitor)
    }

    fn deserialize_map<V: Visitor<'de>>(self, visitor: V) -> Read<'de, Self, V> {
        self.deserialize_any(visitor)
    }

    fn deserialize_struct<V: Visitor<'de>>(
        self,
        _name: &'static str,
        _fields: Names,
        visitor: V,
    ) -> Read<'de, Self, V> {
        self.deserialize_any(visitor)
    }

    fn deserialize_enum<V: Visitor<'de>>(
        self,
        _name: &'static str,
        _variants: Names,
        visitor: V,
    ) -> Read<'de, Self, V> {
        let variant = Variant::of(self.into_content()?, &visitor)?;
        visitor.visit_enum(variant)
    }
}

/// `method(Type) => |self, value| default;`
macro_rules! visit_methods {
    ($($method:ident($type:ty) => |$self:ident, $value:pat_param| $default:expr;)*) => {$(
        fn $method<E: Error>($self, value: $type) -> Result<Self::Value, E> {
            let $value = value;
            $default
        }
    )*};
}

/// Accepts the kinds of value whose methods it overrides.
pub trait Visitor<'de>: Sized {
    type Value;

    fn expecting(&self, formatter: &mut Formatter) -> fmt::Result;

    visit_methods! {
        visit_bool(bool) => |self, _| Err(E::invalid_type(Unexpected::Other("boolean"), &self));
        visit_i8(i8) => |self, value| self.visit_i64(value.into());
        visit_i16(i16) => |self, value| self.visit_i64(value.into());
        visit_i32(i32) => |self, value| self.visit_i64(value.into());
        visit_i64(i64) => |self, _| Err(E::invalid_type(Unexpected::Other("integer"), &self));
        visit_u8(u8) => |self, value| self.visit_u64(value.into());
        visit_u16(u16) => |self, value| self.visit_u64(value.into());
        visit_u32(u32) => |self, value| self.visit_u64(value.into());
        visit_u64(u64) => |self, _| Err(E::invalid_type(Unexpected::Other("integer"), &self));
        visit_f32(f32) => |self, value| self.visit_f64(value.into());
        visit_f64(f64) => |self, _| Err(E::invalid_type(Unexpected::Other("float"), &self));
        visit_char(char) => |self, value| self.visit_str(&value.to_string());
        visit_str(&str) => |self, _| Err(E::invalid_type(Unexpected::Other("string"), &self));
        visit_bytes(&[u8]) => |self, _| Err(E::invalid_type(Unexpected::Other("bytes"), &self));
        visit_borrowed_str(&'de str) => |self, value| self.visit_str(value);
        visit_borrowed_bytes(&'de [u8]) => |self, value| self.visit_bytes(value);
    }

    fn visit_unit<E: Error>(self) -> Result<Self::Value, E> {
        Err(E::invalid_type(Unexpected::Other("null"), &self))
    }

    fn visit_newtype_struct<D: Deserializer<'de>>(self, _: D) -> Result<Self::Value, D::Error> {
        Err(Error::invalid_type(Unexpected::Other("newtype"), &self))
    }

    fn visit_seq<A: SeqAccess<'de>>(self, _: A) -> Result<Self::Value, A::Error> {
        Err(Error::invalid_type(Unexpected::Other("sequence"), &self))
    }

    fn visit_map<A: MapAccess<'de>>(self, _: A) -> Result<Self::Value, A::Error> {
        Err(Error::invalid_type(Unexpected::Other("map"), &self))
    }

    fn visit_enum<A: EnumAccess<'de>>(self, _: A) -> Result<Self::Value, A::Error> {
        Err(Error::invalid_type(Unexpected::Other("enum"), &self))
    }
}
