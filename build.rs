//! Builds the C++ library with CMake and links it.

use std::env;
use std::process::Command;

const NO_CMAKE: &str =
    "vorlo_derive needs CMake 3.18 or newer: install the `cmake` package and build again.";
const NO_MAKE: &str =
    "vorlo_derive needs a build tool for CMake: install the `make` package and build again.";
const NO_COMPILER: &str =
    "vorlo_derive needs a C++20 compiler: install `g++` 12 or `clang++` 14, or newer, and build again.";

fn main() {
    println!("cargo::rerun-if-changed=CMakeLists.txt");
    println!("cargo::rerun-if-changed=src");
    if let Err(message) = build() {
        for line in message.lines() {
            println!("cargo::error={line}");
        }
    }
}

fn build() -> Result<(), String> {
    let out = cargo_variable("OUT_DIR");
    let build = format!("{out}/build");
    // Always optimised: cargo would build a macro for debugging, which only slows the compiler.
    cmake(&[
        "-S",
        &cargo_variable("CARGO_MANIFEST_DIR"),
        "-B",
        &build,
        "-DCMAKE_BUILD_TYPE=Release",
        "-DCMAKE_UNITY_BUILD=ON",
    ])?;
    cmake(&["--build", &build, "--parallel", &cargo_variable("NUM_JOBS")])?;

    let cxx_runtime = match cargo_variable("CARGO_CFG_TARGET_OS").as_str() {
        "macos" | "freebsd" | "openbsd" => "c++",
        _ => "stdc++",
    };
    println!("cargo::rustc-link-search=native={build}");
    println!("cargo::rustc-link-lib=static=vorlo_derive_core");
    println!("cargo::rustc-link-lib={cxx_runtime}");
    Ok(())
}

fn cargo_variable(name: &str) -> String {
    env::var(name).unwrap_or_else(|error| panic!("{name}: {error}"))
}

fn cmake(arguments: &[&str]) -> Result<(), String> {
    let output = Command::new("cmake").args(arguments).output();
    let output = output.map_err(|_| NO_CMAKE)?;
    if output.status.success() {
        return Ok(());
    }
    let log = String::from_utf8_lossy(&output.stderr);
    Err(if log.contains("CMAKE_MAKE_PROGRAM") {
        NO_MAKE.to_owned()
    } else if log.contains("CMAKE_CXX_COMPILER") {
        NO_COMPILER.to_owned()
    } else {
        format!("cmake failed ({}):\n{log}", output.status)
    })
}
