//! Whole crates that depend on this one, and what the compiler says about them.
#![deny(warnings)]

mod user;

use std::collections::BTreeSet;
use std::iter;
use std::process::Command;
use vorlo_derive::Deserialize;

#[derive(Deserialize)]
#[vorlo(tag = "reason", rename_all = "kebab-case")]
enum CargoEvent {
    CompilerMessage {
        message: Diagnostic,
    },
    #[vorlo(other)]
    Other,
}

#[derive(Deserialize)]
struct Diagnostic {
    message: String,
    spans: Vec<Location>,
}

#[derive(Deserialize)]
struct Location {
    byte_start: usize,
    byte_end: usize,
}

/// Checks `source` as a library, and gives each error and warning as `[each code it marks] message`.
fn diagnostics(name: &str, edition: &str, runtime: &str, source: &str) -> Vec<String> {
    let package = user::package(name, edition, runtime, source);
    let output = Command::new(env!("CARGO"))
        .args([
            "check",
            "--offline",
            "--message-format=json",
            "--target-dir",
        ])
        .arg(package.with_file_name("target"))
        .current_dir(package)
        .output()
        .unwrap();

    let mut found = Vec::new();
    for line in String::from_utf8(output.stdout).unwrap().lines() {
        if let CargoEvent::CompilerMessage { message } = vorlo::json::from_str(line).unwrap() {
            let code = |at: &Location| &source[at.byte_start..at.byte_end];
            let marked: BTreeSet<_> = message.spans.iter().map(code).collect();
            if !marked.is_empty() {
                let marked = Vec::from_iter(marked).join("] [");
                found.push(format!("[{marked}] {}", message.message));
            }
        }
    }
    let log = String::from_utf8_lossy(&output.stderr);
    assert!(output.status.success() || !found.is_empty(), "{log}");
    found
}

#[test]
fn every_mistake_is_reported_over_its_tokens_in_every_edition() {
    let source = r#"
        #[macro_use]
        extern crate vorlo_derive;

        #[derive(Deserialize)]
        #[vorlo(default, tag = "t", bogus::key)]
        pub struct Unit;

        #[derive(Serialize)]
        pub struct Tuple(#[vorlo(flatten)] pub Vec<u8>, #[vorlo(with = "0x", rename)] pub u8);
    "#;
    for edition in ["2015", "2018", "2021", "2024"] {
        assert_eq!(
            diagnostics(&format!("mistakes_{edition}"), edition, "vorlo", source),
            [
                "[Deserialize] #[vorlo(default)] can only be used on structs that have fields",
                r#"[tag = "t"] #[vorlo(tag = "...")] can only be used on enums and structs with named fields"#,
                "[bogus::key] unknown vorlo container attribute `bogus::key`",
                r#"["0x"] failed to parse path: "0x""#,
                "[)] expected `=` or parentheses",
                "[#[vorlo(flatten)] pub Vec<u8>] #[vorlo(flatten)] cannot be used on tuple structs",
            ]
        );
    }
}

#[test]
fn a_string_may_hold_only_the_literals_of_its_edition() {
    let source = r##"
        extern crate vorlo_derive;
        #[macro_export]
        macro_rules! m { ($any:tt) => { u8 } }

        #[derive(vorlo_derive::Serialize)]
        #[vorlo(bound = r#"m!(c"a"): Sized"#)]
        pub struct S;
    "##;
    let refused = [r##"[r#"m!(c"a"): Sized"#] expected a string of valid Rust tokens"##];
    for (edition, expected) in [("2015", &refused[..]), ("2018", &refused), ("2021", &[])] {
        let found = diagnostics(&format!("literal_{edition}"), edition, "vorlo", source);
        assert_eq!(found, expected, "{edition}");
    }
}

#[test]
fn type_errors_are_reported_at_the_field_or_the_string() {
    let source = r#"
        pub struct Opaque;
        fn wrong(_: bool) -> u8 { 0 }

        #[derive(vorlo_derive::Serialize)]
        pub struct Written { fine: u8, opaque: Opaque }

        #[derive(vorlo_derive::Deserialize)]
        pub struct Read(pub Vec<Opaque>, #[vorlo(default = "wrong")] u8);
    "#;
    assert_eq!(
        diagnostics("type_errors", "2021", "vorlo", source),
        [
            "[opaque] [vorlo_derive::Serialize] the trait bound `Opaque: Serialize` is not satisfied",
            "[Vec<Opaque>] the trait bound `Opaque: Deserialize<'_>` is not satisfied",
            r#"["wrong"] this function takes 1 argument but 0 arguments were supplied"#,
        ]
    );
}

#[test]
fn generated_code_needs_nothing_from_its_surroundings() {
    let source = r#"
        #![no_std]
        #![no_implicit_prelude]
        #![forbid(unsafe_code)]
        extern crate renamed;
        extern crate vorlo_derive;
        use self::vorlo_derive::{Deserialize, Serialize};

        pub struct Ok;
        pub struct Option;

        #[derive(Serialize, Deserialize)]
        #[vorlo(crate = "crate::renamed", tag = "t", content = "c")]
        pub enum E<'a, T> {
            #[deprecated]
            A,
            B(&'a str, T),
            C { #[vorlo(skip)] skipped: u8 },
            #[vorlo(untagged)]
            D { a: T },
        }

        #[derive(Deserialize)]
        #[vorlo(crate = "crate::renamed", deny_unknown_fields)]
        pub struct Closed<T> { #[vorlo(flatten)] pub all: T }
    "#;
    for edition in ["2015", "2018", "2024"] {
        let found = diagnostics(&format!("bare_{edition}"), edition, "renamed", source);
        assert!(found.is_empty(), "{edition}: {found:#?}");
    }
}

#[test]
fn depth_never_overflows_the_stack() {
    let nest = |open: &str, core, close, depth| -> String {
        iter::repeat_n(open, depth)
            .chain([core])
            .chain(iter::repeat_n(close, depth))
            .collect()
    };
    let item = |name, from| {
        format!(
            r#"#[derive(vorlo_derive::Deserialize)] #[vorlo(from = "{from}")] pub struct {name};"#
        )
    };
    let source = [
        r#"#![recursion_limit = "512"]"#.to_owned(),
        format!(
            "#[derive(vorlo_derive::Serialize)] pub struct Deep({});",
            nest("Option<", "u8", ">", 128)
        ),
        item("Brackets", nest("[", "u8", "]", 100_000)),
        item("Generics", nest("M<A, ", "u8", ">", 100_000)),
        item(
            "Chain",
            format!("[u8; {{ {} }}]", nest("0 + ", "1", "", 100_000)),
        ),
    ];
    let found = diagnostics("depth", "2021", "vorlo", &source.join("\n"));
    assert_eq!(found.len(), 3);
    assert!(found
        .iter()
        .all(|error| error.contains("] failed to parse type: from = ")));
}
