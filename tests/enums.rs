//! Enums in every representation, written as JSON and read back.
#![deny(warnings)]

mod json;

use json::{as_text, reads, rejects, round_trips};
use vorlo::de::Content;
use vorlo_derive::{Deserialize, Serialize};

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Point {
    x: u8,
}

/// Has neither of our traits.
#[derive(Debug, PartialEq, Default)]
struct Opaque;

#[test]
fn externally_tagged() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[vorlo(rename_all = "lowercase", rename_all_fields = "UPPERCASE")]
    enum E<T> {
        #[vorlo(alias = "nil")]
        Unit,
        Newtype(#[vorlo(with = "as_text")] u8),
        Emptied(#[vorlo(skip)] Opaque),
        Tuple(T, T),
        Struct {
            a: T,
        },
        #[vorlo(rename_all(serialize = "camelCase"))]
        OwnRule {
            a_b: T,
        },
        Flat {
            #[vorlo(flatten)]
            point: Point,
        },
        #[vorlo(with = "as_text", rename = "text")]
        With {
            a: u8,
        },
    }

    for (value, text) in [
        (E::Unit, r#""unit""#),
        (E::Newtype(1), r#"{"newtype":"1"}"#),
        (E::Emptied(Opaque), r#""emptied""#),
        (E::Tuple(1, -2), r#"{"tuple":[1,-2]}"#),
        (E::Struct { a: 1 }, r#"{"struct":{"A":1}}"#),
        (
            E::Flat {
                point: Point { x: 1 },
            },
            r#"{"flat":{"x":1}}"#,
        ),
        (E::With { a: 1 }, r#"{"text":"1"}"#),
    ] {
        round_trips(value, text);
    }
    reads(r#""nil""#, E::<u8>::Unit);
    reads(r#"{"ownrule": {"A_B": 1}}"#, E::OwnRule { a_b: 1 });
    let own_rule = vorlo::json::to_string(&E::OwnRule { a_b: 1 });
    assert_eq!(own_rule.unwrap(), r#"{"ownrule":{"aB":1}}"#);
    rejects::<E<u8>>(&[
        ("[]", "invalid type: sequence, expected enum E"),
        (
            r#"{"tuple": [1]}"#,
            "invalid length 1, expected tuple variant E::Tuple with 2 elements",
        ),
        (
            r#"{"struct": 1}"#,
            "invalid type: integer, expected struct variant E::Struct",
        ),
    ]);
}

#[test]
fn skipped_and_unknown_variants() {
    #[derive(Deserialize, Debug, PartialEq)]
    enum Closed {
        #[vorlo(skip)]
        _A(Opaque),
        B,
        C,
    }
    #[derive(Deserialize, Debug, PartialEq)]
    enum Open {
        A,
        #[vorlo(other)]
        Other,
    }
    #[derive(Serialize, Deserialize, Debug)]
    enum Never {}

    reads("1", Closed::C); // indices that are read do not count skipped variants
    rejects::<Closed>(&[
        (
            r#""_A""#,
            r#"unknown variant `_A`, expected one of ["B", "C"]"#,
        ),
        (
            "2",
            "invalid value: integer `2`, expected variant index 0 <= i < 2",
        ),
    ]);
    reads(r#"["A", "Z", 9]"#, [Open::A, Open::Other, Open::Other]);
    rejects::<Never>(&[(r#""A""#, "unknown variant `A`, expected one of []")]);
}

#[test]
fn internally_tagged() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[vorlo(tag = "t")]
    enum E<'a> {
        Unit,
        Newtype(Point),
        Emptied(#[vorlo(skip)] Opaque),
        Struct { a: &'a str },
    }

    round_trips(E::Unit, r#"{"t":"Unit"}"#);
    round_trips(E::Newtype(Point { x: 1 }), r#"{"t":"Newtype","x":1}"#);
    round_trips(E::Emptied(Opaque), r#"{"t":"Emptied"}"#);
    round_trips(E::Struct { a: "b" }, r#"{"t":"Struct","a":"b"}"#);
    reads(r#"{"a": "b", "t": "Struct"}"#, E::Struct { a: "b" });
    reads(r#"["Struct", "b"]"#, E::Struct { a: "b" });
    rejects::<E>(&[
        ("{}", "missing field `t`"),
        (r#"{"t": "Struct"}"#, "missing field `a`"),
        (
            "1",
            "invalid type: integer, expected internally tagged enum E",
        ),
    ]);
}

#[test]
fn adjacently_tagged() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[vorlo(tag = "t", content = "c")]
    enum E {
        Unit,
        Optional(Option<u8>),
        Emptied(#[vorlo(skip)] Opaque),
        Tuple(u8, u8),
        Struct { a: u8 },
    }
    #[derive(Deserialize, Debug, PartialEq)]
    #[vorlo(tag = "t", content = "c", deny_unknown_fields)]
    enum Strict {
        A(u8),
    }

    round_trips(E::Unit, r#"{"t":"Unit"}"#);
    round_trips(E::Optional(Some(1)), r#"{"t":"Optional","c":1}"#);
    round_trips(E::Emptied(Opaque), r#"{"t":"Emptied"}"#);
    round_trips(E::Tuple(1, 2), r#"{"t":"Tuple","c":[1,2]}"#);
    reads(
        r#"{"x": 0, "c": {"a": 1}, "y": 0, "t": "Struct", "z": 0}"#,
        E::Struct { a: 1 },
    );
    reads(r#"{"t": "Optional"}"#, E::Optional(None));
    reads(r#"["Tuple", [1, 2]]"#, E::Tuple(1, 2));
    rejects::<E>(&[
        ("{}", "missing field `t`"),
        (r#"{"c": 1}"#, "missing field `t`"),
        (r#"{"t": "Tuple"}"#, "missing field `c`"),
        (r#"{"t": "Unit", "t": "Unit"}"#, "duplicate field `t`"),
        (r#"{"c": 1, "c": 1}"#, "duplicate field `c`"),
        (
            r#"{"t": "Optional", "c": 1, "c": 1}"#,
            "duplicate field `c`",
        ),
        (
            r#"{"c": 1, "t": "Optional", "t": "Unit"}"#,
            "duplicate field `t`",
        ),
        (
            r#"["Unit"]"#,
            "invalid length 1, expected adjacently tagged enum E",
        ),
    ]);
    reads(r#"{"c": 1, "t": "A"}"#, Strict::A(1));
    rejects::<Strict>(&[
        (r#"{"t": "A"}"#, "missing field `c`"),
        (
            r#"{"x": 1}"#,
            r#"unknown field `x`, expected one of ["t", "c"]"#,
        ),
    ]);
}

#[test]
fn untagged_and_mixed() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[vorlo(untagged)]
    enum E {
        Unit,
        Small(u8),
        Large(u128),
        Struct {
            a: u8,
            b: u8,
        },
        Tuple(u8, u8),
        #[vorlo(with = "as_text")]
        Text(u8),
    }
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[vorlo(expecting = "a keyword or a name")]
    enum Mixed {
        Keyword,
        #[vorlo(untagged)]
        Name(String),
    }

    round_trips(E::Unit, "null");
    round_trips(E::Small(255), "255");
    round_trips(E::Large(256), "256");
    round_trips(E::Struct { a: 1, b: 2 }, r#"{"a":1,"b":2}"#);
    round_trips(E::Tuple(1, 2), "[1,2]");
    round_trips(E::Text(1), r#""1""#);
    rejects::<E>(&[("true", "data did not match any variant of untagged enum E")]);
    round_trips(Mixed::Keyword, r#""Keyword""#);
    round_trips(Mixed::Name("a\"\n".into()), r#""a\"\n""#);
    rejects::<Mixed>(&[("1", "a keyword or a name")]);
}

#[test]
fn identifiers() {
    #[derive(Deserialize, Debug, PartialEq)]
    #[vorlo(variant_identifier, rename_all = "snake_case")]
    enum Variant {
        #[vorlo(alias = "a")]
        FirstOne,
    }
    #[derive(Deserialize, Debug, PartialEq)]
    #[vorlo(field_identifier)]
    enum Field<T> {
        A,
        Other(T),
    }
    #[derive(Deserialize, Debug, PartialEq)]
    #[vorlo(field_identifier)]
    enum Forever {
        A,
        Other(&'static str),
    }

    reads(
        r#"["first_one", "a", 0]"#,
        [(); 3].map(|()| Variant::FirstOne),
    );
    rejects::<Variant>(&[(
        r#""b""#,
        r#"unknown variant `b`, expected one of ["a", "first_one"]"#,
    )]);
    reads("[0, 5]", [Field::A, Field::Other(5)]);
    assert_eq!(
        Content::Bytes(b"z").read::<_, vorlo::Error>(),
        Ok(Field::Other(&b"z"[..]))
    );
    reads(r#"["A", "z"]"#, [Forever::A, Forever::Other("z")]);
}
