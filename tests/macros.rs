//! Items made by `macro_rules!`, whose pieces arrive in invisible groups and with their own hygiene.
#![deny(warnings)]

mod json;

use json::{as_text, reads, rejects, round_trips};
use std::fmt::Debug;
use vorlo_derive::{Deserialize, Serialize};

pub type Byte = u8;

#[test]
fn every_kind_of_fragment() {
    macro_rules! item {
        ($(#[$attr:meta])* $vis:vis $name:ident $life:lifetime $bound:path, $key:meta, $rename:literal, $ty:ty, $len:block) => {
            #[derive(Serialize, Deserialize, Debug, PartialEq)]
            $(#[$attr])*
            $vis struct $name<$life, T: $bound> {
                #[vorlo($key, rename = $rename)]
                $vis generic: T,
                borrowed: &$life $ty,
                array: [$crate::Byte; $len],
            }
        };
    }
    item!(#[vorlo(deny_unknown_fields)] Item 'a Debug, default, "g", str, { 1 });

    round_trips(
        Item {
            generic: true,
            borrowed: "a",
            array: [1],
        },
        r#"{"g":true,"borrowed":"a","array":[1]}"#,
    );
    rejects::<Item<u8>>(&[(r#"{"array": [1]}"#, "missing field `borrowed`")]);
}

#[test]
fn fragments_keep_their_precedence() {
    macro_rules! items {
        ($n:expr, $object:ty, $repr:meta) => {
            #[derive(Serialize, Deserialize, Debug, PartialEq)]
            struct Arrays([u8; 2 * $n], [u8; Self::TWO * $n]);

            #[derive(Serialize)]
            #[repr(C, $repr)]
            struct Object<'a>(u8, #[vorlo(serialize_with = "debug")] &'a $object);
        };
    }
    items!(1 + 1, dyn Debug + Send, packed);
    impl Arrays {
        const TWO: usize = 2;
    }
    fn debug<S: vorlo::Serializer>(value: &impl Debug, serializer: S) -> Result<S::Ok, S::Error> {
        serializer.serialize_str(&format!("{value:?}"))
    }

    round_trips(Arrays([1; 4], [2; 4]), "[[1,1,1,1],[2,2,2,2]]");
    assert_eq!(
        vorlo::json::to_string(&Object(0, &Some(1))).unwrap(),
        r#"[0,"Some(1)"]"#
    );
}

#[test]
fn bounds_that_end_in_a_trait_object() {
    macro_rules! item {
        ($bound:path) => {
            #[derive(Serialize)]
            struct Calls<F: Fn() -> &'static dyn Debug, G: $bound + Sync, H: $bound>(
                #[vorlo(serialize_with = "call")] F,
                #[vorlo(serialize_with = "call")] G,
                #[vorlo(serialize_with = "call")] H,
            );
        };
    }
    item!(Fn() -> &'static dyn Debug);
    fn call<S: vorlo::Serializer>(
        function: &impl Fn() -> &'static dyn Debug,
        serializer: S,
    ) -> Result<S::Ok, S::Error> {
        serializer.serialize_str(&format!("{:?}", function()))
    }

    let text = vorlo::json::to_string(&Calls(|| &1, || &2, || &3));
    assert_eq!(text.unwrap(), r#"["1","2","3"]"#);
}

#[test]
fn function_paths_as_arguments() {
    macro_rules! items {
        ($default:literal, $with:literal) => {
            #[derive(Deserialize, Debug, PartialEq)]
            #[vorlo(default = $default)]
            struct Defaulted {
                a: u8,
            }

            #[derive(Serialize, Deserialize, Debug, PartialEq)]
            struct Newtype(#[vorlo(with = $with)] u8);
        };
    }
    items!("seven", "as_text");
    fn seven() -> Defaulted {
        Defaulted { a: 7 }
    }

    reads("[{}, []]", [seven(), seven()]);
    round_trips(Newtype(1), r#""1""#);
}
