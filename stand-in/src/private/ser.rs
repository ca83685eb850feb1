use crate::ser::{record, Entry, Error, Label, Record, Serialize, SerializeMap, Serializer};
use std::fmt::{self, Debug, Display};

pub fn constrain<T: ?Sized>(reference: &T) -> &T {
    reference
}

pub struct CannotSerializeVariant<T>(pub T);

impl<T: Debug> Display for CannotSerializeVariant<T> {
    fn fmt(&self, formatter: &mut fmt::Formatter) -> fmt::Result {
        write!(formatter, "enum variant cannot be serialized: {:?}", self.0)
    }
}

pub struct AdjacentlyTaggedEnumVariant {
    pub enum_name: &'static str,
    pub variant_index: u32,
    pub variant_name: &'static str,
}

impl Serialize for AdjacentlyTaggedEnumVariant {
    fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        serializer.serialize_unit_variant(self.enum_name, self.variant_index, self.variant_name)
    }
}

/// The entries that a value adds to a map it is merged into, if it can be merged.
fn entries_of(value: Record) -> Option<Vec<Entry>> {
    if let Some((variant, content)) = value.split_variant() {
        return Some(vec![(Record::Str(variant.to_owned()), Some(content))]);
    }
    match value {
        Record::Map(_, entries) => Some(entries),
        Record::None | Record::Unit(_) => Some(Vec::new()),
        Record::Some(inner) | Record::Newtype(_, inner) => entries_of(*inner),
        Record::Scalar(_) | Record::Str(_) | Record::Seq(..) => None,
    }
}

/// Writes a flattened field's entries into the map of its parent.
pub struct FlatMapSerializer<'a, M>(pub &'a mut M);

impl<M: SerializeMap<Error: Error>> Serializer for FlatMapSerializer<'_, M> {
    type Ok = ();
    type Error = M::Error;

    fn write(self, value: Record) -> Result<(), M::Error> {
        let entries =
            entries_of(value).ok_or_else(|| Error::custom("can only flatten structs and maps"))?;
        for (key, value) in entries {
            if let Some(value) = value {
                self.0.serialize_entry(&key, &value)?;
            }
        }
        Ok(())
    }
}

pub fn serialize_tagged_newtype<S: Serializer, T: Serialize + ?Sized>(
    serializer: S,
    type_name: &'static str,
    variant_ident: &'static str,
    tag: &'static str,
    variant_name: &'static str,
    value: &T,
) -> Result<S::Ok, S::Error> {
    let Some(mut entries) = entries_of(record(value)?) else {
        return Err(Error::custom(format!(
            "cannot serialize tagged newtype variant {type_name}::{variant_ident}: it holds no struct or map"
        )));
    };
    entries.insert(0, (record(tag)?, Some(record(variant_name)?)));
    serializer.write(Record::Map(Label::default(), entries))
}
