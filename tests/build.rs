//! The first build of a crate that depends on this one, in shells that are set up for other work.
#![deny(warnings)]

mod user;

use std::fs;
use std::path::Path;
use std::process::Command;

/// Cargo's log, as an error if the check failed.
fn check(package: &Path, settings: &[(&str, &str)]) -> Result<String, String> {
    let output = Command::new(env!("CARGO"))
        .args(["check", "--offline", "--target-dir=target"])
        .current_dir(package)
        .env_remove("HOST_CXX")
        .env_remove("HOST_CXXFLAGS")
        .envs(settings.iter().copied())
        .output()
        .unwrap();
    let log = String::from_utf8_lossy(&output.stderr).into_owned();
    if output.status.success() {
        Ok(log)
    } else {
        Err(log)
    }
}

/// One target folder serves throughout, so a setting that stuck would fail the steps after it.
#[test]
fn a_build_works_or_says_what_to_change() {
    let source = "#[derive(vorlo_derive::Serialize)] pub struct S;";
    let package = user::package("shells", "2021", "vorlo", source);
    for (name, text) in [
        ("old-compiler", r#"exec c++ "$@" -std=c++17"#),
        ("cross.cmake", "set(CMAKE_CXX_COMPILER absent)"),
    ] {
        fs::write(package.join(name), text).unwrap();
    }
    let old_compiler = format!("sh {}/old-compiler", package.display());
    let toolchain = format!("{}/cross.cmake", package.display());

    for (name, value, cause) in [
        ("CXX", old_compiler.as_str(), "needs a C++20 compiler"),
        ("CXXFLAGS", "-Dvorlo=1", "error: expected"),
        ("CXXFLAGS", "-Dvorlo_derive_serialize=f", "does not link"),
    ] {
        let log = check(&package, &[(name, value)]).unwrap_err();
        assert!(log.contains(cause), "{log}");
        assert!(log.contains(&format!("{name}={value:?}")), "{log}");
        assert!(log.lines().count() < 15, "{log}");
    }

    let cross = [
        ("CXX", "absent"),
        ("CXXFLAGS", "-mcpu=absent"),
        ("CMAKE_TOOLCHAIN_FILE", &toolchain),
        ("HOST_CXX", "c++"),
        ("HOST_CXXFLAGS", "-flto -fno-exceptions -Wpadded -Werror"),
    ];
    check(&package, &cross).unwrap();
    let again = check(&package, &cross).unwrap();
    assert!(!again.contains("Compiling"), "{again}");
}
