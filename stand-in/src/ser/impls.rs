//! `Serialize` for the standard types.

use super::{record, Record, Serialize, SerializeMap, SerializeTuple, Serializer, Written};
use std::borrow::Cow;
use std::collections::BTreeMap;
use std::marker::PhantomData;

/// `[generics] Type => |value, serializer| body;`
macro_rules! serialize {
    ($([$($generics:tt)*] $type:ty => |$value:pat_param, $serializer:ident| $body:expr;)*) => {$(
        impl<$($generics)*> Serialize for $type {
            fn serialize<S: Serializer>(&self, $serializer: S) -> Written<S> {
                let $value = self;
                $body
            }
        }
    )*};
}

macro_rules! scalars {
    ($($type:ty)*) => {
        serialize! { $([] $type => |value, s| s.write(Record::Scalar(format!("{value:?}")));)* }
    };
}

macro_rules! tuples {
    ($(($($name:ident $index:tt)*))*) => {
        serialize! {$(
            [$($name: Serialize),*] ($($name,)*) => |tuple, s| [$(record(&tuple.$index)?),*].serialize(s);
        )*}
    };
}

scalars!(bool i8 i16 i32 i64 i128 isize u8 u16 u32 u64 u128 usize f32 f64);
tuples!((A 0) (A 0 B 1) (A 0 B 1 C 2) (A 0 B 1 C 2 D 3));

serialize! {
    [] () => |_, s| s.serialize_unit();
    [] char => |character, s| s.serialize_str(&character.to_string());
    [] str => |text, s| s.serialize_str(text);
    [] String => |text, s| s.serialize_str(text);
    [T: ?Sized] PhantomData<T> => |_, s| s.serialize_unit_struct("PhantomData");
    [T: Serialize + ?Sized] &T => |value, s| T::serialize(value, s);
    [T: Serialize + ?Sized] &mut T => |value, s| T::serialize(value, s);
    [T: Serialize + ?Sized] Box<T> => |value, s| T::serialize(value, s);
    [T: Serialize + ToOwned + ?Sized] Cow<'_, T> => |value, s| T::serialize(value, s);
    [T: Serialize] Vec<T> => |items, s| items[..].serialize(s);
    [T: Serialize, const N: usize] [T; N] => |items, s| items[..].serialize(s);
    [T: Serialize] [T] => |items, s| {
        let mut sequence = s.serialize_tuple(items.len())?;
        items.iter().try_for_each(|item| sequence.serialize_element(item))?;
        sequence.end()
    };
    [T: Serialize] Option<T> => |option, s| s.write(match option {
        Some(value) => Record::Some(record(value)?.into()),
        None => Record::None,
    });
    [K: Serialize, V: Serialize] BTreeMap<K, V> => |entries, s| {
        let mut map = s.serialize_map(Some(entries.len()))?;
        entries.iter().try_for_each(|(key, value)| map.serialize_entry(key, value))?;
        map.end()
    };
}
