//! Builds the C++ library with CMake and links it.

use std::process::Command;
use std::{env, fs};

const NO_CMAKE: &str = "building this crate needs CMake: install `cmake` 3.18 or newer.";
const NO_MAKE: &str = "building this crate needs a build tool for CMake: install `make`.";
const NO_COMPILER: &str =
    "building this crate needs a C++20 compiler: install `g++` 12 or `clang++` 14, or newer.";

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
    let build = cargo_variable("OUT_DIR") + "/build";
    configure(&build).or_else(|_| {
        // CMake refuses a cache that was made at another path, as after a project has been moved.
        fs::remove_dir_all(&build).ok();
        configure(&build)
    })?;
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

/// Always optimised: cargo would build a macro for debugging, which only slows the compiler down.
fn configure(build: &str) -> Result<(), String> {
    let source = cargo_variable("CARGO_MANIFEST_DIR");
    cmake(&[
        "-S",
        &source,
        "-B",
        build,
        "-DCMAKE_BUILD_TYPE=Release",
        "-DCMAKE_UNITY_BUILD=ON",
    ])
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
