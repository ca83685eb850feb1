//! Finding the tag of an enum, and checking that a unit variant has no content.

use crate::de::{
    Content, Deserialize, DeserializeSeed, Deserializer, Error, IgnoredAny, MapAccess, SeqAccess,
    Visitor,
};
use std::fmt::{self, Formatter};
use std::iter;
use std::marker::PhantomData;

/// Splits an internally tagged value into its tag and the rest.
pub struct TaggedContentVisitor<Tag> {
    key: &'static str,
    expecting: &'static str,
    tag: PhantomData<Tag>,
}

impl<Tag> TaggedContentVisitor<Tag> {
    pub fn new(key: &'static str, expecting: &'static str) -> Self {
        let tag = PhantomData;
        TaggedContentVisitor {
            key,
            expecting,
            tag,
        }
    }
}

impl<'de, Tag: Deserialize<'de>> Visitor<'de> for TaggedContentVisitor<Tag> {
    type Value = (Tag, Content<'de>);

    fn expecting(&self, formatter: &mut Formatter) -> fmt::Result {
        formatter.write_str(self.expecting)
    }

    fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<Self::Value, A::Error> {
        let tag = seq
            .next_element()?
            .ok_or_else(|| Error::missing_field(self.key))?;
        let rest = iter::from_fn(|| seq.next_element().transpose());
        Ok((tag, Content::Seq(rest.collect::<Result<_, _>>()?)))
    }

    fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<Self::Value, A::Error> {
        let mut tag = None;
        let mut rest = Vec::new();
        while let Some(key) = map.next_key::<Content>()? {
            if key.as_str() != Some(self.key) {
                rest.push((key, map.next_value()?));
            } else if tag.replace(map.next_value()?).is_some() {
                return Err(Error::duplicate_field(self.key));
            }
        }
        let tag = tag.ok_or_else(|| Error::missing_field(self.key))?;
        Ok((tag, Content::Map(rest)))
    }
}

macro_rules! unit_visitor {
    ($name:ident { $($methods:tt)* }) => {
        pub struct $name(&'static str, &'static str);

        impl $name {
            pub fn new(type_name: &'static str, variant: &'static str) -> Self {
                $name(type_name, variant)
            }
        }

        impl<'de> Visitor<'de> for $name {
            type Value = ();

            fn expecting(&self, formatter: &mut Formatter) -> fmt::Result {
                write!(formatter, "unit variant {}::{}", self.0, self.1)
            }

            $($methods)*
        }
    };
}

unit_visitor!(UntaggedUnitVisitor {
    fn visit_unit<E: Error>(self) -> Result<(), E> {
        Ok(())
    }
});

unit_visitor!(InternallyTaggedUnitVisitor {
    fn visit_seq<A: SeqAccess<'de>>(self, _: A) -> Result<(), A::Error> {
        Ok(())
    }

    fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<(), A::Error> {
        while let Some(IgnoredAny) = map.next_key()? {
            map.next_value::<IgnoredAny>()?;
        }
        Ok(())
    }
});

pub enum TagOrContentField {
    Tag,
    Content,
}

pub enum TagContentOtherField {
    Tag,
    Content,
    Other,
}

/// Tells which key of an adjacently tagged value this is, by name or by index.
pub struct TagContentOtherFieldVisitor {
    pub tag: &'static str,
    pub content: &'static str,
}

impl<'de> DeserializeSeed<'de> for TagContentOtherFieldVisitor {
    type Value = TagContentOtherField;

    fn deserialize<D: Deserializer<'de>>(self, deserializer: D) -> Result<Self::Value, D::Error> {
        let key = deserializer.into_content()?;
        Ok(
            if key == Content::U64(0) || key.as_str() == Some(self.tag) {
                TagContentOtherField::Tag
            } else if key == Content::U64(1) || key.as_str() == Some(self.content) {
                TagContentOtherField::Content
            } else {
                TagContentOtherField::Other
            },
        )
    }
}

/// The same, where any other key is an error.
pub struct TagOrContentFieldVisitor {
    pub tag: &'static str,
    pub content: &'static str,
}

impl<'de> DeserializeSeed<'de> for TagOrContentFieldVisitor {
    type Value = TagOrContentField;

    fn deserialize<D: Deserializer<'de>>(self, deserializer: D) -> Result<Self::Value, D::Error> {
        let TagOrContentFieldVisitor { tag, content } = self;
        let key = deserializer.into_content()?;
        let lenient = TagContentOtherFieldVisitor { tag, content };
        match lenient.deserialize(super::ContentRefDeserializer::new(&key))? {
            TagContentOtherField::Tag => Ok(TagOrContentField::Tag),
            TagContentOtherField::Content => Ok(TagOrContentField::Content),
            TagContentOtherField::Other => Err(Error::unknown_field(
                key.as_str().unwrap_or("?"),
                &[tag, content],
            )),
        }
    }
}

pub struct AdjacentlyTaggedEnumVariantSeed<Tag> {
    pub enum_name: &'static str,
    pub variants: &'static [&'static str],
    pub fields_enum: PhantomData<Tag>,
}

impl<'de, Tag: Deserialize<'de>> DeserializeSeed<'de> for AdjacentlyTaggedEnumVariantSeed<Tag> {
    type Value = Tag;

    fn deserialize<D: Deserializer<'de>>(self, deserializer: D) -> Result<Tag, D::Error> {
        Tag::deserialize(deserializer)
    }
}
