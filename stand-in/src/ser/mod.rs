//! The writing half.

mod compound;
mod impls;
mod record;

pub use compound::*;
pub use record::{record, Label, Record};

use std::fmt::Display;

pub trait Error: Sized {
    fn custom(message: impl Display) -> Self;
}

pub trait Serialize {
    fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error>;
}

type Written<S> = Result<<S as Serializer>::Ok, <S as Serializer>::Error>;
type Opened<S, Item> = Result<Compound<S, Item>, <S as Serializer>::Error>;
type Name = &'static str;

fn label(name: Name, variant: Option<(u32, Name)>, len: Option<usize>) -> Label {
    Label { name, variant, len }
}

/// A serializer only has to take a finished [`Record`]; the other methods make one.
pub trait Serializer: Sized {
    type Ok;
    type Error: Error;

    fn write(self, record: Record) -> Written<Self>;

    fn serialize_str(self, value: &str) -> Written<Self> {
        self.write(Record::Str(value.to_owned()))
    }

    fn serialize_unit(self) -> Written<Self> {
        self.serialize_unit_struct("")
    }

    fn serialize_unit_struct(self, name: Name) -> Written<Self> {
        self.write(Record::Unit(label(name, None, None)))
    }

    fn serialize_unit_variant(self, name: Name, index: u32, variant: Name) -> Written<Self> {
        self.write(Record::Unit(label(name, Some((index, variant)), None)))
    }

    fn serialize_newtype_struct<T: Serialize + ?Sized>(
        self,
        name: Name,
        value: &T,
    ) -> Written<Self> {
        self.write(Record::Newtype(
            label(name, None, None),
            record(value)?.into(),
        ))
    }

    fn serialize_newtype_variant<T: Serialize + ?Sized>(
        self,
        name: Name,
        index: u32,
        variant: Name,
        value: &T,
    ) -> Written<Self> {
        let label = label(name, Some((index, variant)), None);
        self.write(Record::Newtype(label, record(value)?.into()))
    }

    fn serialize_tuple(self, len: usize) -> Opened<Self, Record> {
        self.serialize_tuple_struct("", len)
    }

    fn serialize_tuple_struct(self, name: Name, len: usize) -> Opened<Self, Record> {
        Compound::open(self, label(name, None, Some(len)))
    }

    fn serialize_tuple_variant(
        self,
        name: Name,
        index: u32,
        variant: Name,
        len: usize,
    ) -> Opened<Self, Record> {
        Compound::open(self, label(name, Some((index, variant)), Some(len)))
    }

    fn serialize_map(self, len: Option<usize>) -> Opened<Self, Entry> {
        Compound::open(self, label("", None, len))
    }

    fn serialize_struct(self, name: Name, len: usize) -> Opened<Self, Entry> {
        Compound::open(self, label(name, None, Some(len)))
    }

    fn serialize_struct_variant(
        self,
        name: Name,
        index: u32,
        variant: Name,
        len: usize,
    ) -> Opened<Self, Entry> {
        Compound::open(self, label(name, Some((index, variant)), Some(len)))
    }
}
