use super::{Error, Serialize, Serializer};
use std::fmt::{self, Display, Formatter};
use std::marker::PhantomData;

/// Everything that a value told its serializer.
///
/// Its `Display` form shows what JSON hides: `Shape::Rect#2/1{"w": 3, "h": -}` is variant number 2
/// of `Shape`, which declared one field and skipped `h`.
#[derive(Clone, Debug, PartialEq)]
pub enum Record {
    /// A boolean or a number, as text.
    Scalar(String),
    Str(String),
    None,
    Some(Box<Record>),
    Unit(Label),
    Newtype(Label, Box<Record>),
    Seq(Label, Vec<Record>),
    /// A field that was skipped has no value.
    Map(Label, Vec<(Record, Option<Record>)>),
}

/// What a value declared before its contents.
#[derive(Clone, Copy, Debug, Default, PartialEq)]
pub struct Label {
    pub name: &'static str,
    pub variant: Option<(u32, &'static str)>,
    pub len: Option<usize>,
}

impl Record {
    /// For a variant, its name and what it holds.
    pub(crate) fn split_variant(&self) -> Option<(&'static str, Record)> {
        let mut content = self.clone();
        match &mut content {
            Record::Unit(label)
            | Record::Newtype(label, _)
            | Record::Seq(label, _)
            | Record::Map(label, _) => Some((label.variant.take()?.1, content)),
            _ => None,
        }
    }
}

pub fn record<E: Error>(value: &(impl Serialize + ?Sized)) -> Result<Record, E> {
    value.serialize(Recorder(PhantomData))
}

struct Recorder<E>(PhantomData<E>);

impl<E: Error> Serializer for Recorder<E> {
    type Ok = Record;
    type Error = E;

    fn write(self, record: Record) -> Result<Record, E> {
        Ok(record)
    }
}

impl Serialize for Record {
    fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        serializer.write(self.clone())
    }
}

impl Display for Label {
    fn fmt(&self, f: &mut Formatter) -> fmt::Result {
        f.write_str(self.name)?;
        if let Some((index, variant)) = self.variant {
            write!(f, "::{variant}#{index}")?;
        }
        self.len.map_or(Ok(()), |len| write!(f, "/{len}"))
    }
}

impl Display for Record {
    fn fmt(&self, f: &mut Formatter) -> fmt::Result {
        match self {
            Record::Scalar(text) => f.write_str(text),
            Record::Str(text) => write!(f, "{text:?}"),
            Record::None => f.write_str("None"),
            Record::Some(value) => write!(f, "Some({value})"),
            Record::Unit(label) => write!(f, "{label}()"),
            Record::Newtype(label, value) => write!(f, "{label}({value})"),
            Record::Seq(label, items) => {
                let items: Vec<_> = items.iter().map(Record::to_string).collect();
                write!(f, "{label}[{}]", items.join(", "))
            }
            Record::Map(label, entries) => {
                let entry = |(key, value): &(Record, Option<Record>)| match value {
                    Some(value) => format!("{key}: {value}"),
                    None => format!("{key}: -"),
                };
                let entries: Vec<_> = entries.iter().map(entry).collect();
                write!(f, "{label}{{{}}}", entries.join(", "))
            }
        }
    }
}
