//! Values that are written piece by piece.

use super::{record, Error, Label, Opened, Record, Serialize, Serializer};

pub type Entry = (Record, Option<Record>);

/// A sequence of `Record`s or a map of `Entry`s that has been opened and not yet ended.
pub struct Compound<S, Item> {
    serializer: S,
    label: Label,
    items: Vec<Item>,
}

impl<S: Serializer, Item> Compound<S, Item> {
    pub(super) fn open(serializer: S, label: Label) -> Opened<S, Item> {
        let items = Vec::new();
        Ok(Compound {
            serializer,
            label,
            items,
        })
    }

    /// A format that writes the length first would be corrupt if it were wrong.
    fn close(
        self,
        written: usize,
        make: fn(Label, Vec<Item>) -> Record,
    ) -> Result<S::Ok, S::Error> {
        match self.label.len {
            Some(len) if len != written => Err(Error::custom(format!(
                "declared {len} items and wrote {written}"
            ))),
            _ => self.serializer.write(make(self.label, self.items)),
        }
    }
}

impl<S: Serializer> Compound<S, Entry> {
    fn close_map(self) -> Result<S::Ok, S::Error> {
        let written = self.items.iter().filter(|entry| entry.1.is_some()).count();
        self.close(written, Record::Map)
    }
}

macro_rules! sequence_trait {
    ($name:ident, $method:ident) => {
        pub trait $name {
            type Ok;
            type Error;
            fn $method<T: Serialize + ?Sized>(&mut self, value: &T) -> Result<(), Self::Error>;
            fn end(self) -> Result<Self::Ok, Self::Error>;
        }

        impl<S: Serializer> $name for Compound<S, Record> {
            type Ok = S::Ok;
            type Error = S::Error;

            fn $method<T: Serialize + ?Sized>(&mut self, value: &T) -> Result<(), S::Error> {
                record(value).map(|item| self.items.push(item))
            }

            fn end(self) -> Result<S::Ok, S::Error> {
                let written = self.items.len();
                self.close(written, Record::Seq)
            }
        }
    };
}

sequence_trait!(SerializeTuple, serialize_element);
sequence_trait!(SerializeTupleStruct, serialize_field);
sequence_trait!(SerializeTupleVariant, serialize_field);

macro_rules! map_trait {
    ($name:ident, $method:ident, $key:ty $(, $skip:ident)?) => {
        pub trait $name {
            type Ok;
            type Error;
            fn $method<T: Serialize + ?Sized>(&mut self, key: $key, value: &T) -> Result<(), Self::Error>;
            $(fn $skip(&mut self, key: $key) -> Result<(), Self::Error>;)?
            fn end(self) -> Result<Self::Ok, Self::Error>;
        }

        impl<S: Serializer> $name for Compound<S, Entry> {
            type Ok = S::Ok;
            type Error = S::Error;

            fn $method<T: Serialize + ?Sized>(&mut self, key: $key, value: &T) -> Result<(), S::Error> {
                self.items.push((record(key)?, Some(record(value)?)));
                Ok(())
            }

            $(fn $skip(&mut self, key: $key) -> Result<(), S::Error> {
                record(key).map(|key| self.items.push((key, None)))
            })?

            fn end(self) -> Result<S::Ok, S::Error> {
                self.close_map()
            }
        }
    };
}

map_trait!(SerializeMap, serialize_entry, &(impl Serialize + ?Sized));
map_trait!(SerializeStruct, serialize_field, &'static str, skip_field);
map_trait!(
    SerializeStructVariant,
    serialize_field,
    &'static str,
    skip_field
);
