//! How a visitor takes a sequence, a map or a variant apart.

use super::{
    Content, ContentDeserializer, Deserialize, DeserializeSeed, Error, Expected, Names, Visitor,
};
use std::marker::PhantomData;
use std::vec::IntoIter;

pub trait SeqAccess<'de> {
    type Error: Error;

    fn next_element_seed<S: DeserializeSeed<'de>>(
        &mut self,
        seed: S,
    ) -> Result<Option<S::Value>, Self::Error>;

    fn next_element<T: Deserialize<'de>>(&mut self) -> Result<Option<T>, Self::Error> {
        self.next_element_seed(PhantomData)
    }
}

pub trait MapAccess<'de> {
    type Error: Error;

    fn next_key_seed<S: DeserializeSeed<'de>>(
        &mut self,
        seed: S,
    ) -> Result<Option<S::Value>, Self::Error>;
    fn next_value_seed<S: DeserializeSeed<'de>>(
        &mut self,
        seed: S,
    ) -> Result<S::Value, Self::Error>;

    fn next_key<T: Deserialize<'de>>(&mut self) -> Result<Option<T>, Self::Error> {
        self.next_key_seed(PhantomData)
    }

    fn next_value<T: Deserialize<'de>>(&mut self) -> Result<T, Self::Error> {
        self.next_value_seed(PhantomData)
    }
}

pub trait EnumAccess<'de> {
    type Error: Error;
    type Variant: VariantAccess<'de, Error = Self::Error>;

    fn variant<T: Deserialize<'de>>(self) -> Result<(T, Self::Variant), Self::Error>;
}

pub trait VariantAccess<'de>: Sized {
    type Error: Error;

    fn newtype_variant_seed<S: DeserializeSeed<'de>>(
        self,
        seed: S,
    ) -> Result<S::Value, Self::Error>;

    fn newtype_variant<T: Deserialize<'de>>(self) -> Result<T, Self::Error> {
        self.newtype_variant_seed(PhantomData)
    }

    fn unit_variant(self) -> Result<(), Self::Error> {
        self.newtype_variant()
    }

    fn tuple_variant<V: Visitor<'de>>(
        self,
        _len: usize,
        visitor: V,
    ) -> Result<V::Value, Self::Error> {
        self.newtype_variant::<Content>()?.visit(visitor)
    }

    fn struct_variant<V: Visitor<'de>>(
        self,
        _fields: Names,
        visitor: V,
    ) -> Result<V::Value, Self::Error> {
        self.newtype_variant::<Content>()?.visit(visitor)
    }
}

pub(crate) struct Elements<'a, 'de, E>(&'a mut IntoIter<Content<'de>>, PhantomData<E>);

impl<'de, E: Error> Elements<'_, 'de, E> {
    /// Elements that the visitor leaves are an error.
    pub fn visit<V: Visitor<'de>>(elements: Vec<Content<'de>>, visitor: V) -> Result<V::Value, E> {
        let len = elements.len();
        let mut rest = elements.into_iter();
        let value = visitor.visit_seq(Elements(&mut rest, PhantomData))?;
        match rest.next() {
            None => Ok(value),
            Some(_) => Err(E::invalid_length(len, &"fewer elements")),
        }
    }
}

impl<'de, E: Error> SeqAccess<'de> for Elements<'_, 'de, E> {
    type Error = E;

    fn next_element_seed<S: DeserializeSeed<'de>>(
        &mut self,
        seed: S,
    ) -> Result<Option<S::Value>, E> {
        let element = self.0.next().map(ContentDeserializer::new);
        element.map(|element| seed.deserialize(element)).transpose()
    }
}

pub(crate) struct Entries<'de, E> {
    rest: IntoIter<(Content<'de>, Content<'de>)>,
    value: Option<ContentDeserializer<'de, E>>,
}

impl<'de, E> Entries<'de, E> {
    pub fn new(entries: Vec<(Content<'de>, Content<'de>)>) -> Self {
        let rest = entries.into_iter();
        Entries { rest, value: None }
    }
}

impl<'de, E: Error> MapAccess<'de> for Entries<'de, E> {
    type Error = E;

    fn next_key_seed<S: DeserializeSeed<'de>>(&mut self, seed: S) -> Result<Option<S::Value>, E> {
        assert!(self.value.is_none(), "a value was left unread");
        let Some((key, value)) = self.rest.next() else {
            return Ok(None);
        };
        self.value = Some(ContentDeserializer::new(value));
        seed.deserialize(ContentDeserializer::new(key)).map(Some)
    }

    fn next_value_seed<S: DeserializeSeed<'de>>(&mut self, seed: S) -> Result<S::Value, E> {
        seed.deserialize(self.value.take().expect("a value was read before its key"))
    }
}

/// `{tag: content}`, or a tag alone.
pub(crate) struct Variant<'de, E> {
    tag: Content<'de>,
    content: ContentDeserializer<'de, E>,
}

impl<'de, E: Error> Variant<'de, E> {
    pub fn of(value: Content<'de>, expected: &dyn Expected) -> Result<Self, E> {
        let (tag, content) = match value {
            Content::Map(mut entries) if entries.len() == 1 => entries.remove(0),
            Content::U64(_) => (value, Content::Unit),
            _ if value.as_str().is_some() => (value, Content::Unit),
            _ => return Err(value.mismatch(expected)),
        };
        let content = ContentDeserializer::new(content);
        Ok(Variant { tag, content })
    }
}

impl<'de, E: Error> EnumAccess<'de> for Variant<'de, E> {
    type Error = E;
    type Variant = ContentDeserializer<'de, E>;

    fn variant<T: Deserialize<'de>>(self) -> Result<(T, Self::Variant), E> {
        Ok((self.tag.read()?, self.content))
    }
}

impl<'de, E: Error> VariantAccess<'de> for ContentDeserializer<'de, E> {
    type Error = E;

    fn newtype_variant_seed<S: DeserializeSeed<'de>>(self, seed: S) -> Result<S::Value, E> {
        seed.deserialize(self)
    }
}
