//! Structs, written as JSON and read back.
#![deny(warnings)]

mod json;

use json::{as_text, reads, rejects, round_trips};
use std::borrow::Cow;
use std::collections::BTreeMap;
use std::marker::PhantomData;
use vorlo::de::Content;
use vorlo_derive::{Deserialize, Serialize};

#[derive(Serialize, Deserialize, Debug, PartialEq, Default)]
struct Point {
    x: u8,
    #[vorlo(alias = "ypsilon")]
    y: Option<u8>,
}

fn seven() -> u8 {
    7
}

#[test]
fn named_fields() {
    round_trips(Point { x: 1, y: Some(2) }, r#"{"x":1,"y":2}"#);
    reads(
        r#"{"z": [{}], "ypsilon": 2, "x": 1}"#,
        Point { x: 1, y: Some(2) },
    );
    reads(r#"{"x": 1}"#, Point { x: 1, y: None });
    reads("[1, null]", Point { x: 1, y: None });
    rejects::<Point>(&[
        ("{}", "missing field `x`"),
        (r#"{"y": 1, "ypsilon": 2}"#, "duplicate field `y`"),
        (
            "[1]",
            "invalid length 1, expected struct Point with 2 elements",
        ),
        ("1", "invalid type: integer, expected struct Point"),
    ]);
}

#[test]
fn a_rule_renames_the_direction_that_has_no_name_of_its_own() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[vorlo(rename_all = "UPPERCASE")]
    struct Sides {
        #[vorlo(rename(serialize = "out"))]
        a: u8,
        #[vorlo(rename(deserialize = "in"))]
        b: u8,
    }

    let text = vorlo::json::to_string(&Sides { a: 1, b: 2 });
    assert_eq!(text.unwrap(), r#"{"out":1,"B":2}"#);
    reads(r#"{"A": 1, "in": 2}"#, Sides { a: 1, b: 2 });
    rejects::<Sides>(&[
        (r#"{"A": 1, "B": 2}"#, "missing field `in`"),
        (r#"{"A": 1, "A": 1}"#, "duplicate field `A`"),
    ]);
}

#[test]
fn other_shapes() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[vorlo(expecting = "nothing at all")]
    struct Unit;
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Newtype(#[vorlo(with = "as_text")] u8);
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Tuple(#[vorlo(skip)] u8, char, #[vorlo(default = "seven")] u8);

    round_trips(Unit, "null");
    round_trips(Newtype(1), r#""1""#);
    round_trips(Tuple(0, 'é', 1), r#"["é",1]"#);
    reads(r#"["\ud83e\udd80"]"#, Tuple(0, '🦀', 7));
    rejects::<Unit>(&[("[]", "invalid type: sequence, expected nothing at all")]);
    rejects::<Tuple>(&[(
        "[]",
        "invalid length 0, expected tuple struct Tuple with 2 elements",
    )]);
}

#[test]
fn defaults_and_functions() {
    #[derive(Deserialize, Debug, PartialEq)]
    struct OnFields<T> {
        #[vorlo(with = "as_text")]
        required: u8,
        #[vorlo(default)]
        bare: T,
        #[vorlo(skip, default = "seven")]
        skipped: u8,
    }
    #[derive(Deserialize, Debug, PartialEq)]
    #[vorlo(default)]
    struct OnContainer {
        a: u8,
        #[vorlo(default = "seven")]
        b: u8,
        #[vorlo(skip)]
        c: u8,
    }
    impl Default for OnContainer {
        fn default() -> Self {
            OnContainer { a: 3, b: 4, c: 5 }
        }
    }

    for text in [r#"{"required": "1", "skipped": 2}"#, r#"["1"]"#] {
        reads(
            text,
            OnFields {
                required: 1,
                bare: false,
                skipped: 7,
            },
        );
    }
    rejects::<OnFields<u8>>(&[("{}", "missing field `required`")]);
    for text in ["{}", "[]"] {
        reads(text, OnContainer { a: 3, b: 7, c: 5 });
    }
}

#[test]
fn keys_as_names_indices_and_bytes() {
    #[derive(Deserialize, Debug, PartialEq)]
    #[vorlo(deny_unknown_fields, rename_all = "UPPERCASE")]
    struct Strict {
        #[vorlo(skip)]
        a: u8,
        #[vorlo(alias = "ä")]
        b: u8,
    }
    #[derive(Deserialize, Debug, PartialEq)]
    #[vorlo(deny_unknown_fields)]
    struct Empty {}

    let read = |key| {
        let result = Content::Map(vec![(key, Content::U8(1))]).read::<Strict, vorlo::Error>();
        result.map_or_else(|error| error.to_string(), |strict| format!("{strict:?}"))
    };
    for (key, expected) in [
        (Content::Str("B"), "Strict { a: 0, b: 1 }"),
        (Content::U64(0), "Strict { a: 0, b: 1 }"),
        (Content::Bytes("ä".as_bytes()), "Strict { a: 0, b: 1 }"),
        (
            Content::Str("A"),
            r#"unknown field `A`, expected one of ["B", "ä"]"#,
        ),
        (
            Content::Bytes(b"\xff"),
            r#"unknown field `�`, expected one of ["B", "ä"]"#,
        ),
        (
            Content::U64(1),
            "invalid value: integer `1`, expected field index 0 <= i < 1",
        ),
    ] {
        assert_eq!(read(key), expected);
    }
    reads("{}", Empty {});
    rejects::<Empty>(&[(r#"{"a": 1}"#, "unknown field `a`, expected one of []")]);
}

#[test]
fn flatten() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Open {
        id: u8,
        #[vorlo(flatten)]
        point: Point,
        #[vorlo(flatten)]
        rest: BTreeMap<u8, bool>,
    }
    #[derive(Deserialize, Debug)]
    #[vorlo(deny_unknown_fields)]
    struct Closed {
        #[vorlo(flatten)]
        _point: Point,
    }

    let open = Open {
        id: 1,
        point: Point::default(),
        rest: BTreeMap::from([(5, true)]),
    };
    round_trips(open, r#"{"id":1,"x":0,"y":null,"5":true}"#);
    rejects::<Closed>(&[
        (r#"{"x": 1, "z": 2}"#, "unknown field `z`"),
        ("{}", "missing field `x`"),
    ]);
    let entries = vec![
        (Content::Str("x"), Content::U8(1)),
        (Content::I8(0), Content::Unit),
    ];
    let error = Content::Map(entries)
        .read::<Closed, vorlo::Error>()
        .unwrap_err();
    assert_eq!(error.to_string(), "unexpected map key");
}

#[test]
fn borrowing() {
    #[derive(Deserialize)]
    struct Texts<'a, 'b> {
        implicit: &'a str,
        #[vorlo(borrow)]
        asked: Cow<'b, str>,
        #[vorlo(borrow)]
        bytes: Cow<'b, [u8]>,
        copied: Cow<'b, str>,
    }
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Forever<'de>(&'static str, PhantomData<&'de ()>);

    let text = String::from(r#"["a", "b", "c", "d"]"#);
    let texts: Texts = vorlo::json::from_str(&text).unwrap();
    assert_eq!(texts.implicit, "a");
    assert!(matches!(texts.asked, Cow::Borrowed("b")));
    assert!(matches!(texts.bytes, Cow::Borrowed(b"c")));
    assert!(matches!(texts.copied, Cow::Owned(_)));
    round_trips(Forever("a", PhantomData), r#"["a",null]"#);
}

#[test]
fn conversions() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[vorlo(transparent)]
    struct Transparent {
        #[vorlo(skip, default = "seven")]
        skipped: u8,
        #[vorlo(with = "as_text")]
        inner: u8,
        marker: PhantomData<u8>,
    }
    #[derive(Deserialize, Debug, PartialEq)]
    #[vorlo(from = "Vec<u8>")]
    struct Count(usize);
    impl From<Vec<u8>> for Count {
        fn from(items: Vec<u8>) -> Self {
            Count(items.len())
        }
    }
    #[derive(Deserialize, Debug, PartialEq)]
    #[vorlo(try_from = "u8")]
    struct Even(u8);
    impl TryFrom<u8> for Even {
        type Error = &'static str;
        fn try_from(number: u8) -> Result<Self, Self::Error> {
            (number & 1 == 0).then_some(Even(number)).ok_or("odd")
        }
    }

    round_trips(
        Transparent {
            skipped: 7,
            inner: 1,
            marker: PhantomData,
        },
        r#""1""#,
    );
    reads("[4, 5]", Count(2));
    reads("2", Even(2));
    rejects::<Even>(&[("1", "odd")]);
}

#[test]
fn remote_types() {
    use std::ops::Range;
    use std::time::Duration;

    #[derive(Serialize, Deserialize)]
    #[vorlo(remote = "Duration")]
    struct DurationDef {
        #[vorlo(getter = "Duration::as_secs")]
        secs: u64,
    }
    impl From<DurationDef> for Duration {
        fn from(local: DurationDef) -> Duration {
            Duration::from_secs(local.secs)
        }
    }
    #[derive(Serialize, Deserialize)]
    #[vorlo(remote = "Range<u8>")]
    #[repr(C, packed)]
    struct RangeDef {
        start: u8,
        end: u8,
    }
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Both(
        #[vorlo(with = "DurationDef")] Duration,
        #[vorlo(with = "RangeDef")] Range<u8>,
    );

    round_trips(
        Both(Duration::from_secs(5), 1..2),
        r#"[{"secs":5},{"start":1,"end":2}]"#,
    );
    reads("[[5], [1, 2]]", Both(Duration::from_secs(5), 1..2));
}

#[test]
fn self_and_associated_types() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Node<I: Iterator>
    where
        Self: Sized,
    {
        item: I::Item,
        next: Option<Box<Self>>,
    }
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Pair([u8; Self::LEN]);
    impl Pair {
        const LEN: usize = 2;
    }

    // `Self` mentions `I`, which is therefore asked for the traits too.
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Bytes;
    impl Iterator for Bytes {
        type Item = u8;
        fn next(&mut self) -> Option<u8> {
            None
        }
    }

    let last = Node::<Bytes> {
        item: 2,
        next: None,
    };
    round_trips(
        Node {
            item: 1,
            next: Some(last.into()),
        },
        r#"{"item":1,"next":{"item":2,"next":null}}"#,
    );
    round_trips(Pair([1, 2]), "[1,2]");
}
