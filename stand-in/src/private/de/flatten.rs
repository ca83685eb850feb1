use crate::de::{Content, ContentDeserializer, Deserialize, Deserializer, Error, Visitor};
use std::marker::PhantomData;

type Entry<'de> = (Content<'de>, Content<'de>);
type Names = &'static [&'static str];

/// Reads a flattened field from the entries that its parent did not know. A struct or an enum takes
/// the entries that it has names for; anything else only looks at all that are left.
pub struct FlatMapDeserializer<'a, 'de, E>(pub &'a mut Vec<Option<Entry<'de>>>, pub PhantomData<E>);

impl<'a, 'de, E> FlatMapDeserializer<'a, 'de, E> {
    fn take_named(self, names: Names) -> impl Iterator<Item = Entry<'de>> + use<'a, 'de, E> {
        let is_named =
            move |(key, _): &mut Entry| key.as_str().is_some_and(|key| names.contains(&key));
        self.0
            .iter_mut()
            .filter_map(move |slot| slot.take_if(is_named))
    }
}

impl<'de, E: Error> Deserializer<'de> for FlatMapDeserializer<'_, 'de, E> {
    type Error = E;

    fn into_content(self) -> Result<Content<'de>, E> {
        Ok(Content::Map(self.0.iter().flatten().cloned().collect()))
    }

    fn deserialize_option<T: Deserialize<'de>>(self) -> Result<Option<T>, E> {
        Ok(T::deserialize(self).ok())
    }

    fn deserialize_unit_struct<V: Visitor<'de>>(
        self,
        _: &'static str,
        visitor: V,
    ) -> Result<V::Value, E> {
        visitor.visit_unit()
    }

    fn deserialize_struct<V: Visitor<'de>>(
        self,
        _: &'static str,
        fields: Names,
        visitor: V,
    ) -> Result<V::Value, E> {
        Content::Map(self.take_named(fields).collect()).visit(visitor)
    }

    fn deserialize_enum<V: Visitor<'de>>(
        self,
        name: &'static str,
        variants: Names,
        visitor: V,
    ) -> Result<V::Value, E> {
        let Some(entry) = self.take_named(variants).next() else {
            return Err(E::custom(format!(
                "no variant of enum {name} found in flattened data"
            )));
        };
        ContentDeserializer::new(Content::Map(vec![entry]))
            .deserialize_enum(name, variants, visitor)
    }
}
