//! What derived impls tell a serializer, including what JSON would hide. `Shape::Rect#2/1{..}` is
//! variant number 2, which declared one field; `-` is a field reported as skipped.
#![deny(warnings)]

use std::collections::BTreeMap;
use std::fmt::Display;
use std::marker::PhantomData;
use vorlo::{Serialize, Serializer};
use vorlo_derive::Serialize;

#[track_caller]
fn writes(value: impl Serialize, expected: &str) {
    match vorlo::ser::record::<vorlo::Error>(&value) {
        Ok(record) => assert_eq!(record.to_string(), expected),
        Err(error) => assert_eq!(format!("error: {error}"), expected),
    }
}

fn as_text<S: Serializer>(value: &impl Display, serializer: S) -> Result<S::Ok, S::Error> {
    serializer.serialize_str(&value.to_string())
}

fn as_sum<S: Serializer>(a: &u8, b: &u8, serializer: S) -> Result<S::Ok, S::Error> {
    (a + b).serialize(serializer)
}

fn is_zero(value: &u8) -> bool {
    *value == 0
}

#[derive(Serialize)]
struct Point {
    x: u8,
}

struct Opaque;

#[test]
fn struct_shapes() {
    #[derive(Serialize)]
    #[vorlo(rename(serialize = "Renamed"))]
    struct Unit;
    #[derive(Serialize)]
    struct Newtype(#[vorlo(skip)] u8);
    #[derive(Serialize)]
    struct Tuple(
        #[vorlo(skip)] Opaque,
        #[vorlo(skip_serializing_if = "is_zero")] u8,
        char,
    );
    #[derive(Serialize)]
    #[vorlo(tag = "kind")]
    struct Tagged {}

    writes(Unit, "Renamed()");
    writes(Newtype(1), "Newtype(1)");
    writes(Tuple(Opaque, 0, 'a'), r#"Tuple/1["a"]"#);
    writes(Tuple(Opaque, 1, 'a'), r#"Tuple/2[1, "a"]"#);
    writes(Tagged {}, r#"Tagged/1{"kind": "Tagged"}"#);
}

#[test]
fn fields_are_renamed_skipped_and_converted() {
    #[derive(Serialize)]
    #[vorlo(rename_all = "SCREAMING-KEBAB-CASE")]
    struct Fields<'a, T: Display, U, const N: usize> {
        r#type: [u8; N],
        #[vorlo(skip_serializing_if = "is_zero", serialize_with = "as_text")]
        größe_max: u8,
        #[vorlo(rename(serialize = "\"t\""), serialize_with = "as_text")]
        shown: &'a T,
        #[vorlo(skip_serializing)]
        _hidden: U,
    }

    let fields = |größe_max| Fields {
        r#type: [7],
        größe_max,
        shown: &1.5,
        _hidden: Opaque,
    };
    writes(
        fields(0),
        r#"Fields/2{"TYPE": /1[7], "GRößE-MAX": -, "\"t\"": "1.5"}"#,
    );
    writes(
        fields(9),
        r#"Fields/3{"TYPE": /1[7], "GRößE-MAX": "9", "\"t\"": "1.5"}"#,
    );
}

#[test]
fn flattened_fields_join_their_parent() {
    #[derive(Serialize)]
    struct Flat<T> {
        id: u8,
        #[vorlo(flatten)]
        rest: T,
    }

    writes(
        Flat {
            id: 1,
            rest: Point { x: 2 },
        },
        r#"{"id": 1, "x": 2}"#,
    );
    writes(
        Flat {
            id: 1,
            rest: BTreeMap::from([('k', 2)]),
        },
        r#"{"id": 1, "k": 2}"#,
    );
    writes(
        Flat { id: 1, rest: 2 },
        "error: can only flatten structs and maps",
    );
}

#[test]
fn transparent_into_and_packed() {
    #[derive(Serialize)]
    #[vorlo(transparent)]
    struct Transparent<T>(PhantomData<T>, u8);
    #[derive(Serialize, Clone)]
    #[vorlo(into = "u8")]
    struct Flag(bool);
    impl From<Flag> for u8 {
        fn from(flag: Flag) -> u8 {
            flag.0.into()
        }
    }
    #[derive(Serialize)]
    #[repr(C, packed)]
    struct Packed(u8, u32, #[vorlo(serialize_with = "as_text")] u64);

    writes(Transparent::<Opaque>(PhantomData, 1), "1");
    writes(Flag(true), "1");
    writes(Packed(1, 2, 3), r#"Packed/3[1, 2, "3"]"#);
}

#[test]
fn remote_types() {
    #[derive(Serialize)]
    #[vorlo(remote = "std::time::Duration")]
    struct DurationDef(#[vorlo(getter = "std::time::Duration::as_secs")] u64);
    #[derive(Serialize)]
    #[vorlo(remote = "std::ops::Range")]
    struct RangeDef<T> {
        start: T,
        end: T,
    }
    #[derive(Serialize)]
    #[vorlo(remote = "std::io::ErrorKind")]
    #[non_exhaustive]
    enum KindDef {
        NotFound,
    }
    #[derive(Serialize)]
    enum Remote {
        Duration(#[vorlo(with = "DurationDef")] std::time::Duration),
        Range(#[vorlo(with = "RangeDef")] std::ops::Range<u8>),
        Kind(#[vorlo(with = "KindDef")] std::io::ErrorKind),
    }

    let duration = Remote::Duration(std::time::Duration::from_secs(5));
    writes(duration, "Remote::Duration#0(DurationDef(5))");
    writes(
        Remote::Range(1..2),
        r#"Remote::Range#1(RangeDef/2{"start": 1, "end": 2})"#,
    );
    writes(
        Remote::Kind(std::io::ErrorKind::NotFound),
        "Remote::Kind#2(KindDef::NotFound#0())",
    );
    writes(
        Remote::Kind(std::io::ErrorKind::Other),
        "error: enum variant cannot be serialized: Other",
    );
}

/// The same variants in each representation. The defaulted const parameter before a type parameter
/// must not be repeated with its default on a helper struct.
macro_rules! representation {
    ($test:ident, #[$tagging:meta], $expected:expr) => {
        #[test]
        fn $test() {
            #[derive(Serialize)]
            #[$tagging]
            enum E<const N: usize = 1, T = u8> {
                #[vorlo(skip)]
                Skipped,
                Unit,
                Newtype(Point),
                Emptied(#[vorlo(skip)] Opaque),
                Struct {
                    a: [T; N],
                    #[vorlo(skip_serializing_if = "is_zero")]
                    b: u8,
                },
                Flat {
                    #[vorlo(flatten)]
                    point: Point,
                    a: T,
                },
                #[vorlo(untagged, serialize_with = "as_sum")]
                Sum {
                    a: u8,
                    b: u8,
                },
            }

            writes(
                <E>::Skipped,
                "error: the enum variant E::Skipped cannot be serialized",
            );
            writes(E::<1>::Sum { a: 1, b: 2 }, "3");
            let values: [E; 5] = [
                E::Unit,
                E::Newtype(Point { x: 1 }),
                E::Emptied(Opaque),
                E::Struct { a: [1], b: 0 },
                E::Flat {
                    point: Point { x: 1 },
                    a: 2,
                },
            ];
            let expected: [&str; 5] = $expected;
            values
                .iter()
                .zip(expected)
                .for_each(|(value, expected)| writes(value, expected));
        }
    };
}

representation!(externally_tagged, #[vorlo()], [
    "E::Unit#1()",
    r#"E::Newtype#2(Point/1{"x": 1})"#,
    "E::Emptied#3()",
    r#"E::Struct#4/1{"a": /1[1], "b": -}"#,
    r#"E::Flat#5({"x": 1, "a": 2})"#,
]);

representation!(internally_tagged, #[vorlo(tag = "t")], [
    r#"E/1{"t": "Unit"}"#,
    r#"{"t": "Newtype", "x": 1}"#,
    r#"E/1{"t": "Emptied"}"#,
    r#"E/2{"t": "Struct", "a": /1[1], "b": -}"#,
    r#"{"t": "Flat", "x": 1, "a": 2}"#,
]);

representation!(adjacently_tagged, #[vorlo(tag = "t", content = "c")], [
    r#"E/1{"t": E::Unit#1()}"#,
    r#"E/2{"t": E::Newtype#2(), "c": Point/1{"x": 1}}"#,
    r#"E/1{"t": E::Emptied#3()}"#,
    r#"E/2{"t": E::Struct#4(), "c": Struct/1{"a": /1[1], "b": -}}"#,
    r#"E/2{"t": E::Flat#5(), "c": {"x": 1, "a": 2}}"#,
]);

representation!(untagged, #[vorlo(untagged)], [
    "()",
    r#"Point/1{"x": 1}"#,
    "()",
    r#"E/1{"a": /1[1], "b": -}"#,
    r#"{"x": 1, "a": 2}"#,
]);

#[test]
fn tuple_variants_and_variant_functions() {
    #[derive(Serialize)]
    enum External {
        Tuple(u8, #[vorlo(skip)] Opaque, u8),
        #[vorlo(serialize_with = "as_sum")]
        Sum {
            a: u8,
            b: u8,
        },
    }
    #[derive(Serialize)]
    #[vorlo(tag = "t", content = "c")]
    enum Adjacent<'a> {
        Tuple(&'a str, u8),
        #[vorlo(serialize_with = "as_text")]
        Text(u8),
    }

    writes(External::Tuple(1, Opaque, 2), "External::Tuple#0/2[1, 2]");
    writes(External::Sum { a: 1, b: 2 }, "External::Sum#1(3)");
    writes(
        Adjacent::Tuple("a", 1),
        r#"Adjacent/2{"t": Adjacent::Tuple#0(), "c": /2["a", 1]}"#,
    );
    writes(
        Adjacent::Text(1),
        r#"Adjacent/2{"t": Adjacent::Text#1(), "c": "1"}"#,
    );
}
