//! Builds the C++ library with CMake and links it.
//!
//! The compiler loads the library, so it is built for the machine that the compiler runs on, even
//! in a shell that is set up for another.

use std::process::Command;
use std::{env, fs};

const NO_CMAKE: &str = "building this crate needs CMake: install `cmake` 3.18 or newer.";
const NO_BUILD_TOOL: &str = "building this crate needs a build tool for CMake: \
    install `make`, or the one that `CMAKE_GENERATOR` names.";
const NO_COMPILER: &str =
    "building this crate needs a C++20 compiler: install `g++` 12 or `clang++` 14, or newer.";
const NOT_LOADABLE: &str = "the C++ library was built, but does not link and run on this machine.";
const ADVICE: &str = "set `HOST_CXX` and `HOST_CXXFLAGS` to a compiler and flags for this machine.";

const LIBRARY: &str = "static=vorlo_derive_core";
const CXX_SETTINGS: [&str; 2] = ["CXX", "CXXFLAGS"];

fn main() {
    for path in ["CMakeLists.txt", "src", "bridge/trial.rs"] {
        println!("cargo::rerun-if-changed={path}");
    }
    if let Err(message) = build() {
        for line in message.lines() {
            println!("cargo::error={line}");
        }
    }
}

fn build() -> Result<(), String> {
    // Cargo runs this script only after a change, and CMake's cache would keep the old settings.
    let folder = cargo_variable("OUT_DIR") + "/build";
    fs::remove_dir_all(&folder).ok();

    // Always optimised: cargo would build a macro for debugging, which slows the compiler down.
    run(cmake()
        .args(["-S", ".", "-B", &folder, "-DCMAKE_UNITY_BUILD=ON"])
        .arg("-DCMAKE_BUILD_TYPE=Release")
        .arg(format!("-DCMAKE_ARCHIVE_OUTPUT_DIRECTORY_RELEASE={folder}")))?;
    run(cmake()
        .args(["--build", &folder, "--config", "Release"])
        .args(["--parallel", &cargo_variable("NUM_JOBS")]))?;

    let cxx_runtime = ["stdc++", "c++"]
        .into_iter()
        .find(|cxx_runtime| passes_trial(&folder, cxx_runtime))
        .ok_or_else(|| with_advice(NOT_LOADABLE))?;
    println!("cargo::rustc-link-search=native={folder}");
    println!("cargo::rustc-link-lib={LIBRARY}");
    println!("cargo::rustc-link-lib={cxx_runtime}");
    Ok(())
}

/// CMake with this machine's compiler and flags, and none of its own settings but the generator.
fn cmake() -> Command {
    let mut cmake = Command::new("cmake");
    for (name, _) in env::vars_os() {
        if name.to_string_lossy().starts_with("CMAKE_") || name == "LDFLAGS" {
            cmake.env_remove(name);
        }
    }
    cmake.envs(setting("CMAKE_GENERATOR"));
    for name in CXX_SETTINGS {
        cmake.envs(host_setting(name).map(|(_, value)| (name, value)));
    }
    cmake
}

fn run(cmake: &mut Command) -> Result<(), String> {
    let output = cmake.output().map_err(|_| NO_CMAKE)?;
    if output.status.success() {
        return Ok(());
    }
    // Which of the two has the compiler's message depends on the generator.
    let log = String::from_utf8_lossy(&[output.stdout, output.stderr].concat()).into_owned();
    Err(
        if log.contains("CMAKE_MAKE_PROGRAM") || log.contains("CMAKE_GENERATOR") {
            NO_BUILD_TOOL.to_owned()
        } else if log.contains("CMAKE_CXX_COMPILER") || log.contains(r#"dialect "CXX20""#) {
            with_advice(NO_COMPILER)
        } else {
            with_advice(&format!("the C++ build failed:\n{}", excerpt(&log)))
        },
    )
}

/// A few lines from the compiler's first error on, or else the last few.
fn excerpt(log: &str) -> String {
    const LINES: usize = 6;
    let lines = Vec::from_iter(log.lines().filter(|line| !line.trim().is_empty()));
    let first_error = lines.iter().position(|line| line.contains("error:"));
    let rest = &lines[first_error.unwrap_or(lines.len().saturating_sub(LINES))..];
    rest[..rest.len().min(LINES)].join("\n")
}

/// Whether a program that is linked as the macro will be can call the library.
fn passes_trial(folder: &str, cxx_runtime: &str) -> bool {
    let succeeds = |command: &mut Command| command.output().is_ok_and(|run| run.status.success());
    let program = format!("{folder}/trial");
    let mut rustc = Command::new(cargo_variable("RUSTC"));
    rustc
        .args(["bridge/trial.rs", "--edition=2021", "--cap-lints=allow"])
        .args(["-o", &program, "-L", folder])
        .args(["-l", LIBRARY, "-l", cxx_runtime])
        .args(env::var("RUSTC_LINKER").map(|linker| format!("-Clinker={linker}")))
        .args(cargo_variable("CARGO_ENCODED_RUSTFLAGS").split_terminator('\x1f'));
    succeeds(&mut rustc) && succeeds(Command::new(&program).current_dir(folder))
}

/// Adds what to change, if the user chose the compiler or its flags.
fn with_advice(failure: &str) -> String {
    let chosen = CXX_SETTINGS.into_iter().filter_map(host_setting);
    let chosen = Vec::from_iter(chosen.map(|(name, value)| format!("{name}={value:?}")));
    if chosen.is_empty() {
        return failure.to_owned();
    }
    format!("{failure}\nit used {}: {ADVICE}", chosen.join(" and "))
}

fn host_setting(name: &str) -> Option<(String, String)> {
    setting(&format!("HOST_{name}")).or_else(|| setting(name))
}

/// The name and value of a variable of the user's. Changing it brings a new build.
fn setting(name: &str) -> Option<(String, String)> {
    println!("cargo::rerun-if-env-changed={name}");
    Some((name.to_owned(), env::var(name).ok()?))
}

fn cargo_variable(name: &str) -> String {
    env::var(name).unwrap_or_else(|error| panic!("{name}: {error}"))
}
